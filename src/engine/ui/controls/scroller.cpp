/*
 * Moves a content rectangle within a viewport by drag, wheel, scrollbar and inertia. Drag, wheel
 * and coasting ask `OffsetAfter` how far a move would leave the view uncovered, and end in
 * `SetContentAnchoredPosition`; scrollbars go through `SetNormalizedPosition`. `LateUpdate` ties
 * it together: it arranges the bars, coasts or measures the drag's speed, updates the bars and
 * reports changes. The positions it remembers at its end are the base for the next frame's speed.
 */
#include "engine/ui/controls/scroller.h"

#include "engine/async/time.h"
#include "engine/ui/canvas/rect_mapping.h"
#include "engine/ui/controls/scroll_physics.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

constexpr float kTolerance = 0.01f;

/// How far the view's left and top edges are past those of the content.
Vector2 Travelled(const Rect& content, const Rect& view) {
    // y grows upwards, so the way down is measured between the tops: a content top at 50 over a
    // view top at 0 gives 50.
    return {view.x - content.x, content.Max().y - view.Max().y};
}

}  // namespace

RectTransform& Scroller::Viewport() const {
    const Ref<RectTransform> viewport = GetSettings().viewport;
    return viewport ? *viewport : GetRectTransform();
}

Rect Scroller::MeasureContent() const { return BoundsIn(*GetSettings().content, Viewport()); }

Rect Scroller::ContentBounds() const {
    // Pending layout changes are applied first, or the bounds would be those of the old layout.
    // Content smaller than the view then counts as filling it, so it doesn't appear as a gap. The
    // content must be set.
    Layout::RebuildDirty();
    return ScrollPhysics::GrowToView(MeasureContent(), Viewport().Size(), GetSettings().content->Pivot());
}

// The correction that `move` would need at its end. With a view from 0 to 100 and limits from -200
// to 100, a move of 250 puts the start at 50, which gives -50. An axis that doesn't scroll gets 0.
Vector2 Scroller::OffsetAfter(const Settings& settings, Vector2 move) const {
    if (settings.movementType == MovementType::Unrestricted) return {};
    const Rect limits = Limits(ContentBounds());
    const Rect moved{limits.x + move.x, limits.y + move.y, limits.width, limits.height};
    return ScrollPhysics::OffsetToCover(moved, Viewport().GetRect()) * Vector2(settings.horizontal, settings.vertical);
}

void Scroller::SetContentAnchoredPosition(Vector2 position) {
    const Settings settings = GetSettings();
    if (!settings.content) return;
    const Vector2 current = settings.content->AnchoredPosition();
    // An axis that doesn't scroll keeps its place, whatever the caller passes.
    position = {settings.horizontal ? position.x : current.x, settings.vertical ? position.y : current.y};
    if (NearlyEqual(position, current)) return;
    settings.content->SetAnchoredPosition(position);
    OnContentMoved();
}

// Shifts the drag's start and the remembered position along with the content, so that a running
// drag doesn't jump back and `LateUpdate` doesn't take the shift for speed.
void Scroller::ShiftContent(Vector2 offset) {
    RectTransform& content = *GetSettings().content;
    content.SetAnchoredPosition(content.AnchoredPosition() + offset);
    lastPosition_ += offset;
    contentStart_ += offset;
}

Vector2 Scroller::NormalizedPosition() {
    const std::optional<Rect> whole = GetSettings().content ? WholeBounds(ContentBounds()) : std::nullopt;
    if (!whole) return Vector2(0.5f);
    const Rect& view = Viewport().GetRect();
    Vector2 position = Travelled(*whole, view);
    for (int lane = 0; lane < 2; ++lane) {
        const float range = whole->Size()[lane] - view.Size()[lane];
        // Content of 300 in a view of 100 that has travelled 50 stands at 50 / 200 = 0.25. Without
        // a range to divide by, the answer is one of the two ends.
        position[lane] = range > kTolerance ? position[lane] / range : position[lane] > kTolerance ? 1 : 0;
    }
    return position;
}

void Scroller::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(Axis::Horizontal, position.x);
    SetNormalizedPosition(Axis::Vertical, position.y);
}

void Scroller::SetNormalizedPosition(Axis axis, float position) {
    const Ref<RectTransform> content = GetSettings().content;
    const std::optional<Rect> whole = content ? WholeBounds(ContentBounds()) : std::nullopt;
    if (!whole) return;
    const int lane = static_cast<int>(axis);
    const Rect& view = Viewport().GetRect();
    // How much further to travel: 0.75 of a range of 200 is 150, less the 50 already travelled
    // leaves 100. The content then moves left or up by that much, also on an axis that the
    // settings lock.
    const float onward = position * (whole->Size() - view.Size())[lane] - Travelled(*whole, view)[lane];
    // Written as a negation so that NaN returns here too.
    if (!(std::abs(onward) > kTolerance)) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + (lane == 0 ? Vector2(-onward, 0) : Vector2(0, onward)));
    // Otherwise the coasting would carry the content away from the position just set.
    velocity_[lane] = 0;
    OnContentMoved();
}

