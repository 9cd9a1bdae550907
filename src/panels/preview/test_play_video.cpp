/*
 * Plays a video in two ways: automatically from a clip found in a loaded template, or by button
 * from a path. Creation adds the player, ties its events to `status` and starts the load. The
 * loaded clip unlocks both the buttons and the waiting autoplay routine, and from then on `status`
 * decides which buttons are drawn.
 */
#include "panels/preview/test_play_video.h"

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/scene/template.h"
#include "engine/ui/gui/gui.h"
#include "framework/core/animator/weight_property.h"
#include "framework/startup/assets/asset_loaders.h"
#include "framework/startup/platform/runtime_info.h"
#include "panels/big_buttons.h"

using namespace Engine;
using namespace Framework;
using Panels::BigButtons;

KAVEL_REGISTER(TestPlayVideo)

void TestPlayVideo::OnCreate() {
    playVideoCom_ = Owner().AddComponent<PlayVideo>();
    PlayVideo& player = *playVideoCom_;
    player.isLoop = false;
    player.rawImage = GetComponent<RawImage>();
    player.isFreeAlphaZero = true;

    // Builds one handler for each event. It tests the reference when it runs, as the player may
    // report after this component is gone.
    const auto becomes = [self = Ref(this)](VideoStatus next) {
        return [self, next] {
            if (self) self->status = next;
        };
    };
    player.OnCompleted = becomes(VideoStatus::Completed);
    player.OnLoadError = becomes(VideoStatus::Error);
    player.OnStartPlay = becomes(VideoStatus::Playing);
    player.OnPausePlay = becomes(VideoStatus::Pause);
    // Stopping counts as completed, which brings the Play button back.
    player.OnStopPlay = becomes(VideoStatus::Completed);
    player.OnPlayOver = becomes(VideoStatus::PlayOver);
    LoadAsync().Forget();
}

Task<> TestPlayVideo::LoadAsync() {
    const Ref self{this};
    // A panel closed while the config was read loads nothing: its load would only be let go once it ended.
    if (!co_await RuntimeInfo::LoadPlatformConfig() || !self) co_return;
    const std::string location = Format("Assets/DynamicRes/{0}", DynamicContentObjectAssetPath);
    const AssetHandle handle = co_await AssetPackageHelper::LoadAssetAsync<Asset>(location, 0);
    // The component may have been destroyed during the wait, so this comes before any use of its
    // members.
    if (!self) co_return;
    if (!handle.Succeeded()) co_return Console::Error("loading isn't asset");
    const auto content = handle.Asset<Template>();
    if (!content) co_return Console::Error(location + " is not an object template");

    const Ref<SceneObject> copy = content->Instantiate(GetTransform());
    AssetPackageHelper::BindAutoRelease(handle, copy);
    const auto holder = copy->GetComponent<Kavel::WeightProperty>();
    // Only the first clip is used. Setting it makes `IsInit` true; without one the panel stays
    // blank and autoplay keeps waiting.
    if (holder && !holder->videoClips.empty()) videoClip_ = holder->videoClips.front();
    if (!IsInit()) Console::Error(location + " holds no video clip");
}

void TestPlayVideo::OnEnable() {
    // `autoPlay` is read only here, so a change takes effect the next time the component is
    // enabled.
    if (autoPlay) StartRoutine(IE_WaitPlay());
}

Routine TestPlayVideo::IE_WaitPlay() {
    while (!IsInit()) co_yield Wait::EndOfFrame();
    playVideoCom_->Play(videoClip_, speed);
}

void TestPlayVideo::OnDisable() {
    // Ends an autoplay that still waits for its clip. The load is a task, not a routine, and is
    // not cancelled here.
    StopAllRoutines();
    if (IsInit() && playVideoCom_) playVideoCom_->Stop();
}

std::vector<TestPlayVideo::ButtonType> TestPlayVideo::GetShowButtonTypes() const {
    switch (status) {
        case VideoStatus::None:
        case VideoStatus::Error:
        case VideoStatus::Completed:
        case VideoStatus::PlayOver:
            return {ButtonType::Play};
        case VideoStatus::Playing:
            return {ButtonType::Pause, ButtonType::Stop};
        case VideoStatus::Pause:
            return {ButtonType::Resume, ButtonType::Stop};
    }
    // Reached only by a value outside the enum; no status button is drawn then.
    return {};
}

void TestPlayVideo::OnGui() {
    if (!IsInit()) return;
    const BigButtons buttons;
    {
        const Gui::Row row;
        // The list is built once before the loop, so a press that changes `status` does not alter
        // the buttons of this pass.
        for (const ButtonType type : GetShowButtonTypes()) DrawButton(type);
    }
    // `BigButtons` enlarges only the button font, so the label's is set and reset here.
    Gui::Skin().label.fontSize = BigButtons::kFontSize;
    Gui::Label(Format("当前速度 x{0}", speed), {300, 100});
    Gui::Skin().label.fontSize = 0;
    DrawButton(ButtonType::AddSpeed);
}

bool TestPlayVideo::DrawButtonGUI(std::string_view title) { return BigButtons::Draw(title); }

void TestPlayVideo::DrawButton(ButtonType buttonType) {
    switch (buttonType) {
        case ButtonType::Play:
            if (DrawButtonGUI("播放")) PlayByPath();
            break;
        case ButtonType::Pause:
            if (DrawButtonGUI("暂停")) playVideoCom_->Pause();
            break;
        case ButtonType::Resume:
            if (DrawButtonGUI("继续")) playVideoCom_->Resume();
            break;
        case ButtonType::Stop:
            if (DrawButtonGUI("停止")) playVideoCom_->Stop();
            break;
        case ButtonType::AddSpeed:
            if (DrawButtonGUI("加速")) playVideoCom_->ChangeGameSpeed(speed);
            break;
    }
}

// Uses the path and not the loaded clip. With the flag set, the url is the data folder followed by
// "/DynamicRes/Video/BattleSkill/morvit1_00.mp4"; otherwise it begins at "Video/".
void TestPlayVideo::PlayByPath() {
    playVideoCom_->isStreamingAsset = isVideoAssetFromUrl;
    playVideoCom_->url = isVideoAssetFromUrl
                             ? Format("{0}/DynamicRes/{1}", Application::Host().dataPath, DynamicAssetPath)
                             : DynamicAssetPath;
    playVideoCom_->Play(true, speed);
}
