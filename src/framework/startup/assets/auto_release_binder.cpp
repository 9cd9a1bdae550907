#include "framework/startup/assets/auto_release_binder.h"

namespace Framework {

KAVEL_REGISTER(AutoReleaseBinder)

void AutoReleaseBinder::AddHandle(Engine::AssetHandle handle) {
    if (handle) handles_.push_back(std::move(handle));
}

void AutoReleaseBinder::ReleaseAll() {
    for (const Engine::AssetHandle& handle : std::exchange(handles_, {})) handle.Release();
}

}  // namespace Framework
