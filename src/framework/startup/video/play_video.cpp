/*
 * Plays a video, from a URL or a clip, into a raw image and reports its stages through callbacks.
 * `ChangeStatus` drives it: `LoadClip` starts one of two loading coroutines, which pass through
 * `Completed` to `Playing`, and the later states raise their callbacks. Playing a clip that the
 * caller already has skips the loading. A callback may destroy the component or start another
 * play, so code that continues after one first checks a `Ref` to itself and compares `playCount_`,
 * which each accepted play raises.
 */
#include "framework/startup/video/play_video.h"

#include "engine/async/main_loop.h"
#include "engine/base/console.h"
#include "engine/content/packages.h"
#include "engine/scene/scene_object.h"
#include "framework/core/tools/numbers.h"

using namespace Engine;

namespace Framework {
namespace {

/// Runs a copy, as the callback may replace itself.
void Notify(const PlayVideo::Callback& callback) {
    if (callback) PlayVideo::Callback{callback}();
}

}  // namespace

KAVEL_REGISTER(PlayVideo)

void PlayVideo::Play(bool isForceReplay, float speed) {
    if (isPlay_ && !isForceReplay) return;
    // Stops the player itself and not through `Stop`, so a replay raises no `OnStopPlay`.
    if (isPlay_ && videoPlayerCom_) videoPlayerCom_->Stop();
    isPlay_ = true;
    ++playCount_;
    gameSpeed_ = speed;
    // Forced, as a replay during loading finds this status already set and would otherwise be
    // ignored.
    ChangeStatus(Status::LoadClip, true);
}

void PlayVideo::Play(std::shared_ptr<VideoClip> videoClip, float speed) {
    // Checked first, so a null clip leaves a running play alone.
    if (!videoClip) return;
    VideoPlayer& player = EnsurePlayer();
    if (isPlay_) player.Stop();
    isPlay_ = true;
    ++playCount_;
    gameSpeed_ = speed;
    player.isLooping = isLoop;
    // Has to come before `StartPlayer`: it makes the render texture and sets the source that
    // `StartPlayer` tests.
    SetClip(std::move(videoClip), 0, RenderTextureFormat::Rgb565);
    StartPlayer(renderTexture_);
    ChangeStatus(Status::Playing, true);
}

void PlayVideo::Stop() {
    // A play that is still loading is not stopped here.
    if (!videoPlayerCom_ || (status_ != Status::Playing && status_ != Status::Pause)) return;
    videoPlayerCom_->Stop();
    ClearPicture();
    // Cleared before the callback, so that its handler can start a new play without forcing it.
    isPlay_ = false;
    const Ref self{this};
    const std::uint32_t play = playCount_;
    Notify(OnStopPlay);
    // After a new play from the handler, `Completed` would overwrite that play's status.
    if (self && play == playCount_) ChangeStatus(Status::Completed);
}

void PlayVideo::Pause() {
    if (!videoPlayerCom_ || status_ != Status::Playing) return;
    videoPlayerCom_->Pause();
    ChangeStatus(Status::Pause);
}

void PlayVideo::Resume() {
    if (!videoPlayerCom_ || status_ != Status::Pause) return;
    videoPlayerCom_->Play();
    ChangeStatus(Status::Playing);
}

void PlayVideo::ChangeGameSpeed(float gameSpeed) {
    if (Kavel::Tools::IsFloatNearest(gameSpeed, gameSpeed_)) return;
    gameSpeed_ = gameSpeed;
    if (videoPlayerCom_) videoPlayerCom_->playbackSpeed = gameSpeed;
}

void PlayVideo::OnDestroy() {
    if (videoPlayerCom_) videoPlayerCom_->Stop();
    // The stored handles keep their clips claimed until here.
    for (const auto& [key, handle] : loadAssets_) handle.Release();
    loadAssets_.clear();
    if (renderTexture_) renderTexture_->Release();
    renderTexture_.reset();
}

void PlayVideo::ChangeStatus(Status status, bool forced) {
    if (!forced && status == status_) return;
    status_ = status;
    if (isFreeAlphaZero && rawImage) {
        // Set before the callback, which may destroy this object.
        rawImage->SetColor(status == Status::Playing || status == Status::Pause ? _showColor : _hideColor);
    }
    switch (status) {
        case Status::None:
            return;
        case Status::LoadClip:
            EnsurePlayer().isLooping = isLoop;
            return (isStreamingAsset ? LoadUrl() : LoadClip()).Forget();
        case Status::Completed:
            return Notify(OnCompleted);
        case Status::LoadError:
            return Notify(OnLoadError);
        case Status::Playing:
            return Notify(OnStartPlay);
        case Status::Pause:
            return Notify(OnPausePlay);
    }
}

VideoPlayer& PlayVideo::EnsurePlayer() {
    if (!videoPlayerCom_) {
        videoPlayerCom_ = Owner().AddComponent<VideoPlayer>();
        videoPlayerCom_->playOnAwake = false;
        videoPlayerCom_->EndReached().Subscribe(*this, [this] { OnEndReached(); });
        videoPlayerCom_->ErrorReceived().Subscribe(*this, [this](const std::string& message) {
            Console::Warning(message);
            OnPlayerError();
        });
    }
    return *videoPlayerCom_;
}

Task<> PlayVideo::LoadUrl() {
    const Ref self{this};
    const Ref<VideoPlayer> player = videoPlayerCom_;
    const std::uint32_t play = playCount_;
    const auto failed = std::make_shared<bool>(false);
    // Works beside the handler from `EnsurePlayer` and only ends the wait below. It is in place
    // before `Play`, so an early error is not missed, and its flag is shared, so it needs nothing
    // of this object.
    const ScopedSubscription watch = player->ErrorReceived().Subscribe([failed](const auto&) { *failed = true; });
    player->source = VideoPlayer::Source::Url;
    player->url = url;
    player->playbackSpeed = gameSpeed_;
    player->Play();

    while (!*failed && !player->IsPrepared()) {
        co_await NextFrame();
        if (!self || !player || play != playCount_) co_return;  // There is one player: a later play has taken it.
    }
    if (*failed) co_return FailLoad();
    // Here it means that loading is done. `OnCompleted` is thus raised before the picture starts,
    // and again when playback ends or is stopped.
    ChangeStatus(Status::Completed);
    if (!self || !isPlay_ || play != playCount_) co_return;
    StartPlayer(player->OutputTexture());
    ChangeStatus(Status::Playing);
}

Task<> PlayVideo::LoadClip() {
    const Ref self{this};
    std::shared_ptr<VideoClip> clip = co_await FetchClip(url);
    if (!self) co_return;
    if (!clip) co_return FailLoad();
    SetClip(std::move(clip), 16, RenderTextureFormat::Argb32);
    const std::uint32_t play = playCount_;
    ChangeStatus(Status::Completed);
    if (!self || !isPlay_ || play != playCount_) co_return;
    StartPlayer(renderTexture_);
    ChangeStatus(Status::Playing);
}

Task<std::shared_ptr<VideoClip>> PlayVideo::FetchClip(std::string key) {
    // A held clip is used again without loading. A handle that no longer gives a clip is released,
    // and the load below starts afresh.
    if (const auto held = loadAssets_.find(key); held != loadAssets_.end()) {
        if (auto clip = held->second.Asset<VideoClip>()) co_return clip;
        held->second.Release();
        loadAssets_.erase(held);
    }

    const Ref self{this};
    const std::string path = "Assets/DynamicRes/" + key;
    // Unless it is stored, the claim ends with this handle.
    const AssetHandle handle = Packages::Default()->LoadAssetAsync(path, 0);
    co_await handle.Completion();
    if (!self) co_return nullptr;

    auto clip = handle.Asset<VideoClip>();
    if (clip) {
        // Keeps the clip for later plays. If another load of the same key has stored its handle
        // meanwhile, that one stays.
        loadAssets_.try_emplace(key, handle);
    } else if (handle.Succeeded()) {
        Console::Error("LoadAssetAsync Fail, asset.asset Not Is VideoClip, Path: " + path);
    } else {
        Console::Error("LoadAssetAsync Fail, File Not Exists, Path: " + path);
    }
    co_return clip;
}

void PlayVideo::FailLoad() {
    // Cleared first, so that an `OnLoadError` handler can try again with a plain `Play`.
    isPlay_ = false;
    ChangeStatus(Status::LoadError);
}

void PlayVideo::SetClip(std::shared_ptr<VideoClip> clip, int depthBits, RenderTextureFormat format) {
    // The texture is reused while the size matches; depth and format count only when a new one is
    // made.
    if (!renderTexture_ || renderTexture_->Width() != clip->Width() || renderTexture_->Height() != clip->Height()) {
        if (renderTexture_) renderTexture_->Release();
        renderTexture_ = std::make_shared<RenderTexture>(clip->Width(), clip->Height(), depthBits, format);
    }
    videoPlayerCom_->source = VideoPlayer::Source::Clip;
    videoPlayerCom_->clip = std::move(clip);
}

void PlayVideo::StartPlayer(std::shared_ptr<Texture> shown) {
    videoPlayerCom_->playbackSpeed = gameSpeed_;
    // A URL source is shown through the player's own output texture and needs no target.
    if (videoPlayerCom_->source == VideoPlayer::Source::Clip) videoPlayerCom_->targetTexture = shown;
    videoPlayerCom_->Play();
    if (rawImage) rawImage->SetTexture(std::move(shown));
}

void PlayVideo::ClearPicture() {
    // With a streaming asset the image keeps its texture.
    if (isStreamingAsset) return;
    if (const auto target = std::move(videoPlayerCom_->targetTexture)) target->Release();
    if (rawImage) rawImage->SetTexture(nullptr);
}

void PlayVideo::OnEndReached() {
    const Ref self{this};
    const std::uint32_t play = playCount_;
    Notify(OnPlayOver);
    // A looping player goes on, so its picture and status stay as they are, though `OnPlayOver`
    // has been raised.
    if (!self || play != playCount_ || videoPlayerCom_->isLooping) return;
    ClearPicture();
    ChangeStatus(Status::Completed);
}

void PlayVideo::OnPlayerError() {
    const Ref self{this};
    const std::uint32_t play = playCount_;
    Notify(OnPlayError);
    // An error that halts playback ends the play as a stop, with `OnStopPlay` and then
    // `Completed`. During loading `Stop` does nothing, and `LoadUrl` reports the failure itself.
    if (self && play == playCount_ && !videoPlayerCom_->IsPlaying()) Stop();
}

}  // namespace Framework
