/*
 * Keeps the list of enabled cameras and converts between world space, camera space and screen
 * pixels. The conversions rest on the view matrix and on the size of the view at a distance, which
 * also shapes the projection. The screen size is asked of the host at each use, so results follow
 * a change of it.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/application.h"
#include "engine/base/immortal.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct EnabledCameras : std::vector<Camera*> {};

Vector2 ScreenSize() { return Application::Host().screenSize; }

}  // namespace

KAVEL_REGISTER(Camera)

Ref<Camera> Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
    }
    return {};
}

std::span<Camera* const> Camera::All() { return Immortal<EnabledCameras>(); }

void Camera::OnEnable() { Immortal<EnabledCameras>().push_back(this); }
void Camera::OnDisable() { std::erase(Immortal<EnabledCameras>(), this); }

Matrix4 Camera::WorldToCameraMatrix() const {
    if (view_) return *view_;
    // The transform looks along +z and camera space along -z, hence the -1: a point 5 units ahead
    // gets z = -5.
    return Inverse(Compose(GetTransform().Position(), GetTransform().Rotation(), {1, 1, -1}));
}

Matrix4 Camera::ProjectionMatrix() const {
    constexpr float kLeast = 1e-3f;
    // A perspective frustum needs a near plane in front of the eye; an orthographic one may start
    // at 0 or behind. The far plane is pushed past the near one: near 0.3 and far 0.2 give far
    // 0.301.
    const float near = orthographic ? nearClipPlane : std::max(nearClipPlane, kLeast);
    const float far = std::max(farClipPlane, near + kLeast);
    const Vector2 half = ViewSizeAt(near) / 2.f;
    return orthographic ? glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, near, far)
                        : glm::frustumRH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

Vector2 Camera::ViewSizeAt(float distance) const {
    // For 60 degrees at distance 10, half the height is 10 * tan(30°), about 5.77. A 1920 by 1080
    // screen then sees about 20.5 by 11.5 units.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * kDegreesToRadians);
    return SafeDivide(ScreenSize(), Vector2(ScreenSize().y)) * 2.f * halfHeight;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 seen = TransformPoint(WorldToCameraMatrix(), world);
    // Dividing by the view size gives -0.5 to 0.5 across the screen, and 0.5 moves the origin to
    // the corner. With an orthographic size of 5, a point 2.5 above the axis lands at 2.5 / 10 +
    // 0.5 = 0.75 of the height.
    return {(SafeDivide(Vector2(seen), ViewSizeAt(-seen.z)) + 0.5f) * ScreenSize(), -seen.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Vector2 seen = (SafeDivide(Vector2(screen), ScreenSize()) - 0.5f) * ViewSizeAt(screen.z);
    return TransformPoint(Inverse(WorldToCameraMatrix()), {seen, -screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector3 origin = ScreenToWorldPoint({screen, nearClipPlane});
    // The direction comes from a second point under the same pixel, 100 units deeper, which suits
    // both parallel and perspective views.
    return {origin, Normalized(ScreenToWorldPoint({screen, nearClipPlane + 100}) - origin)};
}

}  // namespace Engine
