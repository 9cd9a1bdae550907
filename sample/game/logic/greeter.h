#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/visuals/text.h"
#include "framework/net/network_component.h"

namespace Sample {

/// Greets the game server over TCP and over WebSocket, and shows the answers. Its sessions end with it.
class Greeter : public Engine::Component {
public:
    Engine::Task<> Greet(std::string name, Engine::Ref<Engine::Text> overTcp, Engine::Ref<Engine::Text> overWebSocket);

private:
    void OnDestroy() override;
    void Ask(NetMessage::NetworkComponent& network, const std::string& address, const std::string& name,
             Engine::Ref<Engine::Text> label);

    std::shared_ptr<NetMessage::GameNetworkComponent> webSocketNetwork_;
    std::vector<std::shared_ptr<NetMessage::Session>> sessions_;
};

}  // namespace Sample
