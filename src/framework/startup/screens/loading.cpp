#include "framework/startup/screens/loading.h"

#include "engine/async/main_loop.h"
#include "engine/base/application.h"
#include "engine/content/packages.h"
#include "engine/scene/scene_object.h"
#include "framework/core/logs/log.h"
#include "framework/core/utils/global_config.h"
#include "framework/startup/platform/runtime_info.h"
#include "framework/startup/sdk/sdk_proxy.h"

using namespace Engine;
using namespace Config;

namespace Framework {
namespace {

template <class Content>
using ByChannel = std::map<int, Content>;
using Paths = std::vector<std::string>;

constexpr char kCharacter[] = "Assets/DynamicRes/Inner/Prefabs/Spine/vemrakkaitou.prefab";
constexpr Color kTransparent{1, 1, 1, 0};

const ByChannel<Paths> kVideos = {{0, {"Video/EntryLoading/entry.mp4", "Video/EntryLoading/loop.mp4"}}};
const ByChannel<std::string> kSplashes = {{0, "Splash.prefab"}};
const ByChannel<std::string> kLoginBackgrounds = {{601, "Login301.prefab"}};
const ByChannel<Paths> kCharacters = {{0, {kCharacter}}, {10000, {kCharacter}}, {20000, {kCharacter}}};

template <class Content>
const Content& ForChannel(const ByChannel<Content>& table, int cid, int csid) {
    for (const int key : {csid, cid, 0}) {
        if (table.contains(key)) return table.at(key);
    }
    throw KeyNotFoundError(Format("There is no such content for the channel {0}/{1}", cid, csid));
}

Paths EntryVideos() {
    const ChannelVersion& channel = RuntimeInfo::RequireChannelVersion();
    return Loading::GetVideoUrls(channel.CId, channel.CSonId);
}

Task<std::shared_ptr<VideoClip>> LoadVideo(std::string relativePath) {
    const std::string path = Format("{0}/{1}", GlobalConfig::DynamicResPrePath, relativePath);
    const AssetHandle handle = Packages::Default()->LoadAssetAsync<VideoClip>(path, 0);
    co_await handle.Completion();
    if (!handle.Asset<VideoClip>()) Log::Startup().E("LoadVideo Fail, File Not Exists, Path: {0}", path);
    co_return handle.Asset<VideoClip>();
}

}  // namespace

KAVEL_REGISTER(Loading)

Paths Loading::GetVideoUrls(int cid, int csid) { return ForChannel(kVideos, cid, csid); }
Paths Loading::GetSpineUrls(int cid, int csid) { return ForChannel(kCharacters, cid, csid); }

std::string Loading::GetSplashPath(int cid, int csid) {
    return Format("{0}/{1}", GlobalConfig::InnerSplashContentObjectsPath, ForChannel(kSplashes, cid, csid));
}

std::string Loading::GetLoadingBgPath(int cid, int csid) {
    return Format("{0}/{1}", GlobalConfig::InnerUIContentObjectsPath, ForChannel(kLoginBackgrounds, cid, csid));
}

void Loading::OnCreate() {
    playVideo_ = Owner().AddComponent<PlayVideo>();
    playVideo_->rawImage = rawImage;
    playVideo_->isFreeAlphaZero = true;
    playVideo_->OnPlayError = [surface = rawImage] { surface->SetColor(kTransparent); };
    rawImage->SetColor(kTransparent);
    bg->SetNativeSize();
}

Task<> Loading::ReadyShowEntryAni(int startIndex) {
    const Ref self{this};
    Log::Startup().I("Loading.LoadVideos");
    SdkProxy::TrackEvent(SdkProxy::EvtInitVideo);
    if (startIndex < 0) throw IndexError("There is no video before the first");
    const Paths paths = EntryVideos();
    for (std::size_t i = startIndex; i < paths.size() && self; ++i) {
        if (videoClips_.contains(paths[i])) continue;
        const auto clip = co_await LoadVideo(paths[i]);
        if (self && clip) videoClips_[paths[i]] = clip;
    }
}

void Loading::ShowEntryAni(int startIndex) {
    Log::Startup().I("Loading.ShowEntryAni");
    SdkProxy::TrackEvent(SdkProxy::EvtShowVideo);
    Owner().SetActive(true);
    const auto playNext = [self = Ref(this), startIndex] { self->PlayVideoClip(startIndex + 1, nullptr, true); };
    PlayVideoClip(startIndex, playNext, startIndex > 0);
}

void Loading::PlayVideoClip(int index, std::function<void()> onPlayOver, bool loop) {
    const Paths paths = EntryVideos();
    if (index < 0 || index >= std::ssize(paths) || !videoClips_.contains(paths[index])) return;
    Log::Startup().I("Loading.PlayVideoClip {0}", index);
    playVideo_->OnPlayOver = std::move(onPlayOver);
    playVideo_->isLoop = loop;
    playVideo_->Play(videoClips_[paths[index]], 1.0f);
}

Task<> Loading::ShowAutoPatchAsync() {
    const Ref self{this};
    hasHide_ = false;
    if (RuntimeInfo::ChannelVersion() && RuntimeInfo::ChannelVersion()->inReview) co_return;
    UpdateVersionText();
    co_await Delay(1, Clock::Real);
    if (self && !hasHide_) bottom->SetActive(true);
}

void Loading::HideAutoPatch() {
    bottom->SetActive(false);
    hasHide_ = true;
}

void Loading::UpdateVersionText() {
    const auto package = Packages::Find(GlobalConfig::MainPackageName);
    if (!package) return;
    const std::string content = package->Version();
    version->SetText(Format(content.empty() ? "v{0}" : "v{0}({1})", Application::Host().version, content));
}

}  // namespace Framework
