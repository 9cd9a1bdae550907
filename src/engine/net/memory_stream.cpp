/*
 * Backs growing byte streams with buffers that are used again. `Reserve` swaps in a larger buffer
 * when a stream outgrows its own, and both it and the destructor put the old one on the spare
 * list. A pool shares that list with its streams, so it lasts as long as any of them.
 */
#include "engine/net/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Engine {
namespace {

Bytes TakeBuffer(std::vector<Bytes>& spare, std::size_t size) {
    constexpr std::size_t kStep = StreamPool::kLargeBufferMultiple;
    // Rounding to few sizes lets a spare buffer match exactly: 131,072 bytes fit one block,
    // 131,073 take 1 MiB, and 1,500,000 take 2 MiB.
    const std::size_t capacity =
        size <= StreamPool::kBlockSize ? StreamPool::kBlockSize : (size + kStep - 1) / kStep * kStep;
    const auto found = std::ranges::find(spare, capacity, &Bytes::size);
    if (found == spare.end()) return Bytes(capacity);
    Bytes buffer = std::move(*found);
    spare.erase(found);
    return buffer;
}

}  // namespace

MemoryStream::~MemoryStream() {
    if (!buffer_.empty()) spare_->push_back(std::move(buffer_));
}

void MemoryStream::RefuseSize(std::size_t size) const {
    throw OverflowError(Format("The stream '{0}' can't hold {1} bytes", tag_, size));
}

void MemoryStream::Reserve(std::size_t size) {
    if (size <= buffer_.size()) return;
    if (size > kMaxSize) RefuseSize(size);
    if (!spare_) spare_ = std::make_shared<std::vector<Bytes>>();
    Bytes larger = TakeBuffer(*spare_, size);
    std::ranges::copy(View(), larger.begin());
    buffer_.swap(larger);
    if (!larger.empty()) spare_->push_back(std::move(larger));
}

void MemoryStream::Write(ByteView bytes) {
    // The source may be a view of this same stream, so the ranges can overlap, which `memmove`
    // allows.
    if (!bytes.empty()) std::memmove(Claim(bytes.size()).data(), bytes.data(), bytes.size());
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> bytes) {
    const std::size_t count = std::min(bytes.size(), Remaining().size());
    std::ranges::copy(Remaining().first(count), bytes.begin());
    position_ += count;
    return count;
}

std::shared_ptr<MemoryStream> StreamPool::GetStream(std::string tag, std::size_t requiredSize) {
    auto stream = std::make_shared<MemoryStream>();
    stream->spare_ = spare_;
    stream->tag_ = std::move(tag);
    stream->Reserve(requiredSize);
    return stream;
}

}  // namespace Engine
