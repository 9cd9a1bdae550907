#pragma once

#include <cstdint>

/// What an error callback is told. Any other positive number is one of `Engine::SocketError`.
namespace NetMessage::ErrorCode {

inline constexpr std::int32_t ERR_Success = 0;
inline constexpr std::int32_t ERR_PacketParserError = 100000;
inline constexpr std::int32_t ERR_PeerDisconnect = 100001;
inline constexpr std::int32_t ERR_SocketError = 100002;  ///< The received bytes can't be framed.
inline constexpr std::int32_t ERR_Timeout = 100003;
inline constexpr std::int32_t ERR_WebsocketConnectError = 100010;
inline constexpr std::int32_t ERR_WebsocketSendError = 100011;
inline constexpr std::int32_t ERR_WebsocketPeerReset = 100012;
inline constexpr std::int32_t ERR_WebsocketMessageTooBig = 100013;
inline constexpr std::int32_t ERR_WebsocketRecvError = 100014;
inline constexpr std::int32_t ERR_WebsocketError = 100014;
inline constexpr std::int32_t ERR_Exception = 200000;  ///< Higher codes are the server's answers, not failures.

constexpr bool IsRpcNeedThrowException(std::int32_t error) { return error != ERR_Success && error <= ERR_Exception; }

}  // namespace NetMessage::ErrorCode
