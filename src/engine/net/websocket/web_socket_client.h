#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/base/bytes.h"
#include "engine/net/websocket/web_socket_types.h"

namespace Engine {

/// One WebSocket connection, "ws://" or "wss://"; the latter checks the certificate and the host name against the
/// system's trust store. Main thread only.
///
/// What can be done at once gives a task that is done; the others go on with a later frame's continuations. A frame is
/// handed a bounded amount, so a loop that receives until it has to wait always gets to wait. Failures are `IoError`s.
class WebSocketClient {
public:
    WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;
    ~WebSocketClient();

    /// Fails at once for a malformed address. Cancelling the token, now or later, is the same as `Abort`.
    Task<> ConnectAsync(const std::string& url, const CancellationToken& token = {});

    /// Queues a copy as one binary message. Throws unless the connection is open. The task waits only while a lot is
    /// queued, and does not fail: what became of the connection meanwhile is told by the next call.
    Task<> SendAsync(ByteView message);
    /// The next bytes of a message. The buffer must outlive the task, and one receive runs at a time.
    Task<WebSocketFragment> ReceiveAsync(std::span<std::uint8_t> buffer);

    /// Ends, without failing, when the closing handshake is over or has been given up.
    Task<> CloseAsync(int status, std::string reason);
    /// Drops the connection once the queued messages are out. A waiting connect or receive is cancelled in the next
    /// frame. The destructor does this too.
    void Abort();

    /// What the peer gave when it closed.
    int CloseStatus() const;
    std::string CloseReason() const;

private:
    class State;

    std::shared_ptr<State> state_;
};

}  // namespace Engine
