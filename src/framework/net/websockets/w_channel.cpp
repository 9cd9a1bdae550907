#include "framework/net/websockets/w_channel.h"

#include "engine/async/main_loop.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "framework/core/logs/log.h"
#include "framework/net/channels/error_code.h"

using namespace Engine;
using namespace Framework;

namespace NetMessage::WebSockets {

WChannel::WChannel(std::unique_ptr<WebSocketClient> webSocket, Network::AService& service)
    : AChannel(service), webSocket_(std::move(webSocket)), recvStream_(NewStream(service)) {
    if (!webSocket_) throw MissingArgumentError("webSocket");
}

WChannel::WChannel(AcceptedContext context, std::unique_ptr<WebSocketClient> webSocket, Network::AService& service)
    : WChannel(std::move(webSocket), service) {
    webSocketContext_ = std::move(context);
    isConnected_ = true;
}

Task<> WChannel::ConnectAsync(std::string url) {
    const auto self = Share(this);
    Log::Net().I("WChannel ConnectAsync url {0}", url);
    const Task<> connecting = webSocket_->ConnectAsync(url, cancellationTokenSource_.Token());
    // A malformed address fails at once, before the session has subscribed and could hear of it.
    if (connecting.IsDone()) co_await NextFrame();
    try {
        co_await connecting;
    } catch (...) {
        co_return Fail(ErrorCode::ERR_WebsocketConnectError);
    }
    isConnected_ = true;
    Log::Net().I("WChannel ConnectAsync Success {0}", url);
    Start();
}

void WChannel::Start() {
    if (!isConnected_ || std::exchange(isRecving_, true)) return;
    const auto self = Share(this);
    StartRecv().Forget();
    StartSend().Forget();
}

void WChannel::Send(const MemoryStream& stream) {
    const ByteView payload = stream.View();
    queue_.emplace_back(payload.begin(), payload.end());
    if (isConnected_) StartSend().Forget();
}

Task<> WChannel::StartSend() {
    if (IsDisposed()) co_return;
    Log::Net().I("WChannel ReceiveAsync StartSend");
    if (std::exchange(isSending_, true)) co_return;
    const auto self = Share(this);
    while (!queue_.empty() && !IsDisposed()) {
        const Bytes payload = std::move(queue_.front());
        queue_.pop_front();
        Log::Net().I("WChannel SendAsync bytes {0}", payload.size());
        try {
            co_await webSocket_->SendAsync(payload);
        } catch (...) {
            co_return Fail(ErrorCode::ERR_WebsocketSendError);  // Still marked as sending: nothing more goes out.
        }
    }
    isSending_ = false;
}

Task<> WChannel::StartRecv() {
    if (IsDisposed()) co_return;
    Log::Net().I("WChannel ReceiveAsync StartRecv");
    const auto self = Share(this);
    int ending = ErrorCode::ERR_WebsocketPeerReset;
    try {
        for (std::size_t size = 0;;) {
            const WebSocketFragment fragment = co_await webSocket_->ReceiveAsync(recvStream_->Buffer().subspan(size));
            if (IsDisposed()) co_return;
            Log::Net().I("WChannel ReceiveAsync bytes {0}", fragment.count);
            size += fragment.count;
            if (size > kMaxMessageSize) {
                co_await webSocket_->CloseAsync(WebSocketStatus::kMessageTooBig, Format("message too big: {0}", size));
                ending = ErrorCode::ERR_WebsocketMessageTooBig;
                break;
            }
            if (fragment.type == WebSocketMessageType::Close) break;
            if (!fragment.endOfMessage) continue;
            recvStream_->SetPosition(0);
            recvStream_->SetLength(std::exchange(size, 0));
            OnRead(*recvStream_);
            if (IsDisposed()) co_return;
        }
    } catch (...) {  // A reader of the channel may throw anything.
        co_return Fail(ErrorCode::ERR_WebsocketRecvError);
    }
    OnError(ending);
}

void WChannel::Fail(int code) {
    Log::System().E(DescribeCurrentFailure());
    OnError(code);
}

void WChannel::Dispose() {
    if (IsDisposed()) return;
    cancellationTokenSource_.Cancel();
    webSocket_->Abort();
    AChannel::Dispose();
}

std::shared_ptr<Network::AChannel> WService::ConnectChannel(const std::string& address) {
    auto channel = std::make_shared<WChannel>(std::make_unique<WebSocketClient>(), *this);
    Add(channel);
    channel->ConnectAsync(address).Forget();
    return channel;
}

}  // namespace NetMessage::WebSockets
