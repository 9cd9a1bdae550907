/*
 * Runs one network: a service chosen by protocol, and the sessions opened on it, filed by id.
 * Creating a session opens a channel on the service and wraps it, and each update is handed to the
 * service. Code called from a session may let go of the network or its dispatcher, so several
 * steps here hold objects until such a call is over.
 */
#include "framework/net/network_component.h"

#include "engine/base/format.h"
#include "framework/net/entity/component_factory.h"
#include "framework/net/messages/protobuf_packer.h"
#include "framework/net/tcp/packet_parser.h"
#include "framework/net/tcp/t_service.h"
#include "framework/net/websockets/w_channel.h"
#include "framework/net/websockets/wg_channel.h"

namespace NetMessage {
namespace {

// Only the TCP service takes `packetSize`; for the other two it has no effect.
std::shared_ptr<Network::AService> MakeService(NetworkProtocol protocol, int packetSize) {
    switch (protocol) {
        case NetworkProtocol::TCP:
            return std::make_shared<TCP::TService>(packetSize);
        case NetworkProtocol::WebSocket:
            return std::make_shared<WebSockets::WService>();
        case NetworkProtocol::WebGLSocket:
            return std::make_shared<WebGLSockets::WGService>();
        default:
            throw Engine::NotImplementedError(Engine::Format("not implement protocol {0}", protocol));
    }
}

}  // namespace

// Static, so that one count and one list serve the dispatches of all networks.
int NetworkComponent::Dispatching::depth_ = 0;
std::vector<std::shared_ptr<IMessageDispatcher>> NetworkComponent::Dispatching::kept_;

void NetworkComponent::Dispatching::Keep(std::shared_ptr<IMessageDispatcher> dispatcher) {
    // With no dispatch running, the argument is simply dropped on return.
    if (depth_ > 0 && dispatcher) kept_.push_back(std::move(dispatcher));
}

void NetworkComponent::Dispatching::Release() {
    const auto released = std::move(kept_);  // A dispatcher's destructor may dispatch in turn.
    // A moved-from vector has no promised content, so it is emptied before `released` is destroyed
    // at the end of the scope.
    kept_.clear();
}

NetworkComponent::~NetworkComponent() {
    Dispatching::Keep(std::move(messageDispatcher_));
    // Game code inside a session's call may let the network go with its last reference to the session.
    for (const auto& [id, session] : sessions_) session->KeepWhileInUse(session);
}

void NetworkComponent::OnBuild(NetworkProtocol protocol, int packetSize) {
    Service = MakeService(protocol, packetSize);
}

void NetworkComponent::Dispose() {
    if (IsDisposed()) return;
    // Disposing the sessions may drop the last outside reference to this network, whose fields are
    // still needed below.
    const auto self = Share(this);
    Component::Dispose();
    // Walks a copy, since a session's disposal may lead to `Remove`, which changes the map. The
    // copy also keeps each session alive through its own `Dispose`.
    for (const auto& [id, session] : std::map(sessions_)) session->Dispose();
    if (Service) Service->Dispose();
}

std::shared_ptr<Session> NetworkComponent::Create(const std::string& address, ErrorCallback errorCallback,
                                                  ConnectCallback connectCallback) {
    // `RequireService` throws before a channel is opened when the network is unbuilt or disposed.
    return Open(RequireService().ConnectChannel(address), std::move(errorCallback), std::move(connectCallback));
}

std::shared_ptr<Session> NetworkComponent::Create(const std::string& ip, int port, ErrorCallback errorCallback,
                                                  ConnectCallback connectCallback) {
    return Open(RequireService().ConnectChannel(ip, port), std::move(errorCallback), std::move(connectCallback));
}

std::shared_ptr<Session> NetworkComponent::Open(std::shared_ptr<Network::AChannel> channel, ErrorCallback errorCallback,
                                                ConnectCallback connectCallback) {
    // The closing `true` asks the factory for a session from the pool.
    auto session = ComponentFactory::CreateWithOwner<Session>(this, std::move(channel), std::move(errorCallback),
                                                              std::move(connectCallback), true);
    sessions_.emplace(session->Id(), session);
    return session;
}

std::shared_ptr<Session> NetworkComponent::Get(std::int64_t id) const {
    const auto found = sessions_.find(id);
    return found != sessions_.end() ? found->second : nullptr;
}

void NetworkComponent::Remove(std::int64_t id) {
    // The session leaves the map before it is disposed, so a nested `Remove` of the same id finds
    // nothing. The extracted node keeps it alive until `Dispose` returns, and an unknown id is
    // ignored.
    if (const auto removed = sessions_.extract(id)) removed.mapped()->Dispose();
}

void NetworkComponent::Update() {
    if (Service) Service->Update();
}

Network::AService& NetworkComponent::RequireService() const {
    if (!Service || IsDisposed()) throw Engine::InvalidOperationError("The network is not built, or is disposed");
    return *Service;
}

void GameNetworkComponent::OnBuild() {
    SetMessagePacker(std::make_shared<ProtobufPacker>());
    SetMessageDispatcher(std::make_shared<GameMessageDispatcher>());
    // Calls the inherited build with two arguments. `Protocol` is read here, so setting it later
    // does not change the service already made.
    OnBuild(Protocol, TCP::Packet::PacketSizeLength4);
}

}  // namespace NetMessage
