#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/base/scope_exit.h"
#include "engine/net/memory_stream.h"
#include "engine/net/proto.h"

namespace NetMessage {

class Session;

/// An undecoded payload, good only during the call, or a decoded message.
using MessageObject = std::variant<Engine::MemoryStream*, std::shared_ptr<Engine::ProtoMessage>>;

class IMessageDispatcher {
public:
    virtual ~IMessageDispatcher() = default;

    virtual void Dispatch(Session& session, int opcode, const MessageObject& message) = 0;
};

/// A callback that may be replaced while it runs: the one replaced lives on until its call returns. Main thread only.
class PayloadHandler {
public:
    using Function = std::function<void(Session&, int opcode, Engine::MemoryStream* payload)>;

    PayloadHandler& operator=(Function function);
    explicit operator bool() const { return function_ != nullptr; }
    /// Throws when none is set.
    void operator()(Session& session, int opcode, Engine::MemoryStream* payload) const {
        if (!function_) RefuseMissing();
        ++running_;
        const Engine::ScopeExit done([this] {
            if (--running_ == 0 && !replaced_.empty()) replaced_.clear();
        });
        (*function_)(session, opcode, payload);
    }

private:
    [[noreturn]] static void RefuseMissing();

    std::unique_ptr<const Function> function_;
    mutable int running_ = 0;
    mutable std::vector<std::unique_ptr<const Function>> replaced_;
};

/// Hands every payload to the one handler that game logic installs.
class GameMessageDispatcher : public IMessageDispatcher {
public:
    /// Gets null in place of a message that is no stream.
    PayloadHandler handler;

    void Dispatch(Session& session, int opcode, const MessageObject& message) override {
        const auto* stream = std::get_if<Engine::MemoryStream*>(&message);
        handler(session, opcode, stream != nullptr ? *stream : nullptr);
    }
    /// To the handlers registered for the opcode with the `MessageDispatcherComponent` of `NetEntity`.
    void Dispatch2(Session& session, int opcode, const MessageObject& message);
};

}  // namespace NetMessage
