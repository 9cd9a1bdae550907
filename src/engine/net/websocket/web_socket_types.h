#pragma once

#include <cstddef>

namespace Engine {

enum class WebSocketMessageType { Text, Binary, Close };

/// Some bytes of a message, or the news that the peer has closed.
struct WebSocketFragment {
    std::size_t count = 0;
    WebSocketMessageType type = WebSocketMessageType::Binary;
    bool endOfMessage = true;
};

namespace WebSocketStatus {

inline constexpr int kNormal = 1000;
inline constexpr int kNoStatus = 1005;
inline constexpr int kAbnormal = 1006;  ///< The connection ended without the closing handshake.
inline constexpr int kMessageTooBig = 1009;

}  // namespace WebSocketStatus
}  // namespace Engine
