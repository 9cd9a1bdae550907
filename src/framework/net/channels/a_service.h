#pragma once

#include <map>
#include <string>

#include "framework/net/channels/a_channel.h"

namespace NetMessage::Network {

/// Makes and keeps the channels of one transport.
class AService : public Component {
public:
    Engine::StreamPool MemoryStreamManager;

    /// Disposes every channel.
    void Dispose() override;

    /// Null when there is none.
    virtual std::shared_ptr<AChannel> GetChannel(std::int64_t id) const;
    /// A transport that has no use for end points leaves those two forms to throw `NotImplementedError`.
    virtual std::shared_ptr<AChannel> ConnectChannel(const Engine::IpEndPoint& remote);
    virtual std::shared_ptr<AChannel> ConnectChannel(const std::string& address) = 0;
    virtual std::shared_ptr<AChannel> ConnectChannel(const std::string& ip, int port);
    /// Forgets the channel and disposes it.
    virtual void Remove(std::int64_t channelId);
    virtual void Update() {}

protected:
    /// Throws once the service is disposed, as nothing would ever close the channel.
    void Add(std::shared_ptr<AChannel> channel);

private:
    std::map<std::int64_t, std::shared_ptr<AChannel>> channels_;
};

}  // namespace NetMessage::Network