bool Scroller::IsOfDrag(const PointerEvent& event) const {
    return dragging_ && event.pointerId == dragPointer_ && event.button == MouseButton::Left;
}

void Scroller::OnPotentialDrag(PointerEvent& event) {
    // A press stops coasting content, even if no drag follows.
    if (event.button == MouseButton::Left) velocity_ = {};
}

void Scroller::OnBeginDrag(PointerEvent& event) {
    const Ref<RectTransform> content = GetSettings().content;
    if (event.button != MouseButton::Left || !IsActiveAndEnabled() || !content) return;
    // Measured in the viewport, which stays put while the content moves under the pointer.
    const std::optional<Vector2> pointer = ScreenToLocalPoint(Viewport(), event.position, event.pressCamera);
    if (!pointer) return;
    dragging_ = true;
    dragPointer_ = event.pointerId;  // Of several fingers, the latest leads.
    pointerStart_ = *pointer;
    contentStart_ = content->AnchoredPosition();
}

void Scroller::OnDrag(PointerEvent& event) {
    const Settings settings = GetSettings();
    if (!IsOfDrag(event) || !settings.content) return;
    const std::optional<Vector2> pointer = ScreenToLocalPoint(Viewport(), event.position, event.pressCamera);
    if (!pointer) return;

    // Reckoned from the start of the drag, not from the last event, so the rubber band's
    // resistance doesn't pile up from event to event.
    Vector2 position = contentStart_ + *pointer - pointerStart_;
    const Vector2 offset = OffsetAfter(settings, position - settings.content->AnchoredPosition());
    position += offset;
    for (int lane = 0; lane < 2 && settings.movementType == MovementType::Elastic; ++lane) {
        // The offset has already put the content back at its end; this lets part of the pull
        // through again. Pulled 100 past the end of a view of 100, it stays about 35.5 past it at
        // a `rubberScale` of 1.
        position[lane] -= ScrollPhysics::RubberBand(offset[lane], Viewport().Size()[lane]) * settings.rubberScale;
    }
    SetContentAnchoredPosition(position);
}

void Scroller::OnEndDrag(PointerEvent& event) {
    if (!IsOfDrag(event)) return;
    // `velocity_` is kept, and the next `LateUpdate` coasts on with it.
    dragging_ = false;
    onDragEnded.Raise();
}

void Scroller::OnScroll(PointerEvent& event) {
    const Settings settings = GetSettings();
    if (!IsActiveAndEnabled() || !settings.content) return;
    Vector2 move = event.scrollDelta * Vector2(1, -1) * settings.scrollSensitivity;
    // With a single scrolling axis, the larger of the two deltas drives it, so a plain vertical
    // wheel can scroll a horizontal view.
    if (settings.horizontal != settings.vertical) {
        move =
            Vector2(settings.horizontal, settings.vertical) * (std::abs(move.x) > std::abs(move.y) ? move.x : move.y);
    }
    if (settings.movementType == MovementType::Clamped) move += OffsetAfter(settings, move);
    SetContentAnchoredPosition(settings.content->AnchoredPosition() + move);
}

void Scroller::Coast(const Settings& settings, float deltaTime) {
    const Vector2 offset = OffsetAfter(settings, {});
    if (offset == Vector2(0) && velocity_ == Vector2(0)) return;
    Vector2 move;
    for (int lane = 0; lane < 2; ++lane) {
        float& velocity = velocity_[lane];
        // Each axis decides for itself: one may spring back to its end while the other still
        // coasts.
        if (settings.movementType == MovementType::Elastic && offset[lane] != 0) {
            // The spring runs from 0 to the offset, so its result is the move for this frame, not
            // a position.
            move[lane] = ScrollPhysics::SmoothDamp(0, offset[lane], velocity, settings.elasticity, deltaTime);
            if (std::abs(velocity) < 1 && std::abs(offset[lane] - move[lane]) < 0.1f) {
                move[lane] = offset[lane];  // A spring alone would never quite arrive.
                velocity = 0;
            }
        } else {
            velocity = settings.inertia ? ScrollPhysics::Decelerate(velocity, settings.decelerationRate, deltaTime) : 0;
            move[lane] = velocity * deltaTime;
        }
    }
    if (settings.movementType == MovementType::Clamped) move += OffsetAfter(settings, move);
    SetContentAnchoredPosition(settings.content->AnchoredPosition() + move);
}

