/*
 * Decodes a video over and over on its own thread into a ring of entries, which the user takes
 * with `Front` and `Pop`. The thread writes only the slot behind the counted ones and works on it
 * without the lock; counting it afterwards hands it over. An entry from `Front` therefore stays
 * untouched until `Pop`.
 */
#include "engine/media/video_feed.h"

#include "engine/base/errors.h"

namespace Engine {

VideoFeed::VideoFeed(VideoSource source) {
    thread_ = std::thread([this, source = std::move(source)] {
        try {
            // Opened anew for each pass, as not every web server lets a reader go back.
            while (!abandoned_) DecodeOnce(source);
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex_);
            failure_ = error.what();
        }
    });
}

VideoFeed::~VideoFeed() {
    {
        const std::scoped_lock lock(mutex_);
        // Set under the lock, or the thread could test the condition, miss the change and then
        // sleep through the notification.
        abandoned_ = true;
    }
    roomMade_.notify_one();
    thread_.join();
}

VideoFeed::Entry* VideoFeed::Front() {
    const std::scoped_lock lock(mutex_);
    return count_ != 0 ? &ring_[first_] : nullptr;
}

void VideoFeed::Pop() {
    {
        const std::scoped_lock lock(mutex_);
        first_ = (first_ + 1) % ring_.size();
        --count_;
    }
    roomMade_.notify_one();
}

std::optional<std::string> VideoFeed::Failure() {
    const std::scoped_lock lock(mutex_);
    // Held back until the decoded entries have been taken, so that they are still shown.
    return count_ == 0 ? failure_ : std::nullopt;
}

void VideoFeed::DecodeOnce(const VideoSource& source) {
    const auto reader = MediaDecoder::For(source.name).OpenVideo(source, abandoned_);
    if (size_ == Vector2Int(0)) size_ = reader->Size();
    if (size_ != reader->Size()) throw ContentError(source.name + ": The video changed while it was played");

    std::optional<double> length;
    while (Entry* entry = WaitForRoom()) {
        const bool ended = entry->endOfVideo = !reader->Read(entry->frame);
        if (!ended) length = entry->frame.time + entry->frame.duration;
        if (!length) throw ContentError(source.name + ": The video has no frames");
        // The closing entry carries the time at which the last frame ends: one at 9.5 that lasts
        // 0.5 gives 10.
        if (ended) entry->frame.time = *length;

        const std::scoped_lock lock(mutex_);
        ++count_;
        if (ended) return;
    }
}

VideoFeed::Entry* VideoFeed::WaitForRoom() {
    std::unique_lock lock(mutex_);
    roomMade_.wait(lock, [this] { return abandoned_ || count_ < ring_.size(); });
    // In a ring of 4, first 3 and count 2 give slot 1. A `Pop` in the meantime changes both by one
    // and leaves the slot the same.
    return abandoned_ ? nullptr : &ring_[(first_ + count_) % ring_.size()];
}

}  // namespace Engine
