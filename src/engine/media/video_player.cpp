#include "engine/media/video_player.h"

#include <algorithm>

#include "engine/async/time.h"
#include "engine/base/console.h"
#include "engine/media/video_feed.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

constexpr double kTolerance = 1e-6;
constexpr float kMaxSpeed = 16;

bool Fits(const std::shared_ptr<Texture>& texture, Vector2Int size) {
    return texture && texture->Format() == PixelFormat::Rgba && Vector2Int(texture->Width(), texture->Height()) == size;
}

}  // namespace

KAVEL_REGISTER(VideoPlayer)

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

VideoSource VideoPlayer::WantedSource() const {
    if (source == Source::Url) return {url};
    return clip ? clip->Source() : VideoSource();
}

void VideoPlayer::Prepare() {
    VideoSource wanted = WantedSource();
    if (feed_ && wanted.name == open_.name && wanted.bytes == open_.bytes) return;
    Stop();
    open_ = std::move(wanted);
    feed_ = std::make_unique<VideoFeed>(open_);
    step_ = Frame::AddSystem(Frame::Phase::Operations, [this] { Advance(); });
}

void VideoPlayer::Play() {
    Prepare();
    wanted_ = true;
}

void VideoPlayer::Stop() {
    step_.Unsubscribe();
    feed_.reset();
    open_ = {};
    shown_ = {};
    output_.reset();
    time_ = 0;
    prepared_ = wanted_ = false;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && !WantedSource().name.empty()) Play();
}

void VideoPlayer::Advance() {
    if (!IsActiveAndEnabled() || (prepared_ && !wanted_)) return;
    if (const auto failure = feed_->Failure()) return Fail(*failure);
    if (prepared_) time_ += Time::Delta(Clock::Unscaled) * Clamp(playbackSpeed, 0.f, kMaxSpeed);

    // Of several pictures that are due only the last is shown.
    bool fresh = false;
    VideoFeed::Entry* entry = nullptr;
    const auto isDue = [&] { return entry != nullptr && entry->frame.time <= time_ + kTolerance; };
    while (entry = feed_->Front(), isDue() && !entry->endOfVideo) {
        std::swap(shown_, entry->frame);
        feed_->Pop();
        fresh = prepared_ = true;
    }
    if (fresh) Show(shown_);
    if (isDue()) return ReachEnd(entry->frame.time);
    if (entry == nullptr) time_ = std::min(time_, shown_.time + shown_.duration);
}

void VideoPlayer::Show(const VideoFrame& frame) {
    const Vector2Int size = feed_->Size();
    if (Fits(targetTexture, size)) {
        output_ = targetTexture;
    } else if (!output_) {
        output_ = std::make_shared<Texture>(size.x, size.y);
    }
    output_->Write({reinterpret_cast<const std::uint8_t*>(frame.pixels.data()), frame.pixels.size() * sizeof(Color32)});
}

void VideoPlayer::ReachEnd(double length) {
    feed_->Pop();
    wanted_ = isLooping;
    time_ = isLooping ? std::max(time_ - length, 0.0) : 0;
    shown_.time = 0;
    endReached_.Raise();
}

void VideoPlayer::Fail(const std::string& message) {
    Stop();
    if (!errorReceived_.HasListeners()) Console::Error(message);
    errorReceived_.Raise(message);
}

}  // namespace Engine
