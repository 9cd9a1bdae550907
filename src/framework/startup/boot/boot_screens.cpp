/*
 * Shows and removes what the user sees while the client starts: splash, loading screen, message
 * box, network spinner and symbol text. Apart from the message box, which lives only as long as
 * its call, they are held in file-wide references. Loads are asynchronous, so another call may
 * replace or clear such a reference during a wait; the code therefore tests it again afterwards.
 * The splash gives way only once the loading screen stands. `DestroyScreens` leaves the spinner
 * alone, which `TryDestroyNetWait` removes.
 */
#include "framework/startup/boot/boot_screens.h"

#include "engine/animation/tweens/object_tweens.h"
#include "engine/async/cancellable.h"
#include "engine/async/main_loop.h"
#include "engine/scene/template.h"
#include "framework/core/utils/utility.h"
#include "framework/startup/assets/asset_loaders.h"
#include "framework/startup/platform/runtime_info.h"
#include "framework/startup/screens/loading.h"
#include "framework/startup/screens/message_box_dialog.h"
#include "framework/startup/sdk/sdk_proxy.h"

using namespace Engine;
using namespace Config;

namespace Framework::Bootstrap {
namespace {

constexpr double kLoadingDelaySeconds = 0.3;
constexpr float kSpinnerTurnSeconds = 1.5f;
constexpr char kSymbolTextLocation[] = "Assets/DynamicRes/Prefabs/UI/SymbolTextInit.prefab";

Ref<Loading> loading;
Ref<SceneObject> splash;
Ref<SceneObject> symbolTextInitor;
Ref<SceneObject> netwait;
// Lets a spinner that is still loading notice its removal: if the count was 3 when the load began
// and is 4 when it ends, the new spinner is destroyed unseen.
int netwaitRemovals = 0;

/// An instance of a template of "inner" under `parent`, or none after a logged failure. A load that is no longer wanted
/// ends with a `CancelledError`, and says nothing.
Task<Ref<SceneObject>> LoadContentObject(std::string name, Ref<Transform> parent, CancellationToken token = {}) {
    const AssetHandle handle = co_await AssetPackageHelper::LoadInnerAssetAsync<Template>(name, 0);
    // An empty handle means that no load began; one that lost its package during the load is dealt
    // with next.
    if (!handle) throw InvalidOperationError("There is no inner package to load " + name + " from");
    // A restart destroyed the package during the load, or ended what the object was wanted for.
    if (!handle.IsValid() || token.IsCancelled()) {
        handle.Release();
        throw CancelledError();
    }
    const auto content = handle.Asset<Template>();
    // The parent is tested after the load, as it may have been destroyed meanwhile.
    if (!content || !parent) {
        Log::Startup().E(
            content ? "Parent is null or destroyed for prefab: {0}" : "Load InnerPackage Prefab Error: {0}", name);
        handle.Release();
        co_return nullptr;
    }
    const Ref<SceneObject> instance = content->Instantiate(parent);
    // From here the handle is left to `BindAutoRelease`; the exits above have to release it
    // themselves.
    AssetPackageHelper::BindAutoRelease(handle, instance);
    co_return instance;
}

// The reference is cleared before the object is destroyed, so nobody can pick up a splash that is
// on its way out.
void DestroySplash() { Utility::DestroyObject(std::exchange(splash, {})); }

Task<> LoadLoading() {
    if (loading) co_return;
    const auto screen =
        co_await LoadContentObject(GlobalConfig::LoadingContentObjectName, GameEntry::Instance()->LoadingSlot);
    if (screen) loading = screen->GetComponent<Loading>();
}

Task<> TryLoadSpine() {
    Log::Startup().I("Bootstrap.Spine");
    const ServerConfig& config = RuntimeInfo::RequireServerUrlConfig();
    // The list is worked out once, before the first wait, so `config` is not read after one.
    for (const std::string& path : Loading::GetSpineUrls(config.ChannelId(), config.sub_channel_id)) {
        Log::Startup().I("Bootstrap.Spine.Add{0}", "TryLoadSpine");
        // Tested for each path, because the screen may vanish while the character before it loads.
        if (!loading || !loading->spineUI) continue;
        Log::Startup().I("Bootstrap.Spine.Add{0}", loading->spineUI);
        const auto character = co_await LoadContentObject(path, loading->spineUI->GetTransform());
        // The screen went during this load, so the character goes too and the remaining paths are
        // dropped.
        if (character && !loading) co_return Utility::DestroyObject(character);
    }
}

Task<bool> LoadSymbolObject() {
    if (symbolTextInitor) co_return false;
    // Needs a default package, which `LoadInnerPackage` or `LoadMainPackage` must have set before.
    const AssetHandle handle = Packages::Default()->LoadAssetAsync(kSymbolTextLocation, 0);
    co_await handle.Completion();
    const auto content = handle.Asset<Template>();
    if (!content) {
        // Both cases come without content; a load that succeeded must have brought an asset of
        // another type.
        Log::Startup().I(handle.Succeeded() ? "GameEntry.LoadSymbolText Error Asset is not SceneObject"
                                            : "GameEntry.LoadSymbolText Error symbolTextAsset load failed");
    }
    if (!content || symbolTextInitor) {  // Another call may have loaded it meanwhile.
        handle.Release();
        co_return false;
    }
    symbolTextInitor = content->Instantiate();
    AssetPackageHelper::BindAutoRelease(handle, symbolTextInitor);
    symbolTextInitor->KeepAcrossScenes();
    co_return true;
}

}  // namespace

Ref<Loading> LoadingComponent() { return loading; }

Task<> ShowTip(std::string tip, Ref<GameEntry> gameEntry, CancellationToken token) {
    if (!gameEntry) gameEntry = GameEntry::Instance();
    // Stands outside the `try`, since a cancel during the load leaves no box to remove.
    const auto box = co_await LoadContentObject(GlobalConfig::MessageContentObjectName, gameEntry->MessageSlot, token);
    try {
        co_await WithCancellation(box->GetComponent<utils::MessageBoxDialog>()->Tip(tip), token);
    } catch (const CancelledError&) {
        Utility::DestroyObject(box, true);  // Nobody waits for a tap on it any more.
        throw;
    }
    Utility::DestroyObject(box);
}

Task<> LoadSymbolText(std::optional<CompletionSource<bool>> completion) {
    const bool loaded = co_await LoadSymbolObject();
    // True only for the call that created the object. One that finds it already there reports
    // false.
    if (completion) completion->SetResult(loaded);
}

void TryDestroyNetWait() {
    // Counted even if no spinner is shown, because one may be on its way.
    ++netwaitRemovals;
    Utility::DestroyObject(std::exchange(netwait, {}), true);
}

Task<> Detail::TryShowNetWait() {
    const int removals = netwaitRemovals;
    const auto spinner =
        co_await LoadContentObject(GlobalConfig::NetWaitContentObjectName, GameEntry::Instance()->NetWaitSlot);
    if (!spinner) co_return;
    if (removals != netwaitRemovals) co_return Utility::DestroyObject(spinner, true);  // Its query is over already.
    // Two loads can overlap without a removal between them; the spinner that arrives later then
    // replaces the earlier one.
    Utility::DestroyObject(std::exchange(netwait, spinner), true);
    spinner->SetActive(true);
    // A full turn in 1.5 seconds, or 240 degrees a second. It ends at the angle where it began,
    // and the linear ease keeps the speed even, so the repeats join without a jerk.
    Tweens::LocalRotation(spinner->GetTransform(), {0, 0, -360}, kSpinnerTurnSeconds)
        .SetLoops(Tween::kEndless)
        .SetEase(Ease::Linear);
}

Task<> Detail::TryShowSplash(Ref<GameEntry> gameEntry) {
    Log::Startup().I("Bootstrap.ShowSplash");
    const ServerConfig& config = RuntimeInfo::RequireServerUrlConfig();
    const std::string path = Loading::GetSplashPath(config.ChannelId(), config.sub_channel_id);
    // There is no fallback as in `ShowTip`: the caller must pass an entry.
    splash = co_await LoadContentObject(path, gameEntry->SplashSlot);
}

Task<> Detail::ReplaceSplashWithLoading(CancellationToken token) {
    // The token covers just this delay. Once it is over, a cancel no longer stops the change of
    // screens.
    co_await Delay(kLoadingDelaySeconds, Clock::Scaled, token);
    const Ref<SceneObject> replaced = splash;
    SdkProxy::TrackEvent(SdkProxy::EvtInitLoading);
    co_await LoadLoading();
    // Without a loading screen the splash stays, so that the display does not go blank.
    if (!loading) co_return;
    loading->bg->Owner().SetActive(true);
    loading->rawImage->Owner().SetActive(false);
    if (!RuntimeInfo::RequireChannelVersion().inReview) co_await TryLoadSpine();
    if (splash == replaced) DestroySplash();  // Not that of a restart.
}

void Detail::OnProgressChanged(float progress) {
    Log::Startup().W("进度变更: {0}", progress);
    // Progress that comes before the screen stands is dropped, and the bar waits for the next
    // report.
    if (!loading) return;
    loading->progress->SetValue(progress);
    // A progress of 0.5 reads "50%".
    loading->progressTip->SetText(Format("{0}%", ToInt(progress * 100)));
}

void Detail::DestroyScreens() {
    Utility::DestroyObject(std::exchange(symbolTextInitor, {}), true);
    DestroySplash();
    // `Owner` needs a live screen, hence the test. With `loading` cleared first, later progress
    // reports do nothing.
    if (const auto screen = std::exchange(loading, {})) Utility::DestroyObject(screen->Owner());
}

}  // namespace Framework::Bootstrap
