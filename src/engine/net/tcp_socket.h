#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/base/bytes.h"
#include "engine/net/ip_end_point.h"

namespace Engine {

/// Socket errors carry their Windows Sockets numbers on every platform, as game logic and servers know them by those.
namespace SocketError {

inline constexpr int kOperationAborted = 995;
inline constexpr int kAddressFamilyNotSupported = 10047;
inline constexpr int kConnectionReset = 10054;
inline constexpr int kShutdown = 10058;
inline constexpr int kConnectionRefused = 10061;
inline constexpr int kOther = 10107;

}  // namespace SocketError

struct SocketResult {
    int error = 0;
    std::size_t bytes = 0;  ///< 0 without an error: the peer has closed.
};

/// An IPv4 client socket with Nagle's algorithm off. It never blocks and raises no signal.
///
/// One thread uses it. Callbacks run on the network thread, each exactly once, also when the socket is destroyed
/// meanwhile; they should only hand over to the using thread. No other thread ever touches a caller's buffer.
class TcpSocket {
public:
    TcpSocket();
    ~TcpSocket();

    /// May be called again after it has failed.
    void Connect(const IpEndPoint& remote, std::function<void(int error)> done);

    /// None when nothing can be moved at once: wait with `WhenReadable` or `WhenWritable`, and try again.
    std::optional<SocketResult> TryReceive(std::span<std::uint8_t> buffer);
    /// With `moreFollows` the system may hold the bytes back to fill a segment.
    std::optional<SocketResult> TrySend(ByteView bytes, bool moreFollows);

    void WhenReadable(std::function<void()> ready);
    void WhenWritable(std::function<void()> ready);

private:
    struct Native;

    std::unique_ptr<Native> native_;
};

}  // namespace Engine
