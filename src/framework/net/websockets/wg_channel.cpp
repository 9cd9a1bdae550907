#include "framework/net/websockets/wg_channel.h"

#include "engine/async/main_loop.h"
#include "engine/base/errors.h"
#include "framework/core/logs/log.h"
#include "framework/net/channels/error_code.h"

using namespace Engine;
using namespace Framework;

namespace NetMessage::WebGLSockets {

template <class... Args>
void WGChannel::Listen(Event<Args...>& event, void (WGChannel::*handler)(Args...)) {
    // The listeners end with the socket, which is this channel's; a callback may drop the channel, though.
    event.Subscribe([this, handler](Args... args) { (*Share(this).*handler)(args...); });
}

WGChannel::WGChannel(std::unique_ptr<EventWebSocket> webSocket, Network::AService& service)
    : AChannel(service), webSocket_(std::move(webSocket)), recvStream_(NewStream(service)) {
    if (!webSocket_) throw MissingArgumentError("webSocket");
    Listen(webSocket_->OnOpen(), &WGChannel::OnSocketOpen);
    Listen(webSocket_->OnMessage(), &WGChannel::OnMessageRecv);
    Listen(webSocket_->OnClose(), &WGChannel::OnSocketClosed);
    Listen(webSocket_->OnError(), &WGChannel::OnSocketError);
}

void WGChannel::ConnectAsync() {
    Log::Net().I("WGChannel ConnectAsync url {0}", webSocket_->Address());
    try {
        webSocket_->ConnectAsync();
    } catch (...) {
        Log::System().E(DescribeCurrentFailure());
        // The session has not subscribed yet, and would never hear of it.
        MainLoop::Post([self = Share(this)] { self->OnError(ErrorCode::ERR_WebsocketConnectError); });
    }
}

void WGChannel::OnSocketOpen() {
    Log::Net().I("WGChannel ConnectAsync Success");
    isConnected_ = true;
    Start();
}

void WGChannel::Start() {
    if (isConnected_) StartSend();
}

void WGChannel::Send(const MemoryStream& stream) {
    const ByteView payload = stream.View();
    queue_.emplace_back(payload.begin(), payload.end());
    Start();
}

void WGChannel::StartSend() {
    if (IsDisposed()) return;
    Log::Net().I("WGChannel ReceiveAsync StartSend");
    if (std::exchange(isSending_, true)) return;
    const auto self = Share(this);
    while (!queue_.empty()) {
        const Bytes payload = std::move(queue_.front());
        queue_.pop_front();
        Log::Net().I("WGChannel SendAsync bytes {0}", payload.size());
        try {
            webSocket_->SendAsync(payload);
        } catch (...) {
            Log::System().E(DescribeCurrentFailure());
            return OnError(ErrorCode::ERR_WebsocketSendError);  // Still marked as sending: nothing more goes out.
        }
    }
    isSending_ = false;
}

void WGChannel::OnMessageRecv(WebSocketMessageType type, ByteView data) {
    if (type == WebSocketMessageType::Binary) return OnBinaryRecv(data);
    Log::Net().I("WGChannel OnMessageRecv: {0}", AsText(data));
}

void WGChannel::OnBinaryRecv(ByteView data) {
    Log::Net().I("WGChannel OnBinaryRecv: {0}", data.size());
    if (IsDisposed()) return;
    if (data.size() > recvStream_->Buffer().size()) {
        Log::Net().E("WGChannel OnBinaryRecv data too big: {0}", data.size());
        return OnError(ErrorCode::ERR_WebsocketRecvError);
    }
    recvStream_->SetLength(0);
    recvStream_->Write(data);
    recvStream_->SetPosition(0);
    OnRead(*recvStream_);
}

void WGChannel::OnSocketClosed(int code, std::string_view reason) {
    Log::Net().I("WGChannel OnSocketClosed: {0}, {1}", code, reason);
    OnError(ErrorCode::ERR_WebsocketPeerReset);
}

void WGChannel::OnSocketError(std::string_view message) {
    Log::Net().E("WGChannel OnSocketError: {0}", message);
    OnError(ErrorCode::ERR_WebsocketError);
}

void WGChannel::Dispose() {
    if (IsDisposed()) return;
    if (webSocket_->State() != EventWebSocket::ReadyState::Closed) {
        webSocket_->OnClose().Subscribe([keptUntilClosed = Share(this)](int, std::string_view) {});
        webSocket_->CloseAsync();
    }
    AChannel::Dispose();
}

std::shared_ptr<Network::AChannel> WGService::ConnectChannel(const std::string& address) {
    auto channel = std::make_shared<WGChannel>(std::make_unique<EventWebSocket>(address), *this);
    Add(channel);
    channel->ConnectAsync();
    return channel;
}

}  // namespace NetMessage::WebGLSockets
