/*
 * Replaces the payload callback without destroying one that is still running, and passes messages
 * on to the opcode table held by `NetEntity`.
 */
#include "framework/net/message_dispatcher.h"

#include "engine/base/errors.h"
#include "framework/net/message_dispatcher_component.h"
#include "framework/net/net_entity.h"

namespace NetMessage {

PayloadHandler& PayloadHandler::operator=(Function function) {
    auto next = function ? std::make_unique<const Function>(std::move(function)) : nullptr;
    // Destroying a running function would free the captures it still uses, so it is parked here
    // until the outermost call ends.
    if (running_ > 0 && function_) replaced_.push_back(std::move(function_));
    function_ = std::move(next);
    return *this;
}

void PayloadHandler::RefuseMissing() { throw Engine::MissingReferenceError("No message handler is installed"); }

void GameMessageDispatcher::Dispatch2(Session& session, int opcode, const MessageObject& message) {
    auto* table = NetEntity::Instance().GetComponent<MessageDispatcherComponent>();
    if (table == nullptr) throw Engine::MissingReferenceError("NetEntity is not built");
    table->Handle(session, {opcode, message});
}

}  // namespace NetMessage
