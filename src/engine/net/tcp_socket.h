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

    /// Each moves what it can at once, into or from the pieces in order, in one call to the system. None when nothing
    /// can be moved: wait with `WhenReadable` or `WhenWritable`, and try again. At most `kMaxPieces` pieces are used.
    std::optional<SocketResult> TryReceive(std::span<const std::span<std::uint8_t>> pieces);
    std::optional<SocketResult> TrySend(std::span<const ByteView> pieces);

    static constexpr std::size_t kMaxPieces = 64;

    void WhenReadable(std::function<void()> ready);
    void WhenWritable(std::function<void()> ready);

private:
    struct Native;

    std::unique_ptr<Native> native_;
};

}  // namespace Engine
