#pragma once

#include "engine/scene/component.h"

/// The components that the frame benchmarks update. They live in a library of their own, as the components of a
/// game-logic module do, so that the engine calls them across the same distance as it calls a game's.
namespace FrameBench {

class Counter : public Engine::Component {
public:
    Counter();
    ~Counter() override;

private:
    void Update() override;

    int count_ = 0;
};

class Idle : public Engine::Component {
public:
    Idle();
    ~Idle() override;
};

}  // namespace FrameBench
