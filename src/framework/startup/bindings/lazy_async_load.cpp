#include "framework/startup/bindings/lazy_async_load.h"

#include "engine/base/application.h"
#include "engine/base/immortal.h"
#include "engine/base/scope_exit.h"

using namespace Engine;

namespace Framework {
namespace {

/// The one source of all lazy loads. A type of its own keeps it apart from any other loader's.
struct SharedSource : Placeholders::SpriteSource {};

}  // namespace

KAVEL_REGISTER(LazyAsyncLoad)

Task<> LazyAsyncLoad::Load() {
    if (!Application::IsPlaying() || isLoading_ || targetPath.empty()) co_return;
    if (!Placeholders::ShowsPlaceholder(targetComponent)) co_return;
    const Ref self{this};
    const auto load = Immortal<SharedSource>().Load(targetPath);
    if (!load) co_return;

    isLoading_ = true;
    const ScopeExit done([self] {
        if (self) self->isLoading_ = false;
    });
    const AssetHandle handle = co_await *load;
    const auto sprite = handle.Asset<Sprite>();
    if (!self || !IsActiveAndEnabled() || !Placeholders::ShowsPlaceholder(targetComponent) || !sprite) {
        co_return handle.Release();
    }
    std::exchange(assetHandle_, handle).Release();
    Placeholders::SetSprite(targetComponent, sprite);
}

}  // namespace Framework
