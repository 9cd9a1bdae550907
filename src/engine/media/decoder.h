#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

namespace Engine {

/// Sound as the mixer takes it: left and right in turn, each from -1 to 1.
struct Samples {
    static constexpr int kChannels = 2;

    int rate = 48000;
    std::vector<float> values;

    std::size_t FrameCount() const { return values.size() / kChannels; }
};

/// Where a video's bytes are.
struct VideoSource {
    std::string name;                    ///< For errors. Without `bytes`, the file path or the URL to read.
    std::shared_ptr<const Bytes> bytes;  ///< The whole encoded file.
};

struct VideoFrame {
    double time = 0;  ///< In seconds from the start of the video.
    double duration = 0;
    std::vector<Color32> pixels;  ///< Rows from the top down.
};

/// One open video, used by one thread at a time. Failures are `ContentError`s that name the source.
class VideoReader {
public:
    virtual ~VideoReader() = default;

    /// The size of every frame.
    virtual Vector2Int Size() const = 0;
    /// Decodes the next frame into `frame`, reusing its memory. False at the end.
    virtual bool Read(VideoFrame& frame) = 0;
};

/// The host's decoders. Any thread may call them. Whatever the bytes say, they read nothing but what they were given.
class MediaDecoder {
public:
    virtual ~MediaDecoder() = default;

    /// Throws a `ContentError` that starts with `name`.
    virtual Samples DecodeSound(const std::string& name, ByteView bytes) const = 0;
    /// Setting `abandoned`, which outlives the reader, ends any wait for the source with a failure.
    virtual std::unique_ptr<VideoReader> OpenVideo(const VideoSource& source,
                                                   const std::atomic<bool>& abandoned) const = 0;

    /// The host calls this once, before anything is loaded. The decoder lives as long as the process.
    static void Install(const MediaDecoder& decoder);
    /// Throws a `ContentError` that starts with `name` when the host has none.
    static const MediaDecoder& For(const std::string& name);
};

}  // namespace Engine
