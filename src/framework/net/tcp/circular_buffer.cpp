/*
 * Keeps bytes in a list of 8192-byte chunks, filled at the newest chunk's write offset and drained
 * at the oldest chunk's read offset. Chunks move between the queue and a cache by splicing list
 * nodes, so their bytes stay where they are. The private helpers finish what the header's inline
 * paths leave over: work that crosses a chunk's end or meets an empty queue. Room that is handed
 * out for writing holds no data until it is committed.
 */
#include "framework/net/tcp/circular_buffer.h"

#include <algorithm>

#include "engine/base/format.h"
#include "framework/core/logs/log.h"

using namespace Engine;
using namespace Framework;

namespace NetMessage::TCP {
namespace {

// ChunkSize itself passes: a write offset of 8192 is a full chunk.
std::size_t CheckedIndex(std::size_t index) {
    if (index > CircularBuffer::ChunkSize) throw IndexError(Format("The offset {0} lies outside a chunk", index));
    return index;
}

// Subtracts instead of adding offset and count, whose sum could wrap around.
bool Fits(std::size_t size, std::size_t offset, std::size_t count) { return offset <= size && count <= size - offset; }

}  // namespace

void CircularBuffer::ReportNegativeLength() const {
    Log::System().E("CircularBuffer count < 0: {0}, {1}, {2}", bufferQueue_.size(), lastIndex_, firstIndex_);
}

void CircularBuffer::SetFirstIndex(std::size_t index) { firstIndex_ = CheckedIndex(index); }
void CircularBuffer::SetLastIndex(std::size_t index) { lastIndex_ = CheckedIndex(index); }

void CircularBuffer::AddLast() {
    if (bufferCache_.empty()) bufferCache_.emplace_back();
    bufferQueue_.splice(bufferQueue_.end(), bufferCache_, bufferCache_.begin());
}

// The chunk goes to the front of the cache, where `AddLast` takes it first. A removal between
// `Writable` and `Commit` would therefore upset the order of the spare chunks handed out.
void CircularBuffer::RemoveFirst() {
    if (bufferQueue_.empty()) throw InvalidOperationError("The buffer has no chunk to remove");
    bufferCache_.splice(bufferCache_.begin(), bufferQueue_, bufferQueue_.begin());
}

void CircularBuffer::AddFirstChunk() {
    AddLast();
    firstIndex_ = lastIndex_ = 0;
}

void CircularBuffer::ConsumeAcrossChunks(std::size_t count) {
    // Checked before anything moves, so a refused count leaves the buffer as it was.
    if (std::cmp_greater(count, Length())) throw IndexError(Format("{0} bytes can't be consumed", count));
    while (true) {
        const std::size_t step = std::min(count, ChunkSize - firstIndex_);
        firstIndex_ += step;
        count -= step;
        // From offset 8000, consuming 500 uses 192 bytes here and stops at 308 in the next chunk.
        // A chunk read to its end leaves at once, even if that empties the queue.
        if (firstIndex_ < ChunkSize) return;
        firstIndex_ = 0;
        RemoveFirst();
        if (count == 0) return;
    }
}

std::size_t CircularBuffer::Readable(std::span<ByteView> pieces) {
    std::size_t filled = 0;
    std::size_t offset = firstIndex_;
    for (auto chunk = bufferQueue_.begin(); chunk != bufferQueue_.end() && filled < pieces.size(); ++chunk) {
        // Only the newest chunk ends at the write offset: offsets 8000 and 100 in two chunks give
        // pieces of 192 and 100 bytes.
        const std::size_t end = std::next(chunk) == bufferQueue_.end() ? lastIndex_ : ChunkSize;
        if (end > offset) pieces[filled++] = ByteView(*chunk).subspan(offset, end - offset);
        offset = 0;
    }
    return filled;
}

std::span<std::uint8_t> CircularBuffer::AddWritableChunk() {
    EnsureChunk();
    if (lastIndex_ == ChunkSize) {
        AddLast();
        lastIndex_ = 0;
    }
    return std::span(bufferQueue_.back()).subspan(lastIndex_);
}

void CircularBuffer::CommitAcrossChunks(std::size_t count) {
    // An exact fit stays at offset 8192 without queuing an empty chunk. `AddLast` takes spares in
    // the order `Writable` listed them, so the bytes received there join the queue in sequence.
    while (count > ChunkSize - lastIndex_) {
        count -= ChunkSize - lastIndex_;
        AddLast();
        lastIndex_ = 0;
    }
    SetLastIndex(lastIndex_ + count);
}

std::size_t CircularBuffer::Writable(std::span<std::span<std::uint8_t>> pieces) {
    if (pieces.empty()) return 0;
    // Comes before the spares are counted, since it may take a chunk from the cache itself.
    pieces[0] = Writable();
    while (bufferCache_.size() < pieces.size() - 1) bufferCache_.emplace_back();
    auto spare = bufferCache_.begin();
    for (std::size_t i = 1; i < pieces.size(); ++i, ++spare) pieces[i] = *spare;
    return pieces.size();
}

void CircularBuffer::Write(ByteView bytes, std::size_t offset, std::size_t count) {
    if (!Fits(bytes.size(), offset, count)) throw IndexError("The range to write lies outside the bytes");
    if (const auto room = Writable(); count <= room.size()) {
        std::copy_n(bytes.data() + offset, count, room.data());
        lastIndex_ += count;
        return;
    }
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

std::size_t CircularBuffer::ReadAcrossChunks(std::span<std::uint8_t> bytes, std::size_t offset, std::size_t count) {
    // Only the destination's range is an error; with 300 bytes buffered, a request for 500 returns
    // 300.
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
    // Checked before the stream is claimed, and it makes the short count of the read below
    // impossible.
    if (const std::int64_t length = Length(); std::cmp_less(length, count)) {
        throw ArgumentError(Format("bufferList length < count, {0} {1}", length, count));
    }
    Read(stream.Claim(count), 0, count);
}

Task<> CircularBuffer::ReadAsync(MemoryStream& stream) {
    // Takes the oldest chunk's bytes only, so later chunks need further calls.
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
