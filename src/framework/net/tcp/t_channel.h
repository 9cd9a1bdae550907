#pragma once

#include "engine/net/tcp_socket.h"
#include "framework/net/channels/a_channel.h"
#include "framework/net/tcp/packet_parser.h"

namespace NetMessage::TCP {

class TService;

/// Length-prefixed payloads over one TCP socket. Received payloads arrive in `Stream`, so a handler reads its payload
/// to the end before it sends. The callbacks run inside `NetEntity::Update`.
class TChannel final : public Network::AChannel {
public:
    TChannel(const Engine::IpEndPoint& remote, TService& service);

    /// Connects, unless that is under way or done.
    void Start() override;
    /// Only buffers: the service's next update writes. Throws for a payload over the limit.
    void Send(const Engine::MemoryStream& stream) override;
    void Dispose() override;

    bool IsSending() const { return isSending_; }

private:
    friend class TService;

    /// A peer that never stops sending gets this much in an update before the frame goes on.
    static constexpr std::size_t kBytesPerUpdate = 4 << 20;
    /// A call to the system moves several chunks, so that a burst of payloads costs few calls. Sends stay short enough
    /// that the peer can begin on the first while the rest is written.
    static constexpr std::size_t kChunksPerSend = 4;
    static constexpr std::size_t kChunksPerReceive = 16;

    void OnConnectComplete(int error);
    void StartSend();
    void StartRecv();
    bool SpendReceiveBudget();
    bool DeliverPackets();
    /// Reports a result that ends its loop, and returns whether it was one.
    bool Failed(const Engine::SocketResult& result);
    /// A callback for the network thread that has `step` run on the main thread, if the channel still exists then.
    template <class... Args>
    auto OnMainThread(void (TChannel::*step)(Args...));
    TService* TcpService() const;
    /// Asks the service for a send in its next update, once until that update comes.
    void MarkForSend();

    std::optional<Engine::TcpSocket> socket_;
    int packetSizeLength_;
    CircularBuffer recvBuffer_;
    CircularBuffer sendBuffer_;
    PacketParser parser_;
    bool isSending_ = false;
    bool isRecving_ = false;
    bool isConnected_ = false;
    bool markedForSend_ = false;                 ///< Cleared by the service when it comes to this channel.
    std::shared_ptr<TChannel> whileConnecting_;  ///< The outcome is reported even to a channel disposed meanwhile.
    std::uint64_t budgetUpdate_ = 0;
    std::size_t receivedBytes_ = 0;
};

}  // namespace NetMessage::TCP
