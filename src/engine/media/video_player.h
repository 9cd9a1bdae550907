#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/graphics/texture.h"
#include "engine/media/video_clip.h"
#include "engine/scene/component.h"

namespace Engine {

class VideoFeed;

/// Plays the pictures of a video into a texture, in unscaled time. Its clock starts with the first picture, and waits
/// whenever the decoder's thread is behind. Disabling it stops the video.
class VideoPlayer : public Component {
public:
    enum class Source { Clip, Url };

    VideoPlayer();
    ~VideoPlayer() override;

    // These three are read when the video is prepared.
    Source source = Source::Clip;
    std::shared_ptr<VideoClip> clip;
    std::string url;  ///< A path, or a "file", "http" or "https" URL.

    bool playOnAwake = true;  ///< Plays whenever it is enabled, if it has a video.
    bool isLooping = false;
    float playbackSpeed = 1;
    /// Takes the pictures when it has the video's size; otherwise the player makes a texture of its own.
    std::shared_ptr<Texture> targetTexture;

    KAVEL_FIELDS(VideoPlayer, source, clip, url, playOnAwake, isLooping, playbackSpeed)

    /// Opens the video and decodes its first picture, in the background, unless that video is open already.
    void Prepare();
    /// Prepares if need be; goes on after `Pause`, and starts over after the end. While the component is not active the
    /// video waits.
    void Play();
    void Pause() { wanted_ = false; }
    /// Closes the video. The texture keeps its last picture.
    void Stop();

    bool IsPrepared() const { return prepared_; }
    bool IsPlaying() const { return prepared_ && wanted_; }
    /// Seconds into the video.
    double Time() const { return time_; }
    /// Where the pictures go; null until the video is prepared.
    const std::shared_ptr<Texture>& OutputTexture() const { return output_; }

    /// Raised when the last picture has been shown for its time, also at each loop.
    Event<>& EndReached() { return endReached_; }
    /// Raised with a message that names the video, once the player has stopped. Without listeners it is logged.
    Event<const std::string&>& ErrorReceived() { return errorReceived_; }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    VideoSource WantedSource() const;
    void Advance();
    void Show(const VideoFrame& frame);
    void ReachEnd(double length);
    void Fail(const std::string& message);

    std::unique_ptr<VideoFeed> feed_;
    VideoSource open_;
    VideoFrame shown_;
    std::shared_ptr<Texture> output_;
    double time_ = 0;
    bool prepared_ = false;
    bool wanted_ = false;
    Event<> endReached_;
    Event<const std::string&> errorReceived_;
    ScopedSubscription step_;
};

KAVEL_ENUM(VideoPlayer::Source, Clip, Url)

}  // namespace Engine
