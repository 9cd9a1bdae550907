/*
 * Parses payloads that the inline path could not take whole from the oldest chunk. The state and
 * the size outlast a call, so a prefix is read once and its body can arrive over several calls.
 */
#include "framework/net/tcp/packet_parser.h"

#include "engine/base/format.h"

using namespace Engine;

namespace NetMessage::TCP {

bool PacketParser::ParseInSteps() {
    if (state_ == ParserState::PacketSize) {
        if (buffer_.Length() < packetSizeLength_) return false;
        // Consumes the prefix before its range is checked, so after a throw the buffer no longer
        // starts at a prefix.
        packetSize_ = ReadPacketSize();
        state_ = ParserState::PacketBody;
    }
    if (std::cmp_less(buffer_.Length(), packetSize_)) return false;
    memoryStream_.SetPosition(0);
    memoryStream_.SetLength(packetSize_);
    buffer_.Read(memoryStream_.Buffer(), 0, packetSize_);
    state_ = ParserState::PacketSize;
    return isOK_ = true;
}

std::size_t PacketParser::ReadPacketSize() {
    if (packetSizeLength_ != Packet::PacketSizeLength2 && packetSizeLength_ != Packet::PacketSizeLength4) {
        throw InvalidOperationError("packet size byte count must be 2 or 4!");
    }
    std::array<std::uint8_t, 4> bytes{};
    // Right-aligned behind zeros, so one big-endian formula serves both widths: the 2-byte prefix
    // 01 02 becomes 00 00 01 02, which is 258.
    buffer_.Read(bytes, bytes.size() - packetSizeLength_, packetSizeLength_);
    return CheckedSize(static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
                       static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3]);
}

std::size_t PacketParser::CheckedSize(std::uint32_t size) const {
    if (size >= Packet::MinPacketSize && size <= Packet::kMaxReceiveSize) return size;
    throw FormatError(Format(packetSizeLength_ == Packet::PacketSizeLength4
                                 ? "recv packet size error, 可能是外网探测端口: {0}"
                                 : "recv packet size error:, 可能是外网探测端口: {0}",
                             size));
}

}  // namespace NetMessage::TCP
