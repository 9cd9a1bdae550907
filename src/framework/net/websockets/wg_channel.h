#pragma once

#include <deque>

#include "engine/net/websocket/event_web_socket.h"
#include "framework/net/channels/a_service.h"

namespace NetMessage::WebGLSockets {

/// One payload in each binary message of the event-based WebSocket that the web build has. It starts itself once it
/// is connected, and never calls the connect callback.
class WGChannel : public Network::AChannel {
public:
    WGChannel(std::unique_ptr<Engine::EventWebSocket> webSocket, Network::AService& service);

    void ConnectAsync();
    void Start() override;
    void Send(const Engine::MemoryStream& stream) override;
    /// The close that follows is still reported.
    void Dispose() override;

private:
    void StartSend();
    void OnSocketOpen();
    void OnMessageRecv(Engine::WebSocketMessageType type, Engine::ByteView data);
    void OnBinaryRecv(Engine::ByteView data);
    void OnSocketClosed(int code, std::string_view reason);
    void OnSocketError(std::string_view message);
    template <class... Args>
    void Listen(Engine::Event<Args...>& event, void (WGChannel::*handler)(Args...));

    std::unique_ptr<Engine::EventWebSocket> webSocket_;
    std::deque<Engine::Bytes> queue_;
    bool isSending_ = false;
    bool isConnected_ = false;
    std::shared_ptr<Engine::MemoryStream> recvStream_;
};

class WGService : public Network::AService {
public:
    using AService::ConnectChannel;
    /// Takes a WebSocket URL, and starts connecting at once.
    std::shared_ptr<Network::AChannel> ConnectChannel(const std::string& address) override;
};

}  // namespace NetMessage::WebGLSockets
