#pragma once

#include <cstring>

#include "framework/net/tcp/circular_buffer.h"

namespace NetMessage::TCP {

namespace Packet {

inline constexpr int PacketSizeLength2 = 2;
inline constexpr int PacketSizeLength4 = 4;
inline constexpr int MinPacketSize = 1;
inline constexpr int OpcodeIndex = 0;
inline constexpr int MessageIndex = 4;

inline constexpr std::size_t kMaxShortSize = 65'535;  ///< With a 2-byte prefix, both ways.
inline constexpr std::size_t kMaxSendSize = 16 * kMaxShortSize;
inline constexpr std::size_t kMaxReceiveSize = 32 * kMaxShortSize;

}  // namespace Packet

enum class ParserState { PacketSize, PacketBody };

/// Cuts the bytes of a buffer into length-prefixed payloads. It borrows the buffer and the stream.
class PacketParser {
public:
    PacketParser(int packetSizeLength, CircularBuffer& buffer, Engine::MemoryStream& memoryStream)
        : buffer_(buffer), memoryStream_(memoryStream), packetSizeLength_(packetSizeLength) {}

    /// Whether a whole payload is ready. Throws for a length out of range, after which the parser is of no more use.
    bool Parse() {
        if (isOK_) return true;
        if (state_ == ParserState::PacketSize && TakeWithinChunk()) return true;
        return ParseInSteps();
    }
    /// The payload, at position 0. The next `Parse` overwrites it.
    Engine::MemoryStream& GetPacket();

private:
    /// The common case, kept inline as every payload passes here: a whole payload, prefix and all, lies in the oldest
    /// chunk and is taken from it in one step. Anything else, a length out of range too, is left to `ParseInSteps`.
    bool TakeWithinChunk() {
        const Engine::ByteView oldest = buffer_.Readable();
        const auto width = static_cast<std::size_t>(packetSizeLength_);
        if ((width != Packet::PacketSizeLength2 && width != Packet::PacketSizeLength4) || oldest.size() < width) {
            return false;
        }
        std::uint32_t size = 0;
        for (std::size_t i = 0; i < width; ++i) size = size << 8 | oldest[i];
        const bool inRange = size >= Packet::MinPacketSize && size <= Packet::kMaxReceiveSize;
        if (!inRange || oldest.size() - width < size) return false;
        memoryStream_.SetPosition(0);
        memoryStream_.SetLength(size);
        std::memcpy(memoryStream_.Buffer().data(), oldest.data() + width, size);
        buffer_.Consume(width + size);
        return isOK_ = true;
    }
    /// Reads the prefix and the payload across chunks, each once enough bytes are there.
    bool ParseInSteps();
    std::size_t ReadPacketSize();
    /// The payload length that a prefix gives; throws when it is out of range.
    std::size_t CheckedSize(std::uint32_t size) const;

    CircularBuffer& buffer_;
    Engine::MemoryStream& memoryStream_;
    int packetSizeLength_;
    ParserState state_ = ParserState::PacketSize;
    std::size_t packetSize_ = 0;
    bool isOK_ = false;
};

}  // namespace NetMessage::TCP
