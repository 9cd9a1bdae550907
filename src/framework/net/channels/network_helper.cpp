/*
 * Turns a host and port, apart or in one text, into an end point.
 */
#include "framework/net/channels/network_helper.h"

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

using namespace Engine;

namespace NetMessage::NetworkHelper {

IpEndPoint ToIPEndPoint(std::string_view host, int port) { return {host, port}; }

IpEndPoint ToIPEndPoint(std::string_view address) {
    // The last colon counts: "a:b:80" gives the host "a:b" and the port 80. Without a colon, or
    // with no number after it, the address is refused.
    const std::size_t colon = address.rfind(':');
    const auto port = colon != address.npos ? ParseNumber<int>(address.substr(colon + 1)) : std::nullopt;
    if (!port) throw FormatError(Format("The address '{0}' does not end in a port", address));
    return ToIPEndPoint(address.substr(0, colon), *port);
}

}  // namespace NetMessage::NetworkHelper
