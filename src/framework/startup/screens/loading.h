#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls/slider.h"
#include "engine/ui/visuals/image.h"
#include "engine/ui/visuals/raw_image.h"
#include "engine/ui/visuals/text.h"
#include "framework/startup/video/play_video.h"

namespace Framework {

/// The loading screen. The start-up shows it and moves its progress; then the game logic takes it over, with its entry
/// videos and its update bar. Main thread only.
class Loading : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> progress;
    Engine::Ref<Engine::Text> message, progressTip, version;
    Engine::Ref<Engine::SceneObject> bottom;  ///< The update bar.
    Engine::Ref<Engine::RawImage> rawImage;   ///< Shows the entry videos.
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> spineUI;  ///< Holds the character animations.

    KAVEL_FIELDS(Loading, progress, message, progressTip, version, bottom, rawImage, bg, spineUI)

    /// The content of a sub-channel, or else of its channel, or else the default. Without even that they throw
    /// `KeyNotFoundError`.
    static std::vector<std::string> GetVideoUrls(int cid, int csid);
    static std::string GetSplashPath(int cid, int csid);
    static std::string GetLoadingBgPath(int cid, int csid);
    static std::vector<std::string> GetSpineUrls(int cid, int csid);

    /// Loads the entry videos from that one on. One that can't be loaded is logged and skipped.
    Engine::Task<> ReadyShowEntryAni(int startIndex);
    /// Plays the first video once and then the second for ever; a later one it loops at once.
    void ShowEntryAni(int startIndex);

    /// Shows the update bar after a second, unless it is hidden meanwhile or the channel is in review.
    void ShowAutoPatch() { ShowAutoPatchAsync().Forget(); }
    void HideAutoPatch();

private:
    void OnCreate() override;

    Engine::Task<> ShowAutoPatchAsync();
    void UpdateVersionText();
    void PlayVideoClip(int index, std::function<void()> onPlayOver, bool loop);

    Engine::Ref<PlayVideo> playVideo_;
    std::map<std::string, std::shared_ptr<Engine::VideoClip>> videoClips_;
    bool hasHide_ = false;
};

}  // namespace Framework
