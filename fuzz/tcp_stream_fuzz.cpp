#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "framework/net/tcp/packet_parser.h"
#include "fuzz.h"

using namespace Engine;
using namespace NetMessage::TCP;

namespace {

/// As a receive does it: into the room of the newest chunk and spare chunks that the buffer lends.
void Receive(CircularBuffer& buffer, std::string_view bytes) {
    while (!bytes.empty()) {
        std::array<std::span<std::uint8_t>, 3> room;
        const std::size_t lent = buffer.Writable(room);
        std::size_t moved = 0;
        for (std::size_t i = 0; i < lent && moved < bytes.size(); ++i) {
            const std::size_t step = std::min(room[i].size(), bytes.size() - moved);
            std::copy_n(bytes.data() + moved, step, room[i].data());
            moved += step;
        }
        buffer.Commit(moved);
        bytes.remove_prefix(moved);
    }
}

std::vector<std::string> Payloads(std::string_view stream, int prefixSize, std::size_t pieceSize, bool received) {
    CircularBuffer buffer;
    MemoryStream packet;
    PacketParser parser(prefixSize, buffer, packet);
    std::vector<std::string> payloads;
    try {
        for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
            const std::string_view piece = stream.substr(at, pieceSize);
            if (received) {
                Receive(buffer, piece);
            } else {
                buffer.Write(AsBytes(piece), 0, piece.size());
            }
            while (parser.Parse()) payloads.emplace_back(AsText(parser.GetPacket().View()));
        }
    } catch (const Error&) {
        payloads.emplace_back("refused");
    }
    return payloads;
}

}  // namespace

/// The first byte says how the rest is framed and cut, the second how big the pieces are. Where the stream is cut, and
/// whether it is written or received, must make no difference.
void Fuzz(std::string_view input) {
    if (input.size() < 2) return;
    const std::uint8_t choice = input[0];
    const int prefixSize = choice % 2 == 0 ? 4 : 2;
    const std::size_t pieceSize = (choice / 2 + 1) * (static_cast<std::uint8_t>(input[1]) + 1);
    const std::string_view stream = input.substr(2);
    Require(Payloads(stream, prefixSize, pieceSize, choice % 4 < 2) ==
            Payloads(stream, prefixSize, stream.size(), false));
}
