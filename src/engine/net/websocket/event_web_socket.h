#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/event.h"
#include "engine/net/websocket/web_socket_types.h"

namespace Engine {

/// A WebSocket client in the manner of a browser's: calls return at once, and events tell what happens. Main thread
/// only; a listener may destroy the socket.
class EventWebSocket {
public:
    enum class ReadyState { Connecting, Open, Closing, Closed };

    /// A longer message is refused with status 1009 and an error event.
    static constexpr std::size_t kMaxMessageSize = 16 << 20;

    explicit EventWebSocket(std::string address);
    EventWebSocket(const EventWebSocket&) = delete;
    EventWebSocket& operator=(const EventWebSocket&) = delete;
    ~EventWebSocket();

    const std::string& Address() const;
    ReadyState State() const;

    /// Throws `FormatError` for a malformed address. Any later failure is an error event and then a close event.
    void ConnectAsync();
    /// Queues a copy as one binary message. Throws `IoError` unless the socket is open.
    void SendAsync(ByteView message);
    void CloseAsync();

    Event<>& OnOpen();
    /// A whole message, good only during the call.
    Event<WebSocketMessageType, ByteView>& OnMessage();
    Event<std::string_view>& OnError();
    /// The status and the reason. It is the last event: afterwards all listeners are dropped.
    Event<int, std::string_view>& OnClose();

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;
};

}  // namespace Engine
