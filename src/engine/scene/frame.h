#pragma once

#include <functional>

#include "engine/base/event.h"

/// The frame loop. The host calls `Step`; the other layers of the engine do their work in its phases. Main thread only.
namespace Engine::Frame {

/// In the order they run.
enum class Phase {
    Pointer,  ///< The input state is new; pointer events are delivered.
    // `Start`, `Update`
    Operations,  ///< Transfers, loads and decoders hand over their results.
    // Timers, routines and tasks
    Animation,
    // `Start` of what was added meanwhile, `LateUpdate`
    Layout,  ///< Layout and mesh rebuilds.
    Draw,    ///< The draw list is made.
    // `OnGui`
    Gui,  ///< What `OnGui` drew joins the draw list.
    // End-of-frame waits, deferred destruction
};

/// Runs `system` in that phase of every frame, after those added before it. Its failure is reported as unhandled.
Subscription AddSystem(Phase phase, std::function<void()> system);

/// Runs one frame that lasts `seconds`. A host that shortens long frames gives their true length as `realSeconds`.
void Step(double seconds, double realSeconds);
inline void Step(double seconds) { Step(seconds, seconds); }

/// Raises `Application::Quitting` and destroys the scene. No frame follows.
void Shutdown();

}  // namespace Engine::Frame
