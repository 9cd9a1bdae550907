#pragma once

#include <algorithm>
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
    void SetPosition(std::size_t position) {
        if (position > kMaxSize) RefuseSize(position);
        position_ = position;
    }
    std::size_t Length() const { return length_; }
    /// Leaves the buffer's bytes as they are, so they may be written first. Pulls the position back into the stream.
    void SetLength(std::size_t length) {
        if (length > buffer_.size()) Reserve(length);
        length_ = length;
        position_ = std::min(position_, length);
    }

    /// The whole capacity, whatever the length. This and the views below are good until the stream grows.
    std::span<std::uint8_t> Buffer() { return buffer_; }
    /// From the start to the length.
    ByteView View() const { return {buffer_.data(), length_}; }
    /// From the position to the length.
    ByteView Remaining() const { return position_ < length_ ? View().subspan(position_) : ByteView(); }

    /// Moves on by `count` bytes, growing as needed, and returns them for the caller to fill.
    std::span<std::uint8_t> Claim(std::size_t count) {
        if (count > kMaxSize) RefuseSize(count);
        if (position_ + count > buffer_.size()) Reserve(position_ + count);
        const auto claimed = Buffer().subspan(position_, count);
        position_ += count;
        length_ = std::max(length_, position_);
        return claimed;
    }
    void Write(ByteView bytes);
    /// Returns how many bytes there were to read.
    std::size_t Read(std::span<std::uint8_t> bytes);

private:
    friend class StreamPool;
    static constexpr std::size_t kMaxSize = 128 << 20;

    void Reserve(std::size_t size);
    [[noreturn]] void RefuseSize(std::size_t size) const;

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
    /// Growing beyond it throws `OverflowError`.
    static constexpr std::size_t kMaxBufferSize = MemoryStream::kMaxSize;

    /// An empty stream with room for at least `requiredSize` bytes. The tag names it in errors.
    std::shared_ptr<MemoryStream> GetStream(std::string tag, std::size_t requiredSize);

private:
    std::shared_ptr<std::vector<Bytes>> spare_ = std::make_shared<std::vector<Bytes>>();
};

}  // namespace Engine
