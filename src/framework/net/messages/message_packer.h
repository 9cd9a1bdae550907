#pragma once

#include "engine/net/memory_stream.h"
#include "engine/net/proto.h"

namespace NetMessage {

/// Turns messages into bytes and back. Reading into an instance merges into it, and returns it.
class IMessagePacker {
public:
    using Message = Engine::ProtoMessage;

    virtual ~IMessagePacker() = default;

    virtual Engine::Bytes SerializeTo(const Message& message) = 0;
    /// At the stream's position.
    virtual void SerializeTo(const Message& message, Engine::MemoryStream& stream) = 0;

    virtual std::shared_ptr<Message> DeserializeFrom(Engine::MessageType type, Engine::ByteView bytes,
                                                     std::size_t index, std::size_t count) = 0;
    virtual Message& DeserializeFrom(Message& instance, Engine::ByteView bytes, std::size_t index,
                                     std::size_t count) = 0;
    /// From the stream's position to its end. The position stays.
    virtual std::shared_ptr<Message> DeserializeFrom(Engine::MessageType type, const Engine::MemoryStream& stream) = 0;
    virtual Message& DeserializeFrom(Message& instance, const Engine::MemoryStream& stream) = 0;
};

}  // namespace NetMessage