void Scroller::LateUpdate() {
    const Settings settings = GetSettings();
    if (!settings.content) return;
    // Comes first because it may resize the viewport, against which everything below is measured.
    ArrangeBars(settings);

    const float deltaTime = Time::Delta(Clock::Unscaled);
    if (!dragging_) {
        Coast(settings, deltaTime);
    } else if (settings.inertia && deltaTime > 0) {
        // Blends the measured speed in by degrees, which evens out jerky pointer steps: a frame of
        // 0.02 seconds goes a fifth of the way to it.
        velocity_ = Lerp(velocity_, (settings.content->AnchoredPosition() - lastPosition_) / deltaTime, deltaTime * 10);
    }
    if (!settings.content || !IsAlive()) return;  // A hook may have closed the screen.

    UpdateBars(settings);
    bool changed = Assign(lastPosition_, settings.content->AnchoredPosition());
    // `|=` doesn't short-circuit, so all three values are remembered even when the first has
    // changed.
    changed |= Assign(lastView_, Viewport().GetRect());
    changed |= Assign(lastContent_, ContentBounds());
    if (changed) onValueChanged.Raise(NormalizedPosition());
}

void Scroller::ArrangeBars(const Settings& settings) {
    if (!settings.bars[0].scrollbar && !settings.bars[1].scrollbar) return;
    const Vector2 excess = WholeBounds(ContentBounds()).value_or(Rect{}).Size() - Viewport().Size();
    bool expands = false;
    Vector2 taken;  // From the viewport's right and bottom.
    for (int lane = 0; lane < 2; ++lane) {
        const Bar& bar = settings.bars[lane];
        if (!bar.scrollbar || bar.visibility == ScrollbarVisibility::Permanent) continue;
        const bool needed = excess[lane] > kTolerance;
        if (bar.scrollbar->Owner().ActiveSelf() != needed) bar.scrollbar->Owner().SetActive(needed);
        if (bar.visibility != ScrollbarVisibility::AutoHideAndExpandViewport) continue;
        expands = true;
        // A bar takes room across its own direction: a horizontal one, 20 high with a spacing of
        // 4, raises the viewport's bottom by 24.
        if (needed) taken[1 - lane] = bar.scrollbar->GetRectTransform().Size()[1 - lane] + bar.spacing;
    }
    // The anchors and offsets below are relative to the parent, so they fit only a viewport
    // directly under this object.
    if (!expands || !settings.viewport || settings.viewport->Parent() != &GetTransform()) return;

    settings.viewport->SetAnchorMin({0, 0});
    settings.viewport->SetAnchorMax({1, 1});
    settings.viewport->SetOffsets({0, taken.y}, {-taken.x, 0});
    // Where both bars show, they leave the corner free.
    if (const auto bar = settings.bars[0].scrollbar; bar && settings.bars[1].scrollbar) {
        RectTransform& across = bar->GetRectTransform();
        RectTransform& down = settings.bars[1].scrollbar->GetRectTransform();
        // Only a bar that reaches the right edge, or below the bottom edge, is shortened.
        if (across.AnchorMax().x == 1) across.SetOffsets(across.OffsetMin(), {-taken.x, across.OffsetMax().y});
        if (down.AnchorMin().y == 0) down.SetOffsets({down.OffsetMin().x, taken.y}, down.OffsetMax());
    }
}

void Scroller::UpdateBars(const Settings& settings) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const int lane = static_cast<int>(axis);
        const Ref<Scrollbar> scrollbar = settings.bars[lane].scrollbar;
        // Subscribes again only when the settings name another scrollbar; the new subscription
        // takes the place of the old one.
        if (BoundBar& bound = boundBars_[lane]; Assign(bound.scrollbar, scrollbar)) {
            const auto follow = [this, axis](float value) { SetNormalizedPosition(axis, value); };
            bound.moved = scrollbar ? scrollbar->onValueChanged.Subscribe(*this, follow) : Subscription();
        }
        if (!scrollbar) continue;
        const float whole = WholeBounds(ContentBounds()).value_or(Rect{}).Size()[lane];
        // Overshoot shortens the handle: a view of 100 pulled 20 past the end of content of 400
        // shows 80 / 400 = 0.2.
        const float inView = Viewport().Size()[lane] - std::abs(OffsetAfter(settings, {})[lane]);
        // `Show` raises nothing, so the bar doesn't call back into `SetNormalizedPosition`.
        scrollbar->Show(NormalizedPosition()[lane], whole > 0 ? inView / whole : 1);
    }
}

void Scroller::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    // Forgetting the bars makes the first `UpdateBars` after enabling subscribe to them anew.
    boundBars_ = {};
}

}  // namespace Engine
