#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/media/decoder.h"

namespace Engine {

/// Decodes a video on a thread of its own, a few frames ahead of the main thread, which takes them in order. After
/// the last frame it goes on with the first, so that a loop has no gap. Its memory is those few frames.
class VideoFeed {
public:
    struct Entry {
        VideoFrame frame;
        bool endOfVideo = false;  ///< Stands after the last frame, in place of one: `frame.time` is the video's length.
    };

    explicit VideoFeed(VideoSource source);
    /// Gives up any wait for the source, and joins the thread.
    ~VideoFeed();

    /// The oldest entry, good until `Pop`; null while none is ready.
    Entry* Front();
    void Pop();
    /// Known once there has been an entry.
    Vector2Int Size() const { return size_; }
    /// Why no more entries will come; none before those that were decoded have been taken.
    std::optional<std::string> Failure();

private:
    void DecodeOnce(const VideoSource& source);
    Entry* WaitForRoom();

    std::mutex mutex_;
    std::condition_variable roomMade_;
    std::array<Entry, 6> ring_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    Vector2Int size_{0};
    std::optional<std::string> failure_;
    std::atomic<bool> abandoned_ = false;
    std::thread thread_;
};

}  // namespace Engine
