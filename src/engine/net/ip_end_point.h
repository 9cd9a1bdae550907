#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A numeric IP address and a port.
class IpEndPoint {
public:
    IpEndPoint() = default;
    /// Looks up no name: throws `FormatError` unless the address is numeric, and `ArgumentError` for a port outside
    /// 0..65535.
    IpEndPoint(std::string_view address, int port);

    const std::string& Address() const { return address_; }
    std::uint16_t Port() const { return port_; }
    bool IsV6() const { return address_.find(':') != std::string::npos; }
    std::string ToString() const;

    bool operator==(const IpEndPoint&) const = default;

private:
    std::string address_ = "0.0.0.0";
    std::uint16_t port_ = 0;
};

}  // namespace Engine
