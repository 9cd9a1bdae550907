/*
 * Turns the tasks of a WebSocketClient into events. ConnectAsync starts Run, a coroutine that
 * waits for the connection, passes on whole messages until the end, and raises the close event
 * last. Run and the EventWebSocket share ownership of the state, so a listener may destroy the
 * socket while Run is still using it.
 */
#include "engine/net/websocket/event_web_socket.h"

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/net/websocket/web_socket_client.h"

namespace Engine {

struct EventWebSocket::Shared {
    static Task<> Run(std::shared_ptr<Shared> self, Task<> connecting);
    Task<> ReceiveUntilClosed();
    void DropListeners();

    std::string address;
    ReadyState state = ReadyState::Closed;
    WebSocketClient client;
    Event<> opened;
    Event<WebSocketMessageType, ByteView> received;
    Event<std::string_view> failed;
    Event<int, std::string_view> closed;
};

Task<> EventWebSocket::Shared::Run(std::shared_ptr<Shared> self, Task<> connecting) {
    // This status stays for a cancelled or failed connection; an orderly end replaces it below.
    int status = WebSocketStatus::kAbnormal;
    std::string reason;
    try {
        co_await connecting;
        self->state = ReadyState::Open;
        Guarded([&] { self->opened.Raise(); });
        co_await self->ReceiveUntilClosed();
        status = self->client.CloseStatus();
        reason = self->client.CloseReason();
    } catch (const CancelledError&) {
        // Closed by its user before it was open.
    } catch (const std::exception& error) {
        Guarded([&] { self->failed.Raise(error.what()); });
    }
    // Set before the event, so that a listener sees the final state and a CloseAsync from it does
    // nothing.
    self->state = ReadyState::Closed;
    Guarded([&] { self->closed.Raise(status, reason); });
    self->DropListeners();
}

Task<> EventWebSocket::Shared::ReceiveUntilClosed() {
    Bytes buffer(65'536);
    std::size_t size = 0;
    while (true) {
        // Keeps room for the next fragment, as the client refuses an empty buffer. A message of
        // 100,000 bytes fills 65,536, doubles the buffer to 131,072 and adds the other 34,464.
        if (size == buffer.size()) buffer.resize(size * 2);
        const WebSocketFragment fragment = co_await client.ReceiveAsync(std::span(buffer).subspan(size));
        if (fragment.type == WebSocketMessageType::Close) co_return;
        size += fragment.count;
        if (size > kMaxMessageSize) {
            co_await client.CloseAsync(WebSocketStatus::kMessageTooBig, {});
            // Run catches this and raises the error event, then the close event with its initial
            // abnormal status.
            throw IoError(Format("A message is longer than {0} bytes", kMaxMessageSize));
        }
        if (fragment.endOfMessage) {
            Guarded([&] { received.Raise(fragment.type, ByteView(buffer).first(size)); });
            size = 0;
        }
    }
}

void EventWebSocket::Shared::DropListeners() {
    opened.Clear();
    received.Clear();
    failed.Clear();
    closed.Clear();
}

EventWebSocket::EventWebSocket(std::string address) : shared_(std::make_shared<Shared>()) {
    shared_->address = std::move(address);
}

EventWebSocket::~EventWebSocket() {
    // Listeners go first: Run may outlast this object, and its later events must reach nobody.
    shared_->DropListeners();
    CloseAsync();
}

const std::string& EventWebSocket::Address() const { return shared_->address; }
EventWebSocket::ReadyState EventWebSocket::State() const { return shared_->state; }

void EventWebSocket::ConnectAsync() {
    const Task<> connecting = shared_->client.ConnectAsync(shared_->address);
    // A connection refused at once throws here, before the state changes or Run starts, so no
    // event follows.
    if (connecting.HasFailed()) connecting.Result();
    shared_->state = ReadyState::Connecting;
    Shared::Run(shared_, connecting).Forget();
}

void EventWebSocket::SendAsync(ByteView message) { shared_->client.SendAsync(message).Forget(); }

void EventWebSocket::CloseAsync() {
    if (State() == ReadyState::Closing || State() == ReadyState::Closed) return;
    // Aborting makes the connecting task fail as cancelled, which Run answers with a close event
    // but no error event.
    if (std::exchange(shared_->state, ReadyState::Closing) == ReadyState::Connecting) return shared_->client.Abort();
    shared_->client.CloseAsync(WebSocketStatus::kNormal, {}).Forget();
}

Event<>& EventWebSocket::OnOpen() { return shared_->opened; }
Event<WebSocketMessageType, ByteView>& EventWebSocket::OnMessage() { return shared_->received; }
Event<std::string_view>& EventWebSocket::OnError() { return shared_->failed; }
Event<int, std::string_view>& EventWebSocket::OnClose() { return shared_->closed; }

}  // namespace Engine
