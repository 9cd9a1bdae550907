#include "framework/net/message_dispatcher.h"

#include "engine/base/errors.h"
#include "framework/net/message_dispatcher_component.h"
#include "framework/net/net_entity.h"

namespace NetMessage {

void PayloadHandler::operator()(Session& session, int opcode, Engine::MemoryStream* payload) const {
    const auto running = function_;
    if (!running) throw Engine::MissingReferenceError("No message handler is installed");
    (*running)(session, opcode, payload);
}

void GameMessageDispatcher::Dispatch(Session& session, int opcode, const MessageObject& message) {
    const auto* stream = std::get_if<Engine::MemoryStream*>(&message);
    handler(session, opcode, stream != nullptr ? *stream : nullptr);
}

void GameMessageDispatcher::Dispatch2(Session& session, int opcode, const MessageObject& message) {
    auto* table = NetEntity::Instance().GetComponent<MessageDispatcherComponent>();
    if (table == nullptr) throw Engine::MissingReferenceError("NetEntity is not built");
    table->Handle(session, {opcode, message});
}

}  // namespace NetMessage
