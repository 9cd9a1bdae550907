#pragma once

#include <memory>
#include <string>

namespace Sample {

/// Answers each `Greeting` with a `GreetingReply`, over TCP and over WebSocket, and hangs up on anything else. It
/// listens on free loopback ports and runs on a thread of its own, from construction to destruction.
class GameServer {
public:
    GameServer();
    ~GameServer();

    /// As `NetworkComponent::Create` takes them: "127.0.0.1:port" and "ws://127.0.0.1:port/".
    const std::string& TcpAddress() const { return tcpAddress_; }
    const std::string& WebSocketUrl() const { return webSocketUrl_; }

private:
    struct Loop;

    std::unique_ptr<Loop> loop_;
    std::string tcpAddress_;
    std::string webSocketUrl_;
};

}  // namespace Sample
