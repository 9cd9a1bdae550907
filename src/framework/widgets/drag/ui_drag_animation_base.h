#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "engine/ui/events/pointer_event.h"

/// Turns the first finger's drags into horizontal offsets, and glides on after the release. A subclass says what an
/// offset does.
class UIDragAnimationBase : public Engine::UiComponent {
public:
    Engine::Curve Curve = Engine::Curve::Linear(0, 0, 1, 1);  ///< The easing of every glide.
    float MaxInertia = 37.5f;                                 ///< The longest last step of a drag that counts.
    float ScrollDeaccelRate = 0.95f;
    float AnimationDuration = 1.3f;
    Engine::Curve CurCurve;  ///< That of the running glide.
    /// When set, glides call it in place of `SetOffset`.
    std::function<bool(float)> SetOffsetCallback;

    KAVEL_FIELDS(UIDragAnimationBase, Curve, MaxInertia, ScrollDeaccelRate, AnimationDuration, CurCurve)

    /// True when an edge was hit, which ends a glide that is in its first half.
    virtual bool SetOffset(float /*offset*/) { return false; }
    /// Glides by `x` in `time` seconds.
    virtual void ScrollTo(float x, float time);
    bool IsScrolling() const { return m_IsScrolling; }
    /// Of the first touch; the origin without one.
    static Engine::Vector2 GetInputPosition();

    /// The sum of a step that shrinks by `rate` each time, until it is down to 1.5. Rates count up to 0.999.
    static float GlideDistance(float step, float rate);

protected:
    void OnCreate() override { Init(); }
    virtual void Init();
    virtual void DragBegin();
    virtual void OnDragEnd(Engine::PointerEvent&) { DragEnd(); }
    virtual void DragEnd();
    virtual void OnDrag(Engine::PointerEvent&) { Drag(); }
    virtual void Drag();
    virtual void ResetScrollData();
    void Update() override;

    /// 0 for a divisor of 0.
    static float Ratio(float dividend, float divisor) { return divisor != 0 ? dividend / divisor : 0; }

    bool m_IsScrolling = false;
    float m_CurDuration = 0;  ///< How long the glide has run.
    float m_EndPosX = 0;      ///< The whole offset of the glide.

private:
    float TouchX() const;

    Engine::Ref<Engine::Camera> uiCamera_;
    float curAnimationDuration_ = 0;
    float lastTouch_ = 0;
    float moveOffset_ = 0;
    float prePosX_ = 0;
};
