#pragma once

#include <optional>

#include "engine/ui/controls/control.h"

namespace Engine {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
KAVEL_ENUM(TrackDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A control with a handle that is dragged along a track, which is the rectangle of the handle's parent. Places on the
/// track are fractions of it, counted in its direction.
class TrackControl : public Control, public PotentialDragHandler, public DragHandler {
public:
    TrackDirection direction = TrackDirection::LeftToRight;
    Ref<RectTransform> handle;

    KAVEL_FIELDS(TrackControl, direction, handle)

    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }

protected:
    /// Moves the parts to where the value has them.
    virtual void ShowValue() = 0;

    /// Where the pointer is on the track of `part`. None when there is no such part, or its track has no length.
    std::optional<float> PlaceOf(const PointerEvent& event, Ref<RectTransform> part) const;
    bool IsOnHandle(const PointerEvent& event) const;
    /// Anchors a part, if there is one, over a stretch of its track and all of the track's breadth.
    void Cover(Ref<RectTransform> part, float from, float to) const;

    void OnEnable() override;
    void OnFieldsChanged() override;

private:
    int Lane() const { return direction >= TrackDirection::BottomToTop ? 1 : 0; }
    /// Between a place and the fraction from the left or the bottom, either way.
    float Orient(float fraction) const;
};

}  // namespace Engine
