#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/content/asset_handle.h"
#include "engine/graphics/render_texture.h"
#include "engine/media/video_player.h"
#include "engine/ui/visuals/raw_image.h"

namespace Framework {

/// Plays a video into a raw image: a clip of the default package, a URL, or a clip that is handed in. Clips that it has
/// loaded stay until it is destroyed. Main thread only.
class PlayVideo : public Engine::Component {
public:
    enum class Status : std::int32_t { None, LoadClip, Completed, LoadError, Playing, Pause };
    /// Optional. One may replace itself, play another video or destroy the component while it runs.
    using Callback = std::function<void()>;

    bool isStreamingAsset = false;  ///< `url` is a URL or a file's path, not a place in the package.
    std::string url;                ///< In the package: below "Assets/DynamicRes/".
    bool isLoop = false;
    bool isFreeAlphaZero = false;  ///< The image is transparent unless a video is playing or paused.
    Engine::Ref<Engine::RawImage> rawImage;

    Callback OnCompleted;  ///< When loading is over, and again when playback is.
    Callback OnLoadError;
    Callback OnStartPlay;
    Callback OnPausePlay;
    Callback OnStopPlay;
    Callback OnPlayOver;  ///< At the end of the video, also at each loop.
    Callback OnPlayError;
    Engine::Color _hideColor{1, 1, 1, 0};  ///< The image's colour with `isFreeAlphaZero` while nothing plays.
    Engine::Color _showColor{1, 1, 1, 1};  ///< Its colour while a video plays or is paused.

    KAVEL_FIELDS(PlayVideo, isStreamingAsset, url, isLoop, isFreeAlphaZero, rawImage, _hideColor, _showColor)

    /// Loads and plays `url`. After an earlier play that has not been stopped, even one that has reached its end, it
    /// takes `isForceReplay`.
    void Play(bool isForceReplay, float speed);
    /// Plays at once. No clip: nothing happens.
    void Play(std::shared_ptr<Engine::VideoClip> videoClip, float speed);
    void Stop();
    void Pause();
    void Resume();
    void ChangeGameSpeed(float gameSpeed);

    Status GetStatus() const { return status_; }

private:
    void OnDestroy() override;

    void ChangeStatus(Status status, bool forced = false);
    Engine::VideoPlayer& EnsurePlayer();
    Engine::Task<> LoadUrl();
    Engine::Task<> LoadClip();
    Engine::Task<std::shared_ptr<Engine::VideoClip>> FetchClip(std::string key);
    void FailLoad();
    void SetClip(std::shared_ptr<Engine::VideoClip> clip, int depthBits, Engine::RenderTextureFormat format);
    void StartPlayer(std::shared_ptr<Engine::Texture> shown);
    void ClearPicture();
    void OnEndReached();
    void OnPlayerError();

    Engine::Ref<Engine::VideoPlayer> videoPlayerCom_;
    std::shared_ptr<Engine::RenderTexture> renderTexture_;
    std::map<std::string, Engine::AssetHandle> loadAssets_;  ///< By `url`; each holds a clip.
    Status status_ = Status::None;
    bool isPlay_ = false;
    float gameSpeed_ = 0;
    std::uint32_t playCount_ = 0;  ///< Tells whether a callback has begun another video.
};

}  // namespace Framework
