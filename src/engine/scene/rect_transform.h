#pragma once

#include <array>

#include "engine/scene/transform.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };
KAVEL_ENUM(Axis, Horizontal, Vertical)

/// A transform with a rectangle, which is anchored in its parent's. The x and y of its local position follow from the
/// anchors, the pivot and the anchored position. Main thread only.
class RectTransform : public Transform {
public:
    KAVEL_FIELDS(RectTransform, anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_)

    /// Anchors are fractions of the parent's rectangle, and the pivot is one of this rectangle.
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    /// Where the pivot is, from the like point between the anchors.
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    /// The size, less the distance between the anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value) { Set(anchorMin_, value); }
    void SetAnchorMax(Vector2 value) { Set(anchorMax_, value); }
    void SetPivot(Vector2 value) { Set(pivot_, value); }
    void SetAnchoredPosition(Vector2 value) { Set(anchoredPosition_, value); }
    void SetSizeDelta(Vector2 value) { Set(sizeDelta_, value); }
    void SetLocalPosition(const Vector3& position) override;

    /// The lower left corner from the minimum anchor, and the upper right one from the maximum anchor.
    Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In the transform's own space, whose origin is the pivot.
    const Rect& GetRect() const { return rect_; }
    Vector2 Size() const { return rect_.Size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

protected:
    void OnFieldsChanged() override;
    void FollowParent() override;

private:
    void Set(Vector2& field, Vector2 value);
    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;

    Vector2 anchorMin_{0.5f};
    Vector2 anchorMax_{0.5f};
    Vector2 pivot_{0.5f};
    Vector2 anchoredPosition_{0};
    Vector2 sizeDelta_{100};
    Rect rect_{-50, -50, 100, 100};
};

}  // namespace Engine
