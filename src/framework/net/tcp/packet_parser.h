#pragma once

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
    bool Parse();
    /// The payload, at position 0. The next `Parse` overwrites it.
    Engine::MemoryStream& GetPacket();

private:
    /// The common case: a whole payload, prefix and all, lies in the oldest chunk and is taken from it in one step.
    bool ParseWithinChunk();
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
