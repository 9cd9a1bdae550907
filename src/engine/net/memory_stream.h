#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/bytes.h"

namespace Engine {

/// A growable run of bytes with a position. Its buffer comes from a `StreamPool`, and goes back there when the stream
/// outgrows it or is destroyed. One thread.
class MemoryStream {
public:
    /// An empty stream with a pool of its own.
    MemoryStream() = default;
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    ~MemoryStream();

    std::size_t Position() const { return position_; }
    /// May lie beyond the length: the next write then extends the stream to there.
    void SetPosition(std::size_t position);
    std::size_t Length() const { return length_; }
    /// Leaves the buffer's bytes as they are, so they may be written first. Pulls the position back into the stream.
    void SetLength(std::size_t length);

    /// The whole capacity, whatever the length. This and the views below are good until the stream grows.
    std::span<std::uint8_t> Buffer() { return buffer_; }
    /// From the start to the length.
    ByteView View() const { return {buffer_.data(), length_}; }
    /// From the position to the length.
    ByteView Remaining() const { return position_ < length_ ? View().subspan(position_) : ByteView(); }

    /// Moves on by `count` bytes, growing as needed, and returns them for the caller to fill.
    std::span<std::uint8_t> Claim(std::size_t count);
    void Write(ByteView bytes);
    /// Returns how many bytes there were to read.
    std::size_t Read(std::span<std::uint8_t> bytes);

private:
    friend class StreamPool;

    void Reserve(std::size_t size);

    std::shared_ptr<std::vector<Bytes>> spare_;
    std::string tag_;
    Bytes buffer_;
    std::size_t position_ = 0;
    std::size_t length_ = 0;
};

/// Keeps the buffers of finished streams for the next ones. Streams may outlive it. One thread.
class StreamPool {
public:
    static constexpr std::size_t kBlockSize = 131'072;
    static constexpr std::size_t kLargeBufferMultiple = 1 << 20;
    static constexpr std::size_t kMaxBufferSize = 128 << 20;  ///< Growing beyond it throws `OverflowError`.

    /// An empty stream with room for at least `requiredSize` bytes. The tag names it in errors.
    std::shared_ptr<MemoryStream> GetStream(std::string tag, std::size_t requiredSize);

private:
    std::shared_ptr<std::vector<Bytes>> spare_ = std::make_shared<std::vector<Bytes>>();
};

}  // namespace Engine
