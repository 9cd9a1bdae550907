#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace Desktop {

/// The one sound or video stream of a media file, decoded frame by frame by FFmpeg. Only a few containers and codecs
/// are let in, and none of them may open another file. Failures are `ContentError`s that start with the file's name.
class MediaFile {
public:
    enum class Kind { Sound, Video };

    /// Reads `bytes`, which outlive this object.
    MediaFile(std::string name, Kind kind, Engine::ByteView bytes);
    /// Reads a path, or a "file", "http" or "https" URL, until `abandoned` is set.
    MediaFile(std::string location, Kind kind, const std::atomic<bool>& abandoned);
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    const AVStream& Stream() const { return *stream_; }
    /// Good until the next call; null at the end.
    const AVFrame* NextFrame();

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails when `result` is one of FFmpeg's error codes.
    int Check(int result, std::string_view action) const;

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    static int ReadMemory(void* self, std::uint8_t* buffer, int size);
    static std::int64_t SeekMemory(void* self, std::int64_t offset, int whence);

    void OpenContainer(Kind kind);
    void OpenCodec(Kind kind);
    void SendNextPacket();

    std::string name_;
    Engine::ByteView bytes_;
    std::size_t offset_ = 0;
    Owned<AVIOContext> input_{nullptr, nullptr};
    Owned<AVFormatContext> container_{nullptr, nullptr};
    Owned<AVCodecContext> codec_{nullptr, nullptr};
    Owned<AVPacket> packet_{nullptr, nullptr};
    Owned<AVFrame> frame_{nullptr, nullptr};
    AVStream* stream_ = nullptr;
    std::int64_t packetsRead_ = 0;
};

}  // namespace Desktop
