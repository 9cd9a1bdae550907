#pragma once

#include <algorithm>
#include <array>
#include <list>
#include <span>

#include "engine/async/task.h"
#include "engine/net/memory_stream.h"

namespace NetMessage::TCP {

/// A queue of bytes in chunks that are reused, never freed. Sockets read and write the chunks in place.
class CircularBuffer {
public:
    static constexpr std::size_t ChunkSize = 8192;
    using Chunk = std::array<std::uint8_t, ChunkSize>;

    /// Kept for callers; the buffer does not use it.
    std::int64_t Position = 0;

    CircularBuffer() { AddLast(); }

    std::int64_t Length() const {
        if (bufferQueue_.empty()) return 0;
        const auto length = static_cast<std::int64_t>((bufferQueue_.size() - 1) * ChunkSize + lastIndex_ - firstIndex_);
        if (length < 0) ReportNegativeLength();
        return length;
    }
    /// The read offset in the oldest chunk.
    std::size_t FirstIndex() const { return firstIndex_; }
    void SetFirstIndex(std::size_t index);
    /// The write offset in the newest chunk.
    std::size_t LastIndex() const { return lastIndex_; }
    void SetLastIndex(std::size_t index);

    /// These two leave the offsets to the caller.
    void AddLast();
    void RemoveFirst();
    /// The oldest and the newest chunk; one is added when there is none.
    Chunk& First() {
        EnsureChunk();
        return bufferQueue_.front();
    }
    Chunk& Last() {
        EnsureChunk();
        return bufferQueue_.back();
    }

    /// The oldest bytes that lie together, and the call that drops some of them, from as many chunks as they fill.
    Engine::ByteView Readable() {
        const Engine::ByteView chunk = First();
        const std::size_t end = bufferQueue_.size() == 1 ? std::max(lastIndex_, firstIndex_) : ChunkSize;
        return chunk.subspan(firstIndex_, end - firstIndex_);
    }
    void Consume(std::size_t count) {
        const std::size_t end = std::min(bufferQueue_.size() == 1 ? lastIndex_ : ChunkSize, ChunkSize - 1);
        if (!bufferQueue_.empty() && count <= end - std::min(end, firstIndex_)) {
            firstIndex_ += count;
        } else {
            ConsumeAcrossChunks(count);
        }
    }
    /// `Consume` for at most as many bytes as `Readable` gave.
    void ConsumeReadable(std::size_t count) {
        if (firstIndex_ + count < ChunkSize) {
            firstIndex_ += count;
        } else {
            ConsumeAcrossChunks(count);
        }
    }
    /// The oldest bytes, a piece for each chunk, as far as `pieces` goes. Returns the number of pieces filled.
    std::size_t Readable(std::span<Engine::ByteView> pieces);
    /// The room in the newest chunk, which is never none, and the call that keeps what was put there.
    std::span<std::uint8_t> Writable() {
        if (bufferQueue_.empty() || lastIndex_ == ChunkSize) return AddWritableChunk();
        return std::span(bufferQueue_.back()).subspan(lastIndex_);
    }
    void Commit(std::size_t count) {
        if (count <= ChunkSize - lastIndex_) {
            lastIndex_ += count;
        } else {
            CommitAcrossChunks(count);
        }
    }
    /// The room in the newest chunk, then whole spare chunks, as far as `pieces` goes: a receive can fill them all in
    /// one call, and `Commit` adds the spare chunks that it filled. Returns the number of pieces filled.
    std::size_t Writable(std::span<std::span<std::uint8_t>> pieces);

    void Write(Engine::ByteView bytes, std::size_t offset, std::size_t count);
    /// From the stream's position to its end.
    void Write(Engine::MemoryStream& stream);
    /// Reads at most `count` bytes, and returns how many.
    std::size_t Read(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t count) {
        if (const Engine::ByteView oldest = Readable();
            count < oldest.size() && offset <= bytes.size() && count <= bytes.size() - offset) {
            std::copy_n(oldest.data(), count, bytes.data() + offset);
            firstIndex_ += count;  // Short of the chunk's end, so the chunk stays.
            return count;
        }
        return ReadAcrossChunks(bytes, offset, count);
    }
    /// Throws when fewer are buffered.
    void Read(Engine::MemoryStream& stream, std::size_t count);

    /// Single steps that move what one chunk has, or has room for. A memory stream never makes them wait.
    Engine::Task<> ReadAsync(Engine::MemoryStream& stream);
    Engine::Task<std::size_t> WriteAsync(Engine::MemoryStream& stream);

    bool CanRead() const { return true; }
    bool CanWrite() const { return true; }
    bool CanSeek() const { return false; }
    /// These throw `NotSupportedError`.
    void Flush();
    void Seek(std::int64_t position);
    void SetLength(std::int64_t length);

private:
    void EnsureChunk() {
        if (bufferQueue_.empty()) AddFirstChunk();
    }
    void AddFirstChunk();
    std::span<std::uint8_t> AddWritableChunk();
    std::size_t ReadAcrossChunks(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t count);
    void ConsumeAcrossChunks(std::size_t count);
    void CommitAcrossChunks(std::size_t count);
    void ReportNegativeLength() const;

    std::list<Chunk> bufferQueue_;
    std::list<Chunk> bufferCache_;
    std::size_t firstIndex_ = 0;
    std::size_t lastIndex_ = 0;
};

}  // namespace NetMessage::TCP
