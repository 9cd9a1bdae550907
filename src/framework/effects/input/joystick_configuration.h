#pragma once

#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"
#include "engine/scene/asset.h"

/// How a `Joystick` moves and looks. Content: an .asset file.
class JoystickConfiguration : public Engine::Asset {
public:
    /// An image's colour and scale over the second after a press, and over the second after a release.
    struct JoustickVisualSetup {
        Engine::Gradient TouchedColor;
        Engine::Gradient NotTouchedColor;
        Engine::Curve FingerDownEffect = Engine::Curve::Constant(1);
        Engine::Curve FingerUpEffect = Engine::Curve::Constant(1);

        KAVEL_FIELDS(JoustickVisualSetup, TouchedColor, NotTouchedColor, FingerDownEffect, FingerUpEffect)
    };

    enum class AxisKind { AllAxis, Horizontal, Vertical };
    /// With `Follow`, a stick that is at its limit drags the background along. `Dynamic` behaves as `Fixed`.
    enum class MoveKind { Fixed, Dynamic, Follow };

    JoustickVisualSetup ForegroundImageCustomization;
    JoustickVisualSetup BackgroundImageCustomization;
    bool InterpolateBackground = false;
    float InterpolateBackgroundSpeed = 0;
    bool InterpolateForeground = false;
    float InterpolateForegroundSpeed = 0;
    bool ClampMovementMagnitude = false;  ///< Limits one frame's drag to `ClampMagnitudeRange`.
    float ClampMagnitudeRange = 0;
    AxisKind Axis = AxisKind::AllAxis;
    MoveKind MoveType = MoveKind::Fixed;
    float MovementRange = 0;  ///< In a square joystick, the stick's reach in halves of its own diagonal.

    KAVEL_FIELDS(JoystickConfiguration, ForegroundImageCustomization, BackgroundImageCustomization,
                 InterpolateBackground, InterpolateBackgroundSpeed, InterpolateForeground, InterpolateForegroundSpeed,
                 ClampMovementMagnitude, ClampMagnitudeRange, Axis, MoveType, MovementRange)
};
KAVEL_ENUM(JoystickConfiguration::AxisKind, AllAxis, Horizontal, Vertical)
KAVEL_ENUM(JoystickConfiguration::MoveKind, Fixed, Dynamic, Follow)
