#include <algorithm>
#include <string>
#include <vector>

#include "framework/net/tcp/packet_parser.h"
#include "fuzz.h"

using namespace Engine;
using namespace NetMessage::TCP;

namespace {

std::vector<std::string> Payloads(std::string_view stream, int prefixSize, std::size_t pieceSize) {
    CircularBuffer buffer;
    MemoryStream packet;
    PacketParser parser(prefixSize, buffer, packet);
    std::vector<std::string> payloads;
    try {
        for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
            buffer.Write(AsBytes(stream), at, std::min(pieceSize, stream.size() - at));
            while (parser.Parse()) payloads.emplace_back(AsText(parser.GetPacket().View()));
        }
    } catch (const Error&) {
        payloads.emplace_back("refused");
    }
    return payloads;
}

}  // namespace

/// The first byte says how the rest is framed and cut. Where it is cut must make no difference.
void Fuzz(std::string_view input) {
    if (input.empty()) return;
    const std::uint8_t choice = input[0];
    const int prefixSize = choice % 2 == 0 ? 4 : 2;
    Require(Payloads(input.substr(1), prefixSize, choice / 2 + 1) ==
            Payloads(input.substr(1), prefixSize, input.size()));
}
