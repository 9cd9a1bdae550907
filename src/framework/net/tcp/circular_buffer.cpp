#include "framework/net/tcp/circular_buffer.h"

#include <algorithm>

#include "engine/base/format.h"
#include "framework/core/logs/log.h"

using namespace Engine;
using namespace Framework;

namespace NetMessage::TCP {
namespace {

std::size_t CheckedIndex(std::size_t index) {
    if (index > CircularBuffer::ChunkSize) throw IndexError(Format("The offset {0} lies outside a chunk", index));
    return index;
}

bool Fits(std::size_t size, std::size_t offset, std::size_t count) { return offset <= size && count <= size - offset; }

}  // namespace

std::int64_t CircularBuffer::Length() const {
    if (bufferQueue_.empty()) return 0;
    const auto length = static_cast<std::int64_t>((bufferQueue_.size() - 1) * ChunkSize + lastIndex_ - firstIndex_);
    if (length < 0) {
        Log::System().E("CircularBuffer count < 0: {0}, {1}, {2}", bufferQueue_.size(), lastIndex_, firstIndex_);
    }
    return length;
}

void CircularBuffer::SetFirstIndex(std::size_t index) { firstIndex_ = CheckedIndex(index); }
void CircularBuffer::SetLastIndex(std::size_t index) { lastIndex_ = CheckedIndex(index); }

void CircularBuffer::AddLast() {
    if (bufferCache_.empty()) bufferCache_.emplace_back();
    bufferQueue_.splice(bufferQueue_.end(), bufferCache_, bufferCache_.begin());
}

void CircularBuffer::RemoveFirst() {
    if (bufferQueue_.empty()) throw InvalidOperationError("The buffer has no chunk to remove");
    bufferCache_.splice(bufferCache_.begin(), bufferQueue_, bufferQueue_.begin());
}

void CircularBuffer::EnsureChunk() {
    if (!bufferQueue_.empty()) return;
    AddLast();
    firstIndex_ = lastIndex_ = 0;
}

CircularBuffer::Chunk& CircularBuffer::First() {
    EnsureChunk();
    return bufferQueue_.front();
}

CircularBuffer::Chunk& CircularBuffer::Last() {
    EnsureChunk();
    return bufferQueue_.back();
}

ByteView CircularBuffer::Readable() {
    const ByteView chunk = First();
    const std::size_t end = bufferQueue_.size() == 1 ? std::max(lastIndex_, firstIndex_) : ChunkSize;
    return chunk.subspan(firstIndex_, end - firstIndex_);
}

void CircularBuffer::Consume(std::size_t count) {
    SetFirstIndex(firstIndex_ + count);
    if (firstIndex_ < ChunkSize) return;
    firstIndex_ = 0;
    RemoveFirst();
}

std::span<std::uint8_t> CircularBuffer::Writable() {
    EnsureChunk();
    if (lastIndex_ == ChunkSize) {
        AddLast();
        lastIndex_ = 0;
    }
    return std::span(bufferQueue_.back()).subspan(lastIndex_);
}

void CircularBuffer::Write(ByteView bytes, std::size_t offset, std::size_t count) {
    if (!Fits(bytes.size(), offset, count)) throw IndexError("The range to write lies outside the bytes");
    for (bytes = bytes.subspan(offset, count); !bytes.empty();) {
        const auto room = Writable();
        const std::size_t step = std::min(room.size(), bytes.size());
        std::copy_n(bytes.data(), step, room.data());
        Commit(step);
        bytes = bytes.subspan(step);
    }
}

void CircularBuffer::Write(MemoryStream& stream) {
    while (!stream.Remaining().empty()) Commit(stream.Read(Writable()));
}

std::size_t CircularBuffer::Read(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t count) {
    if (!Fits(bytes.size(), offset, count)) {
        throw ArgumentError(
            Format("bufferList length < coutn, buffer length: {0} {1} {2}", bytes.size(), offset, count));
    }
    std::size_t done = 0;
    while (done < count && Length() > 0) {
        const ByteView oldest = Readable();
        const std::size_t step = std::min(oldest.size(), count - done);
        std::copy_n(oldest.data(), step, bytes.data() + offset + done);
        Consume(step);
        done += step;
    }
    return done;
}

void CircularBuffer::Read(MemoryStream& stream, std::size_t count) {
    if (const std::int64_t length = Length(); std::cmp_less(length, count)) {
        throw ArgumentError(Format("bufferList length < count, {0} {1}", length, count));
    }
    Read(stream.Claim(count), 0, count);
}

Task<> CircularBuffer::ReadAsync(MemoryStream& stream) {
    Read(stream, Readable().size());
    return CompletedTask();
}

Task<std::size_t> CircularBuffer::WriteAsync(MemoryStream& stream) {
    const std::size_t count = stream.Read(Writable());
    Commit(count);
    return CompletedTask(count);
}

void CircularBuffer::Flush() { throw NotSupportedError("A CircularBuffer can't be flushed"); }
void CircularBuffer::Seek(std::int64_t) { throw NotSupportedError("A CircularBuffer can't seek"); }
void CircularBuffer::SetLength(std::int64_t) { throw NotSupportedError("A CircularBuffer's length can't be set"); }

}  // namespace NetMessage::TCP
