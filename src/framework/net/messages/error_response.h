#pragma once

#include "engine/base/errors.h"
#include "framework/net/messages/message.h"

namespace NetMessage {

/// The answer that a session gives its pending requests when it is disposed. It never travels.
class ErrorResponse final : public IResponse {
public:
    Engine::MessageType Type() const override { return nullptr; }
    const Engine::ProtoMessage& Body() const override { throw Engine::ArgumentError("An ErrorResponse can't be sent"); }

    std::int32_t Error() const override { return error_; }
    void SetError(std::int32_t error) override { error_ = error; }
    const std::string& Message() const override { return message_; }
    void SetMessage(std::string message) override { message_ = std::move(message); }
    std::int32_t RpcId() const override { return rpcId_; }
    void SetRpcId(std::int32_t rpcId) override { rpcId_ = rpcId; }

private:
    std::int32_t error_ = 0;
    std::string message_;
    std::int32_t rpcId_ = 0;
};

}  // namespace NetMessage
