#pragma once

#include <array>
#include <optional>

#include "engine/base/event.h"
#include "engine/ui/controls/scrollbar.h"

namespace Engine {

/// What happens at the ends of the content.
enum class MovementType { Unrestricted, Elastic, Clamped };
KAVEL_ENUM(MovementType, Unrestricted, Elastic, Clamped)

enum class ScrollbarVisibility {
    Permanent,
    AutoHide,  ///< Shown only while the content is larger than the view.
    /// The same, and a viewport that is a child of the view fills it but for the bars that show.
    AutoHideAndExpandViewport,
};
KAVEL_ENUM(ScrollbarVisibility, Permanent, AutoHide, AutoHideAndExpandViewport)

/// Content that moves behind a viewport: dragging, the wheel, elastic ends, inertia and scrollbars, in real time. It
/// stores no settings, so that each kind of view names its own, and it has hooks for one that holds only a part of its
/// content. Bounds are in the viewport's space. A normalized position is 0 at the left and at the top.
class Scroller : public UiComponent,
                 public PotentialDragHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler,
                 public ScrollHandler {
public:
    /// In each frame in which the content or the view has moved or changed its size, with the normalized position.
    Event<Vector2> onValueChanged;
    Event<> onDragEnded;

    /// The view's own rectangle when it has no other.
    RectTransform& Viewport() const;
    bool IsDragging() const { return dragging_; }
    /// In units a second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    virtual void StopMovement() { velocity_ = {}; }

    /// 0.5 without content.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 position);
    void SetNormalizedPosition(Axis axis, float position);

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

protected:
    struct Bar {
        Ref<Scrollbar> scrollbar;  ///< Runs left to right, or top to bottom.
        ScrollbarVisibility visibility = ScrollbarVisibility::Permanent;
        float spacing = 0;  ///< Between it and an expanding viewport.
    };

    struct Settings {
        Ref<RectTransform> content;  ///< Without it nothing happens.
        Ref<RectTransform> viewport;
        bool horizontal = true;
        bool vertical = true;
        MovementType movementType = MovementType::Elastic;
        float elasticity = 0.1f;  ///< About how long the way back from beyond an end takes.
        bool inertia = true;
        float decelerationRate = 0.135f;  ///< The share of the velocity that is left after a second.
        float scrollSensitivity = 1;      ///< Units for one step of the wheel.
        std::array<Bar, 2> bars;          ///< The horizontal and the vertical one.
        float rubberScale = 1;
    };

    virtual Settings GetSettings() const = 0;

    /// The bounds of what the content holds, by default its rectangle. Called only while there is a content.
    virtual Rect MeasureContent() const;
    /// The bounds of all that can be scrolled to, for normalized positions and scrollbars; none while there is nothing.
    virtual std::optional<Rect> WholeBounds(const Rect& contentBounds) const { return contentBounds; }
    /// The bounds that the view is kept within.
    virtual Rect Limits(const Rect& contentBounds) const { return contentBounds; }
    /// After the scroller has moved the content: the time to add and to remove cells.
    virtual void OnContentMoved() {}
    /// Moves the content along the axes that are allowed.
    virtual void SetContentAnchoredPosition(Vector2 position);

    /// `MeasureContent` after any pending layout, grown to the view's size where it is smaller.
    Rect ContentBounds() const;
    /// Moves the content in a way that neither a running drag nor the velocity notices.
    void ShiftContent(Vector2 offset);
    /// Whether the event is of the pointer that is dragging the content.
    bool IsOfDrag(const PointerEvent& event) const;

    void OnDisable() override;
    void LateUpdate() override;

private:
    struct BoundBar {
        Ref<Scrollbar> scrollbar;
        ScopedSubscription moved;
    };

    /// What would bring the content back within its limits after it has moved by `move`.
    Vector2 OffsetAfter(const Settings& settings, Vector2 move) const;
    void Coast(const Settings& settings, float deltaTime);
    void ArrangeBars(const Settings& settings);
    void UpdateBars(const Settings& settings);

    Vector2 velocity_;
    bool dragging_ = false;
    int dragPointer_ = 0;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 lastPosition_;
    Rect lastView_, lastContent_;
    std::array<BoundBar, 2> boundBars_;
};

}  // namespace Engine
