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
    Engine::MemoryStream& GetPacket() {
        isOK_ = false;
        return memoryStream_;
    }

private:
    /// The common case, kept inline as every payload passes here: a whole payload, prefix and all, lies in the oldest
    /// chunk and is taken from it in one step. Anything else, a length out of range too, is left to `ParseInSteps`.
    bool TakeWithinChunk() {
        const Engine::ByteView oldest = buffer_.Readable();
        std::size_t width = 0;
        std::uint32_t size = 0;
        if (packetSizeLength_ == Packet::PacketSizeLength4 && oldest.size() >= 4) {
            width = 4;
            size = Engine::ReadBigEndian32(oldest.data());
        } else if (packetSizeLength_ == Packet::PacketSizeLength2 && oldest.size() >= 2) {
            width = 2;
            size = std::uint32_t{oldest[0]} << 8 | oldest[1];
        } else {
            return false;
        }
        const bool inRange = size >= Packet::MinPacketSize && size <= Packet::kMaxReceiveSize;
        if (!inRange || oldest.size() - width < size) return false;
        memoryStream_.SetPosition(0);
        memoryStream_.SetLength(size);
        Engine::CopyBytes(memoryStream_.Buffer().data(), oldest.data() + width, size);
        buffer_.ConsumeReadable(width + size);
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
