/*
 * Holds the root entity of the process and drives it. Each update runs the synchronization context
 * first and the game network after it.
 */
#include "framework/net/net_entity.h"

#include "engine/base/immortal.h"
#include "framework/core/threading/one_thread_synchronization_context.h"
#include "framework/net/message_dispatcher_component.h"
#include "framework/net/messages/opcode_type_component.h"

namespace NetMessage {
namespace {

struct Root {
    std::shared_ptr<NetEntity> entity = std::make_shared<NetEntity>();
};

}  // namespace

NetEntity& NetEntity::Instance() { return *Engine::Immortal<Root>().entity; }

void NetEntity::OnBuild() {
    // Kept in a field so that `Update` needs no lookup each frame. A second build throws here,
    // because the class is held already.
    gameNetworkComponent = AddComponent<GameNetworkComponent>();
    AddComponent<OpcodeTypeComponent>();
    AddComponent<MessageDispatcherComponent>();
}

void NetEntity::Update() {
    Utils::OneThreadSynchronizationContext::Instance().Update();
    if (!gameNetworkComponent) throw Engine::InvalidOperationError("NetEntity is updated before it is built");
    gameNetworkComponent->Update();
}

}  // namespace NetMessage
