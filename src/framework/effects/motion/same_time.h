#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"

namespace Framework {

/// An endless movement that is read off the game clock, so that all with the same settings are in phase whenever they
/// were made. Main thread only.
class SameTime : public Engine::Component {
public:
    float duration = 1;  ///< Of one pass. When it is not positive nothing moves.
    Engine::Curve aniCurve = Engine::Curve::Linear(0, 0, 1, 1);

    KAVEL_FIELDS(SameTime, duration, aniCurve)

protected:
    explicit SameTime(bool pingPong) : pingPong_(pingPong) {}

    /// Gets the curve's value for this frame.
    virtual void Show(float value) = 0;

private:
    void Update() override;

    bool pingPong_;
};

/// One that goes from one vector to another, and back in the next pass.
class FromToSameTime : public SameTime {
public:
    Engine::Vector3 from{0}, to{0};
    bool isWorld = false;

    KAVEL_FIELDS(FromToSameTime, from, to, isWorld)

protected:
    FromToSameTime() : SameTime(true) {}
};

}  // namespace Framework

class PositionSameTime : public Framework::FromToSameTime {
    void Show(float value) override;
};

/// The vectors are Euler angles.
class RotateFromToSameTime : public Framework::FromToSameTime {
    void Show(float value) override;
};

/// A full turn about y in each pass.
class RotateSameTime : public Framework::SameTime {
public:
    RotateSameTime() : SameTime(false) {}

private:
    void Show(float value) override;
};
