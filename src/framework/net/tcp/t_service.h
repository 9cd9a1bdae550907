#pragma once

#include <vector>

#include "framework/net/channels/a_service.h"

namespace NetMessage::TCP {

/// The TCP channels of a network, and the pump that writes what they have buffered once a frame.
class TService final : public Network::AService {
public:
    explicit TService(int packetSizeLength) : packetSizeLength_(packetSizeLength) {}
    /// A client listens nowhere, so the end point is ignored.
    TService(int packetSizeLength, const Engine::IpEndPoint&) : TService(packetSizeLength) {}

    /// The width of the length prefix: 2 or 4.
    int PacketSizeLength() const { return packetSizeLength_; }

    /// The channel connects when it is started.
    std::shared_ptr<Network::AChannel> ConnectChannel(const Engine::IpEndPoint& remote) override;
    std::shared_ptr<Network::AChannel> ConnectChannel(const std::string& address) override;
    std::shared_ptr<Network::AChannel> ConnectChannel(const std::string& ip, int port) override;

    void MarkNeedStartSend(std::int64_t id);
    /// For a channel that has used up its share of this update.
    void MarkNeedStartRecv(std::int64_t id);
    void Update() override;
    std::uint64_t UpdateCount() const { return updateCount_; }

private:
    template <class Step>
    void Pump(std::vector<std::int64_t>& marks, Step step);

    int packetSizeLength_;
    std::vector<std::int64_t> needStartSendChannel_;
    std::vector<std::int64_t> needStartRecvChannel_;
    std::vector<std::int64_t> spareMarks_;
    std::uint64_t updateCount_ = 0;
};

}  // namespace NetMessage::TCP
