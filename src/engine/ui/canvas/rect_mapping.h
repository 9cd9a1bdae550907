#pragma once

#include <optional>

#include "engine/graphics/camera.h"
#include "engine/scene/rect_transform.h"

/// Between the screen and rectangles. `camera` is the canvas's; none means an overlay.
namespace Engine {

/// What lies under one point of the screen: a line through the world.
class ScreenRay {
public:
    ScreenRay(Vector2 screenPoint, Ref<Camera> camera);

    /// Where it meets the transform's xy plane, in local space. None when the plane is seen edge on, lies behind the
    /// camera or is scaled to nothing.
    std::optional<Vector2> LocalPointOn(const Transform& plane) const;

private:
    Ray ray_;
    bool bothWays_;
};

/// The point may lie outside the rectangle.
std::optional<Vector2> ScreenToLocalPoint(const Transform& rect, Vector2 screenPoint, Ref<Camera> camera);
Vector2 WorldToScreenPoint(const Vector3& worldPoint, Ref<Camera> camera);

/// From one transform's local space to another's. Towards an ancestor it is exact wherever that stands in the world.
Matrix4 RelativeMatrix(const Transform& from, const Transform& to);
/// The upright bounds of a rectangle's corners in another transform's local space.
Rect BoundsIn(const RectTransform& rect, const Transform& space);

}  // namespace Engine
