/*
 * Turns drags into a stick position and an axis value. The pointer handlers only move the targets
 * of `foreground_` and `background_`; Update glides towards them, limits the stick to Range and
 * derives `_axis`. Start has to run first, because it records the resting place to which
 * OnPointerUp returns the background. Press and release also start a routine that animates the
 * scale and colour of both parts.
 */
#include "framework/effects/input/joystick.h"

#include "engine/ui/visuals/image.h"

using namespace Engine;

KAVEL_REGISTER(JoystickConfiguration)
KAVEL_REGISTER(Joystick)

Vector2 Joystick::Glide::Advance(bool interpolate, float speed) {
    // Advances even when the eased value is not returned, so that it is not left at an old place
    // if interpolation is switched on. Speed 10 and a frame of 0.02 cover a fifth of the remaining
    // way.
    eased = Lerp(eased, target, Time::Delta() * speed);
    return interpolate ? eased : target;
}

void Joystick::Start() {
    started_ = true;
    if (!IsReady()) throw MissingReferenceError(Format("The joystick '{0}' lacks a part or its configuration", Name()));
    _canvasScaler = GetComponentInParent<CanvasScaler>();
    ShowEffect(true, 0);
    background_.target = background_.eased = _startJoystickFolderPosition = JoystickBackground->AnchoredPosition();
    foreground_.target = foreground_.eased = JoystickForeground->AnchoredPosition();
}

float Joystick::Range() const {
    const Ref<RectTransform> parent = JoystickForeground->Parent().As<RectTransform>();
    // A width of zero is caught here because it is a divisor below.
    if (!parent || parent->Size().x == 0) return 0;
    // A parent of 300 by 400 has the diagonal 500, so with `MovementRange` 1 and a stick 120 wide
    // the range is 500 * 120 / 600 = 100.
    const float range =
        Length(parent->Size()) * Config->MovementRange * JoystickForeground->Size().x / (2 * parent->Size().x);
    return range > 0 ? range : 0;
}

void Joystick::OnPointerDown(PointerEvent&) {
    // The exchange marks the press and drops a second one that comes before the release. It is
    // skipped while the joystick is not ready.
    if (!IsReady() || std::exchange(pressed_, true)) return;
    PlayEffect(true);
    JoystickStartHandle.Raise(*this);
}

void Joystick::OnDrag(PointerEvent& event) {
    if (!IsReady() || !pressed_) return;
    lastDragFrame_ = Time::FrameCount();
    // Screen pixels become canvas units: 30 pixels at scale 1.5 are 20.
    _delta = event.delta / (_canvasScaler ? _canvasScaler->ScaleFactor() : 1);
    // The clamp precedes the axis filter, so a diagonal drag on a single axis is limited by its
    // full length.
    if (Config->ClampMovementMagnitude) _delta = ClampLength(_delta, Config->ClampMagnitudeRange);
    if (Config->Axis == JoystickConfiguration::AxisKind::Horizontal) _delta.y = 0;
    if (Config->Axis == JoystickConfiguration::AxisKind::Vertical) _delta.x = 0;

    const float range = Range();
    // Both the shown stick with this step and the target must be beyond the range. With range 100,
    // stick 100 and target 105, a further step outwards moves the background in the Follow mode.
    const bool atLimit =
        Length(JoystickForeground->AnchoredPosition() + _delta) > range && Length(foreground_.target) > range;
    const bool follows = atLimit && Config->MoveType == JoystickConfiguration::MoveKind::Follow;
    (follows ? background_ : foreground_).target += _delta;
    JoystickMoveHandle.Raise(*this);
}

void Joystick::OnPointerUp(PointerEvent&) {
    if (!IsReady()) return;
    PlayEffect(false);
    pressed_ = false;
    // Target and eased value are both reset, so the next press does not glide in from the old
    // place.
    foreground_ = {};
    background_.target = background_.eased = _startJoystickFolderPosition;
    _delta = {};
    JoystickForeground->SetAnchoredPosition(foreground_.target);
    JoystickBackground->SetAnchoredPosition(background_.target);
    // Handlers see a zero `_delta`, but `_axis` keeps its last value until the next Update.
    JoystickEndHandle.Raise(*this);
}

void Joystick::Update() {
    if (!IsReady()) return;
    Vector2 stick = JoystickForeground->AnchoredPosition();
    if (pressed_) {
        stick = foreground_.Advance(Config->InterpolateForeground, Config->InterpolateForegroundSpeed);
        JoystickBackground->SetAnchoredPosition(
            background_.Advance(Config->InterpolateBackground, Config->InterpolateBackgroundSpeed));
        // Without a drag in this frame the last `_delta` would be reported again while the finger
        // rests.
        if (lastDragFrame_ != Time::FrameCount()) _delta = {};
    }
    const float range = Range();
    // Only the shown stick is limited, not the target. A target at 130 with range 100 has to come
    // back by 30 before the stick leaves the rim.
    stick = ClampLength(stick, range);
    JoystickForeground->SetAnchoredPosition(stick);
    // A stick at (60, -80) with range 100 gives (0.6, -0.8).
    _axis = pressed_ ? SafeDivide(stick, Vector2(range)) : Vector2(0);
}

void Joystick::PlayEffect(bool touched) {
    // Stops the earlier routine so that two of them never write the same scale and colour.
    _currentEffect.Stop();
    _currentEffect = StartRoutine(EffectRoutine(touched));
}

Routine Joystick::EffectRoutine(bool touched) {
    const double start = Time::Now();
    while (IsReady()) {
        const float time = Clamp01(static_cast<float>(Time::Now() - start));
        ShowEffect(touched, time);
        // Clamp01 yields exactly 1 at the end, so the last state of the curves is shown before the
        // loop stops.
        if (time == 1) break;
        co_yield Wait::Frame();
    }
}

void Joystick::ShowEffect(bool touched, float time) const {
    const auto show = [&](RectTransform& part, const JoystickConfiguration::JoustickVisualSetup& look) {
        part.SetLocalScale(Vector3((touched ? look.FingerDownEffect : look.FingerUpEffect).Evaluate(time)));
        // The image is optional: a part without one is still scaled.
        if (const Ref<Image> image = part.GetComponent<Image>()) {
            image->SetColor((touched ? look.TouchedColor : look.NotTouchedColor).Evaluate(time));
        }
    };
    show(*JoystickBackground, Config->BackgroundImageCustomization);
    show(*JoystickForeground, Config->ForegroundImageCustomization);
}
