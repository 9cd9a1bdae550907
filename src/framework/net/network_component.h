#pragma once

#include <map>
#include <vector>

#include "engine/base/enum.h"
#include "framework/net/channels/a_service.h"
#include "framework/net/entity/entity.h"
#include "framework/net/message_dispatcher.h"
#include "framework/net/messages/message_packer.h"
#include "framework/net/messages/opcode_type_component.h"
#include "framework/net/session.h"

namespace NetMessage {

enum class NetworkProtocol { KCP, TCP, WebSocket, WebGLSocket };
KAVEL_ENUM(NetworkProtocol, KCP, TCP, WebSocket, WebGLSocket)

/// One transport service and the sessions over it.
class NetworkComponent : public Component, public IBuild<NetworkProtocol, int> {
public:
    /// Marks a payload being dispatched, for as long as it lives. A dispatcher that is replaced, or dropped with its
    /// network, meanwhile lives on until the outermost dispatch has returned, so that a handler may do either without
    /// each dispatch holding on to the dispatcher. Main thread only.
    class Dispatching {
    public:
        Dispatching() { ++depth_; }
        ~Dispatching() {
            if (--depth_ == 0 && !kept_.empty()) Release();
        }
        Dispatching(const Dispatching&) = delete;
        Dispatching& operator=(const Dispatching&) = delete;

    private:
        friend class NetworkComponent;

        static void Keep(std::shared_ptr<IMessageDispatcher> dispatcher);
        static void Release();

        static int depth_;
        static std::vector<std::shared_ptr<IMessageDispatcher>> kept_;
    };

    std::shared_ptr<Network::AService> Service;

    ~NetworkComponent() override;

    /// `packetSize` is the width of TCP's length prefix. Throws for a protocol that has no service.
    void OnBuild(NetworkProtocol protocol, int packetSize) override;
    /// Disposes the sessions and the service.
    void Dispose() override;

    /// The opcode table of the entity that holds this network, or null. An entity keeps its components for its life,
    /// so the one found is remembered until the network gets another owner: sending looks it up for every message.
    const OpcodeTypeComponent* Opcodes() const {
        const NetMessage::Entity* entity = Entity();
        if (entity == nullptr) return nullptr;
        if (opcodes_ == nullptr) opcodes_ = entity->GetComponent<OpcodeTypeComponent>();
        return opcodes_;
    }

    const std::shared_ptr<IMessagePacker>& MessagePacker() const { return messagePacker_; }
    void SetMessagePacker(std::shared_ptr<IMessagePacker> packer) { messagePacker_ = std::move(packer); }
    const std::shared_ptr<IMessageDispatcher>& MessageDispatcher() const { return messageDispatcher_; }
    void SetMessageDispatcher(std::shared_ptr<IMessageDispatcher> dispatcher) {
        Dispatching::Keep(std::exchange(messageDispatcher_, std::move(dispatcher)));
    }

    /// A session that is not started yet. The address is "ip:port" for TCP, and a URL for the WebSocket protocols,
    /// which take no other form and connect at once.
    std::shared_ptr<Session> Create(const std::string& address, ErrorCallback errorCallback,
                                    ConnectCallback connectCallback);
    std::shared_ptr<Session> Create(const std::string& ip, int port, ErrorCallback errorCallback,
                                    ConnectCallback connectCallback);

    /// Null when there is none.
    std::shared_ptr<Session> Get(std::int64_t id) const;
    std::size_t Count() const { return sessions_.size(); }
    /// Forgets the session and disposes it.
    virtual void Remove(std::int64_t id);

    void Update();

protected:
    void OnOwnerChanged() override { opcodes_ = nullptr; }

private:
    Network::AService& RequireService() const;
    std::shared_ptr<Session> Open(std::shared_ptr<Network::AChannel> channel, ErrorCallback errorCallback,
                                  ConnectCallback connectCallback);

    std::map<std::int64_t, std::shared_ptr<Session>> sessions_;
    std::shared_ptr<IMessagePacker> messagePacker_;
    std::shared_ptr<IMessageDispatcher> messageDispatcher_;
    mutable const OpcodeTypeComponent* opcodes_ = nullptr;
};

/// The game's network: Protocol Buffers bodies, a `GameMessageDispatcher` and 4-byte length prefixes.
class GameNetworkComponent : public NetworkComponent, public IBuild<> {
public:
    /// Read when the component is built.
    NetworkProtocol Protocol = NetworkProtocol::TCP;

    using NetworkComponent::OnBuild;
    void OnBuild() override;
};

}  // namespace NetMessage
