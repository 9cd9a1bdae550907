/*
 * Checks and stores a numeric address with its port, and formats the pair as text.
 */
#include "engine/net/ip_end_point.h"

#include <utility>

#include <arpa/inet.h>

#include "engine/base/errors.h"
#include "engine/base/format.h"

namespace Engine {

IpEndPoint::IpEndPoint(std::string_view address, int port) : port_(static_cast<std::uint16_t>(port)) {
    if (!std::in_range<std::uint16_t>(port)) throw ArgumentError(Format("{0} is no port", port), "port");
    // "[::1]" is stored as "::1"; `ToString` puts the brackets back.
    if (address.starts_with('[') && address.ends_with(']')) address = address.substr(1, address.size() - 2);
    // Stored before parsing, because `IsV6` looks for the colon in `address_` to choose the
    // family.
    address_ = address;
    in6_addr parsed{};
    if (inet_pton(IsV6() ? AF_INET6 : AF_INET, address_.c_str(), &parsed) != 1) {
        throw FormatError(Format("'{0}' is no numeric IP address", address));
    }
}

std::string IpEndPoint::ToString() const { return Format(IsV6() ? "[{0}]:{1}" : "{0}:{1}", address_, port_); }

}  // namespace Engine
