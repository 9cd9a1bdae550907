#include "engine/net/websocket/web_socket_url.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

/// Blanks and line breaks would change the meaning of the opening request.
bool NeedsEscape(char c) { return static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7F; }

// A target needs a leading slash: "" becomes "/" and "?q=1" becomes "/?q=1". A percent sign is
// left alone, so what is already escaped isn't escaped twice.
std::string EscapeTarget(std::string_view target) {
    std::string escaped = target.starts_with('/') ? "" : "/";
    for (const char c : target) {
        escaped += NeedsEscape(c) ? Format("%{0:X2}", static_cast<unsigned char>(c)) : std::string(1, c);
    }
    return escaped;
}

}  // namespace

WebSocketUrl WebSocketUrl::Parse(std::string_view url) {
    const auto refusal = [&] { return FormatError(Format("'{0}' is no WebSocket address", url)); };
    const std::size_t schemeEnd = url.find("://");
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    // Comes before `schemeEnd + 3`, which would wrap around for `npos`.
    if (schemeEnd == url.npos || (scheme != "ws" && scheme != "wss")) throw refusal();

    std::string_view rest = url.substr(schemeEnd + 3);
    rest = rest.substr(0, rest.find('#'));
    WebSocketUrl parsed{.secure = scheme == "wss", .authority = std::string(rest.substr(0, rest.find_first_of("/?")))};
    parsed.target = EscapeTarget(rest.substr(parsed.authority.size()));

    std::string_view host = parsed.authority;
    parsed.port = parsed.secure ? "443" : "80";
    // A colon inside brackets belongs to an IPv6 address: "[::1]" has no port, "[::1]:81" has one.
    if (const std::size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        const auto port = ParseNumber<std::uint16_t>(host.substr(colon + 1));
        if (!port) throw refusal();
        parsed.port = ToText(*port);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    // The authority goes into the request unescaped, so blanks are refused rather than rewritten.
    // So is a user name before the host.
    if (host.empty() || Contains(host, "@") || std::ranges::any_of(parsed.authority, NeedsEscape)) throw refusal();
    parsed.host = host;
    return parsed;
}

}  // namespace Engine
