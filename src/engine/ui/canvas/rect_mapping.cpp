/*
 * Maps screen points to a transform's local plane and boxes one transform's rectangle in the space
 * of another. A screen point first becomes a ray, through the camera or, without one, along z from
 * the point itself, and the ray is then cut with the plane. Bounds take the other route: a
 * relative matrix carries the corners over.
 */
#include "engine/ui/canvas/rect_mapping.h"

#include <glm/common.hpp>

namespace Engine {

ScreenRay::ScreenRay(Vector2 screenPoint, Ref<Camera> camera)
    : ray_(camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3(screenPoint, 0), {0, 0, 1}}),
      bothWays_(!camera) {}

// Solved from the plane's x and y axes, not by inverting its matrix: flat things are often scaled to 0 along z.
std::optional<Vector2> ScreenRay::LocalPointOn(const Transform& plane) const {
    const Matrix4& toWorld = plane.LocalToWorld();
    const Vector3 right(toWorld[0]), up(toWorld[1]), fromPlane = ray_.origin - Vector3(toWorld[3]);
    const Vector3 normal = Cross(right, up);
    const float slope = Dot(normal, ray_.direction);
    // Zero, subnormal, infinite and NaN slopes end here, before they become a divisor.
    if (!std::isnormal(slope)) return std::nullopt;
    const float distance = -Dot(normal, fromPlane) / slope;
    if (distance < 0 && !bothWays_) return std::nullopt;
    const Vector3 point = fromPlane + ray_.direction * distance;
    // Solves point = x * right + y * up. With right (2,0,0), up (0,1,0) and point (4,3,0), the
    // normal is (0,0,2) and the result (8, 12) / 4 = (2, 3).
    return Vector2(Dot(Cross(point, up), normal), Dot(Cross(right, point), normal)) / SquaredLength(normal);
}

std::optional<Vector2> ScreenToLocalPoint(const Transform& rect, Vector2 screenPoint, Ref<Camera> camera) {
    return ScreenRay(screenPoint, camera).LocalPointOn(rect);
}

Vector2 WorldToScreenPoint(const Vector3& worldPoint, Ref<Camera> camera) {
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Rect BoundsIn(const RectTransform& rect, const Transform& space) {
    const Matrix4 toSpace = RelativeMatrix(rect, space);
    const Rect& own = rect.GetRect();
    Vector2 min(INFINITY), max(-INFINITY);
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        const Vector2 point = TransformPoint(toSpace, Vector3(own.Min() + own.Size() * corner, 0));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

Matrix4 RelativeMatrix(const Transform& from, const Transform& to) {
    Matrix4 matrix(1);
    for (const Transform* at = &from; at != &to; at = at->Parent().Get()) {
        // Past the root without meeting `to`, so it is no ancestor; `matrix` now leads to the
        // world, and the way goes on from there.
        if (at == nullptr) return to.WorldToLocal() * matrix;
        matrix = Compose(at->LocalPosition(), at->LocalRotation(), at->LocalScale()) * matrix;
    }
    return matrix;
}

}  // namespace Engine
