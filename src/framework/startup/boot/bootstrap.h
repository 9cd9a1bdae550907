#pragma once

#include "framework/startup/boot/boot_screens.h"
#include "framework/startup/boot/game_entry.h"

/// Takes the client from the entry object to the entry point of the game logic. Main thread only.
namespace Framework::Bootstrap {

/// Applies the engine's settings and, in a GM build, opens the log files and the log console.
void Init(Engine::Ref<GameEntry> gameEntry);

/// Runs the start-up in the background, and ends it by calling "GameAppContext"."Startup". When it fails it logs
/// "Start hotfix fail", and leaves the failure to the engine as unhandled.
void Startup(Engine::Ref<GameEntry> gameEntry);

/// Tears down the boot screens and the packages, and runs the start-up again. A start that is still running ends
/// quietly: its message boxes go, and nothing of it retries or logs any more.
void ReStart(Engine::Ref<GameEntry> gameEntry);

}  // namespace Framework::Bootstrap
