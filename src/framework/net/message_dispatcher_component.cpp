#include "framework/net/message_dispatcher_component.h"

#include "engine/base/errors.h"
#include "framework/core/logs/log.h"
#include "framework/net/session.h"

using namespace Framework;

namespace NetMessage {

void MessageDispatcherComponent::RegisterHandler(std::uint16_t opcode, std::shared_ptr<IMHandler> handler) {
    if (!handler) throw Engine::MissingArgumentError("handler");
    handlers_[opcode].push_back(std::move(handler));
}

void MessageDispatcherComponent::Handle(Session& session, const MessageInfo& messageInfo) {
    const auto found = handlers_.find(messageInfo.Opcode);
    if (found == handlers_.end()) return Log::System().E("消息没有处理: {0}", messageInfo.Opcode);
    const auto keepAlive = weak_from_this().lock();
    const Session::InUse inUse(session);  // Each handler is given the session, which one before it may let go.
    const auto& handlers = found->second;
    // By index, as a handler may register another.
    for (std::size_t i = 0, count = handlers.size(); i < count; ++i) {
        try {
            handlers[i]->Handle(session, messageInfo.Message);
        } catch (...) {
            Log::System().E(Engine::DescribeCurrentFailure());
        }
    }
}

}  // namespace NetMessage
