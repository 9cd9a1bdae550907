#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< One unit long.
};

/// Shows on the whole screen what lies along its transform's z axis. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height of an orthographic view, in world units.
    float fieldOfView = 60;      ///< The height of a perspective view, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;                                        ///< A camera draws over those of a lower depth.
    std::optional<Color> backgroundColor = Color::Black();  ///< None keeps what lower cameras drew.
    std::uint32_t cullingMask = UINT32_MAX;                 ///< A bit for each layer of scene objects that it sees.

    KAVEL_FIELDS(Camera, orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, depth,
                 backgroundColor, cullingMask)

    /// The first enabled camera whose object has the tag "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, in the order they were enabled.
    static std::span<Camera* const> All();

    /// The view matrix. Camera space looks along -z. It follows the transform, scale aside, unless one was set.
    Matrix4 WorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4& view) { view_ = view; }
    void ResetWorldToCameraMatrix() { view_.reset(); }
    Matrix4 ProjectionMatrix() const;

    /// The width and the height of the view in world units, at a distance from the camera.
    Vector2 ViewSizeAt(float distance) const;
    /// The z of a screen point is its distance in front of the camera.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// From the near plane into the scene.
    Ray ScreenPointToRay(Vector2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Matrix4> view_;
};

}  // namespace Engine
