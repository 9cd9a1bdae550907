#pragma once

#include "engine/async/task.h"
#include "engine/modules/module.h"

/// The last step of the start-up, and private to it. Main thread only.
namespace Framework::Bootstrap::Detail {

/// Loads the protocol, table and game-logic modules from "assembly", once all three have passed their signature check,
/// and registers them. Gives the game-logic module; fails when there is none, and ends with a `CancelledError` when a
/// restart destroys "assembly" during the load.
Engine::Task<const Engine::Module*> LoadAssemblyAsDll();

/// For a tool that has loaded the three modules itself: registers the protocol module, and gives the game logic.
const Engine::Module& LoadEditorAssembly();

}  // namespace Framework::Bootstrap::Detail
