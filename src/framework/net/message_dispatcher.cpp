#include "framework/net/message_dispatcher.h"

#include "engine/base/errors.h"
#include "engine/base/scope_exit.h"
#include "framework/net/message_dispatcher_component.h"
#include "framework/net/net_entity.h"

namespace NetMessage {

PayloadHandler& PayloadHandler::operator=(Function function) {
    auto next = function ? std::make_unique<const Function>(std::move(function)) : nullptr;
    if (running_ > 0 && function_) replaced_.push_back(std::move(function_));
    function_ = std::move(next);
    return *this;
}

void PayloadHandler::operator()(Session& session, int opcode, Engine::MemoryStream* payload) const {
    if (!function_) throw Engine::MissingReferenceError("No message handler is installed");
    ++running_;
    const Engine::ScopeExit done([this] {
        if (--running_ == 0) replaced_.clear();
    });
    (*function_)(session, opcode, payload);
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
