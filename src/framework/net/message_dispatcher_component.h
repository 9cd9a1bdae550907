#pragma once

#include <unordered_map>
#include <vector>

#include "framework/net/entity/component.h"
#include "framework/net/message_dispatcher.h"

namespace NetMessage {

struct MessageInfo {
    std::int32_t Opcode = 0;
    MessageObject Message;
};

class IMHandler {
public:
    virtual ~IMHandler() = default;

    virtual void Handle(Session& session, const MessageObject& message) = 0;
    virtual Engine::MessageType GetMessageType() const = 0;
};

/// A handler made of a callback.
class MessageProxy : public IMHandler {
public:
    using Action = std::function<void(Session&, const MessageObject&)>;

    MessageProxy(Engine::MessageType type, Action action) : type_(type), action_(std::move(action)) {}

    void Handle(Session& session, const MessageObject& message) override { action_(session, message); }
    Engine::MessageType GetMessageType() const override { return type_; }

private:
    Engine::MessageType type_;
    Action action_;
};

/// Handlers by opcode.
class MessageDispatcherComponent : public Component {
public:
    /// Handlers are registered by hand, so there is nothing to load.
    void Load() {}

    void RegisterHandler(std::uint16_t opcode, std::shared_ptr<IMHandler> handler);
    /// Calls the opcode's handlers in the order they were registered. A failure is logged and the rest still run.
    void Handle(Session& session, const MessageInfo& messageInfo);

private:
    std::unordered_map<std::int32_t, std::vector<std::shared_ptr<IMHandler>>> handlers_;
};

}  // namespace NetMessage
