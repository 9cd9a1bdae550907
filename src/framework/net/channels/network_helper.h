#pragma once

#include <string_view>

#include "engine/net/ip_end_point.h"

namespace NetMessage::NetworkHelper {

/// The host must be numeric: no name is looked up.
Engine::IpEndPoint ToIPEndPoint(std::string_view host, int port);
/// From "host:port".
Engine::IpEndPoint ToIPEndPoint(std::string_view address);

}  // namespace NetMessage::NetworkHelper
