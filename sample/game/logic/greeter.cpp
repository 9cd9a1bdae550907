/*
 * Asks the platform server for a game server, then greets that server over TCP and over WebSocket
 * and shows each reply in its own label. Greet calls Ask once for each network. The TCP network is
 * the shared one of NetEntity, while the WebSocket one is built here and disposed here.
 */
#include "logic/greeter.h"

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/net/http/web.h"
#include "framework/net/net_entity.h"
#include "framework/startup/platform/runtime_info.h"
#include "sample.pb.h"

using namespace Engine;
using NetMessage::NetEntity;

namespace Sample {
namespace {

constexpr std::size_t kOpcodeSize = 4;

void Show(Ref<Text> label, const std::string& text) {
    // Answers arrive later, when the label may be gone. Then nothing is logged either.
    if (!label) return;
    label->SetText(text);
    Console::Log(Format("Sample: {0} says {1}", label->Name(), text));
}

}  // namespace

Task<> Greeter::Greet(std::string name, Ref<Text> overTcp, Ref<Text> overWebSocket) {
    const Ref self{this};
    const std::string& platform = Framework::RuntimeInfo::RequireServerUrlConfig().platform_url;
    const WebResponse response = co_await Web::Get(JoinPath(platform, "Platform/getGameServer"), 5);
    if (!self) co_return;

    Json server;
    try {
        server = Json::Parse(response.Text());
    } catch (const FormatError&) {
        // Any other platform server is good for a start, but knows no game server.
    }
    // Covers a reply that is not JSON, which leaves the value empty, as well as JSON without this
    // entry.
    if (server.Find("tcp") == nullptr) {
        for (const auto label : {overTcp, overWebSocket}) Show(label, "没有游戏服务器 No game server");
        co_return;
    }

    webSocketNetwork_ = std::make_shared<NetMessage::GameNetworkComponent>();
    webSocketNetwork_->SetOwner(&NetEntity::Instance());
    webSocketNetwork_->Protocol = NetMessage::NetworkProtocol::WebSocket;
    webSocketNetwork_->Build();
    Ask(*NetEntity::Instance().gameNetworkComponent, server.At("tcp").AsString(), name, overTcp);
    Ask(*webSocketNetwork_, server.At("websocket").AsString(), name, overWebSocket);
}

void Greeter::Ask(NetMessage::NetworkComponent& network, const std::string& address, const std::string& name,
                  Ref<Text> label) {
    auto& dispatcher = dynamic_cast<NetMessage::GameMessageDispatcher&>(*network.MessageDispatcher());
    // Assigning replaces the network's previous handler, so replies go to the label of the latest
    // Ask.
    dispatcher.handler = [label](NetMessage::Session&, int, MemoryStream* payload) {
        const ByteView bytes = payload->View();
        // Skips the opcode in front of the message. A payload of 3 bytes is cut at 3 and not at 4,
        // which gives an empty body instead of a range past the end.
        const ByteView body = bytes.subspan(std::min(kOpcodeSize, bytes.size()));
        sample::GreetingReply reply;
        Show(label, reply.ParseFromArray(body.data(), static_cast<int>(body.size())) ? reply.message() : "?");
    };
    const auto onError = [self = Ref(this), label](int code) {
        if (self && !self->Owner().IsBeingDestroyed()) Show(label, Format("错误 Error {0}", code));
    };
    const auto session = sessions_.emplace_back(network.Create(address, onError, nullptr));
    session->Start();
    sample::Greeting greeting;
    greeting.set_name(name);
    session->Send(sample::OPCODE_GREETING, greeting);
}

void Greeter::OnDestroy() {
    // Sessions go before the network that created them.
    for (const auto& session : sessions_) session->Dispose();
    if (webSocketNetwork_) webSocketNetwork_->Dispose();
}

}  // namespace Sample
