#pragma once

#include <cstdint>
#include <string>

#include "engine/net/proto.h"

namespace NetMessage {

/// A game message: one that is sent behind its opcode. Generated classes can't be derived from, so game logic wraps
/// them in `GameMessage`, `GameRequest` or `GameResponse`.
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual Engine::MessageType Type() const = 0;
    virtual const Engine::ProtoMessage& Body() const = 0;
};

class IRequest : public IMessage {
public:
    virtual std::int32_t RpcId() const = 0;
    virtual void SetRpcId(std::int32_t rpcId) = 0;
};

class IResponse : public IMessage {
public:
    virtual std::int32_t Error() const = 0;
    virtual void SetError(std::int32_t error) = 0;
    virtual const std::string& Message() const = 0;
    virtual void SetMessage(std::string message) = 0;
    virtual std::int32_t RpcId() const = 0;
    virtual void SetRpcId(std::int32_t rpcId) = 0;
};

template <class Generated, class Interface = IMessage>
class GameMessage : public Interface {
public:
    Generated body;

    Engine::MessageType Type() const override { return Engine::MessageTypeOf<Generated>(); }
    const Engine::ProtoMessage& Body() const override { return body; }
};

/// For a message with the field `rpc_id`.
template <class Generated>
class GameRequest : public GameMessage<Generated, IRequest> {
public:
    std::int32_t RpcId() const override { return this->body.rpc_id(); }
    void SetRpcId(std::int32_t rpcId) override { this->body.set_rpc_id(rpcId); }
};

/// For a message with the fields `error`, `message` and `rpc_id`.
template <class Generated>
class GameResponse : public GameMessage<Generated, IResponse> {
public:
    std::int32_t Error() const override { return this->body.error(); }
    void SetError(std::int32_t error) override { this->body.set_error(error); }
    const std::string& Message() const override { return this->body.message(); }
    void SetMessage(std::string message) override { this->body.set_message(std::move(message)); }
    std::int32_t RpcId() const override { return this->body.rpc_id(); }
    void SetRpcId(std::int32_t rpcId) override { this->body.set_rpc_id(rpcId); }
};

/// Lets a message class state its opcode, for game logic that registers its classes from a list.
struct MessageAttribute {
    std::int32_t Opcode = 0;
};

}  // namespace NetMessage
