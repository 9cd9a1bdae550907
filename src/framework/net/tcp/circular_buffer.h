#pragma once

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

    std::int64_t Length() const;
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
    Chunk& First();
    Chunk& Last();

    /// The oldest bytes that lie together, and the call that drops some of them.
    Engine::ByteView Readable();
    void Consume(std::size_t count);
    /// The room in the newest chunk, which is never none, and the call that keeps what was put there.
    std::span<std::uint8_t> Writable();
    void Commit(std::size_t count) { SetLastIndex(lastIndex_ + count); }

    void Write(Engine::ByteView bytes, std::size_t offset, std::size_t count);
    /// From the stream's position to its end.
    void Write(Engine::MemoryStream& stream);
    /// Reads at most `count` bytes, and returns how many.
    std::size_t Read(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t count);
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
    void EnsureChunk();

    std::list<Chunk> bufferQueue_;
    std::list<Chunk> bufferCache_;
    std::size_t firstIndex_ = 0;
    std::size_t lastIndex_ = 0;
};

}  // namespace NetMessage::TCP
