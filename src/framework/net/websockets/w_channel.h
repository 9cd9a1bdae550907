#pragma once

#include <deque>

#include "engine/net/websocket/web_socket_client.h"
#include "framework/net/channels/a_service.h"

namespace NetMessage::WebSockets {

/// What a server knows of the request that opened a socket.
struct AcceptedContext {
    std::string requestUrl;
};

/// One payload in each message of a WebSocket. It starts itself once it is connected, and never calls the connect
/// callback. The other callbacks run with the frame's continuations.
class WChannel : public Network::AChannel {
public:
    static constexpr std::size_t kMaxMessageSize = 65'535;

    WChannel(std::unique_ptr<Engine::WebSocketClient> webSocket, Network::AService& service);
    /// Over a socket that is open already.
    WChannel(AcceptedContext context, std::unique_ptr<Engine::WebSocketClient> webSocket, Network::AService& service);

    const std::optional<AcceptedContext>& WebSocketContext() const { return webSocketContext_; }

    Engine::Task<> ConnectAsync(std::string url);
    /// Does nothing before the connection is up, and nothing the second time.
    void Start() override;
    void Send(const Engine::MemoryStream& stream) override;
    /// A connect or receive that is waiting still reports its error code, in the next frame.
    void Dispose() override;

private:
    Engine::Task<> StartSend();
    Engine::Task<> StartRecv();
    /// Logs the exception that is being handled and reports the code. Only inside a `catch` block.
    void Fail(int code);

    std::optional<AcceptedContext> webSocketContext_;
    std::unique_ptr<Engine::WebSocketClient> webSocket_;
    std::deque<Engine::Bytes> queue_;
    bool isSending_ = false;
    bool isRecving_ = false;
    bool isConnected_ = false;
    std::shared_ptr<Engine::MemoryStream> recvStream_;
    Engine::CancellationSource cancellationTokenSource_;
};

class WService : public Network::AService {
public:
    using AService::ConnectChannel;
    /// Takes a WebSocket URL, and starts connecting at once.
    std::shared_ptr<Network::AChannel> ConnectChannel(const std::string& address) override;
};

}  // namespace NetMessage::WebSockets
