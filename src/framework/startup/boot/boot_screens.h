#pragma once

#include <optional>
#include <string>

#include "engine/async/cancellation.h"
#include "framework/startup/boot/game_entry.h"

/// The screens of the start-up. Each is a template of "inner" under one of the entry object's slots, and releases its
/// handle when it is destroyed. Main thread only.
namespace Framework::Bootstrap {

/// The loading screen, while there is one.
Engine::Ref<Loading> LoadingComponent();

/// Shows a message box of its own, and ends when the user has closed it. Once `token` is cancelled, the box goes, and
/// the wait ends with a `CancelledError`.
Engine::Task<> ShowTip(std::string tip, Engine::Ref<GameEntry> gameEntry = {}, Engine::CancellationToken token = {});

/// Loads the object that sets up the symbols of rich text, once for each start. `completion` learns whether this call
/// was the one.
Engine::Task<> LoadSymbolText(std::optional<Engine::CompletionSource<bool>> completion = {});

/// Removes the net-wait spinner, also one that is still being loaded.
void TryDestroyNetWait();

/// Private to the start-up.
namespace Detail {

Engine::Task<> TryShowSplash(Engine::Ref<GameEntry> gameEntry);
Engine::Task<> TryShowNetWait();
/// After a short wait, which `token` can end, puts the loading screen in the splash's place.
Engine::Task<> ReplaceSplashWithLoading(Engine::CancellationToken token);
void OnProgressChanged(float progress);
/// Destroys the symbol object, the splash and the loading screen.
void DestroyScreens();

}  // namespace Detail
}  // namespace Framework::Bootstrap
