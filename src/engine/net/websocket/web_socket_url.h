#pragma once

#include <string>
#include <string_view>

namespace Engine {

struct WebSocketUrl {
    bool secure = false;
    std::string authority;  ///< The host and the port as they were written.
    std::string host;
    std::string port;
    std::string target;  ///< The path and the query.

    /// Takes "ws://" or "wss://", a host, and optionally a port, a path and a query. Throws `FormatError` otherwise.
    static WebSocketUrl Parse(std::string_view url);
};

}  // namespace Engine
