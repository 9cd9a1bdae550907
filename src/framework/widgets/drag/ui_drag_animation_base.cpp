/*
 * Passes a drag on to SetOffset step by step and, on release, turns its last step into a glide
 * that Update plays out. Init connects the drag events to the virtual handlers, so a subclass can
 * change each stage. DragEnd and ScrollTo start a glide the same way, with a total offset and a
 * duration.
 */
#include "framework/widgets/drag/ui_drag_animation_base.h"

#include "engine/scene/search.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/rect_mapping.h"
#include "engine/ui/events/event_trigger.h"
#include "framework/core/utils/utility.h"

using namespace Engine;

KAVEL_REGISTER(UIDragAnimationBase)

void UIDragAnimationBase::Init() {
    m_IsScrolling = false;
    const Ref<SceneObject> tagged = FindObjectWithTag("UICamera");
    uiCamera_ = tagged ? tagged->GetComponent<Camera>() : Camera::Main();

    const auto trigger = Framework::SceneObjectExtension::GetOrAddComponent<EventTrigger>(Owner());
    trigger->On(UiEventType::Drag).Subscribe(*this, [this](PointerEvent& event) { OnDrag(event); });
    trigger->On(UiEventType::BeginDrag).Subscribe(*this, [this](PointerEvent&) { DragBegin(); });
    trigger->On(UiEventType::EndDrag).Subscribe(*this, [this](PointerEvent& event) { OnDragEnd(event); });
}

Vector2 UIDragAnimationBase::GetInputPosition() {
    return Input::Touches().empty() ? Vector2(0) : Input::Touches().front().position;
}

float UIDragAnimationBase::TouchX() const {
    // Giving back the last position makes the step 0, so a missing touch moves nothing.
    if (Input::Touches().empty()) return lastTouch_;  // Another mouse button is dragging.
    const Ref<Canvas> canvas = Canvas::Of(Owner());
    const bool overlay = canvas && canvas->Mode() == CanvasMode::Overlay;
    const auto point = ScreenToLocalPoint(GetTransform(), GetInputPosition(), overlay ? nullptr : uiCamera_);
    return point ? point->x : lastTouch_;
}

void UIDragAnimationBase::DragBegin() {
    m_IsScrolling = false;
    // Otherwise a release before the first drag step would glide on with the last step of an
    // earlier drag.
    moveOffset_ = 0;
    lastTouch_ = TouchX();
}

void UIDragAnimationBase::Drag() {
    const float x = TouchX();
    moveOffset_ = x - lastTouch_;
    lastTouch_ = x;
    SetOffset(moveOffset_);
}

// A step of 4 at a rate of 0.5 adds 2 and then 1, and stops with 3. The loop ends because the rate
// is held below 1 and infinite steps are refused. A negative rate makes the terms alternate, so
// the sign is taken from the step.
float UIDragAnimationBase::GlideDistance(float step, float rate) {
    if (!std::isfinite(step)) return 0;
    rate = Clamp(rate, -0.999f, 0.999f);
    float term = step * rate;
    float sum = term;
    while (std::abs(term) > 1.5f) {
        term *= rate;
        sum += term;
    }
    return std::copysign(sum, step);
}

void UIDragAnimationBase::DragEnd() {
    ResetScrollData();
    m_EndPosX = GlideDistance(Clamp(moveOffset_, -MaxInertia, MaxInertia), ScrollDeaccelRate);
    curAnimationDuration_ = AnimationDuration;
}

void UIDragAnimationBase::ResetScrollData() {
    CurCurve = Curve;
    m_IsScrolling = true;
    prePosX_ = 0;
    m_CurDuration = 0;
}

void UIDragAnimationBase::ScrollTo(float x, float time) {
    ResetScrollData();
    m_EndPosX = x;
    curAnimationDuration_ = time;
}

void UIDragAnimationBase::Update() {
    if (!m_IsScrolling) return;
    m_CurDuration += Time::Delta();
    m_IsScrolling = m_CurDuration <= curAnimationDuration_;
    // The frame that passes the end counts as 1, so the rest of the way isn't lost, and a duration
    // of 0 is never a divisor.
    const float progress = m_CurDuration < curAnimationDuration_ ? m_CurDuration / curAnimationDuration_ : 1;
    const float position = m_EndPosX * CurCurve.Evaluate(progress);
    // Only the change since the last frame is handed on: for a total of 100 on a linear curve,
    // from 0.2 to 0.5 gives 30.
    const float offset = position - prePosX_;
    prePosX_ = position;
    const bool atEdge = SetOffsetCallback ? std::function(SetOffsetCallback)(offset) : SetOffset(offset);
    if (atEdge && progress <= 0.5f) m_IsScrolling = false;
}
