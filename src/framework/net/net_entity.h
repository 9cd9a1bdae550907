#pragma once

#include "framework/net/entity/entity.h"
#include "framework/net/network_component.h"

namespace NetMessage {

/// The root of the network client. Game logic calls `Build` on the instance once, and then `Update` every frame.
class NetEntity : public Entity, public IBuild<> {
public:
    static NetEntity& Instance();

    std::shared_ptr<GameNetworkComponent> gameNetworkComponent;

    /// Adds the game network, an `OpcodeTypeComponent` and a `MessageDispatcherComponent`.
    void OnBuild() override;
    /// Delivers what has arrived, and then writes what was sent.
    void Update();
};

}  // namespace NetMessage
