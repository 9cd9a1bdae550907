/*
 * Provides the protobuf form of the message packer. The packer keeps no state and forwards to free
 * functions, which can also be called without one.
 */
#pragma once

#include "framework/net/messages/message_packer.h"

namespace NetMessage {

/// Decoding throws `FormatError` for malformed bytes, and `IndexError` for a range outside them.
namespace ProtobufStreamHelper {

Engine::Bytes ToBytes(const Engine::ProtoMessage& message);
// Writes into the caller's stream, where `ToBytes` returns a buffer of its own.
inline void ToStream(const Engine::ProtoMessage& message, Engine::MemoryStream& stream) {
    Engine::Proto::Encode(message, stream);
}

// An index equal to the size is accepted with a count of 0, and yields a new instance with nothing
// merged in.
std::shared_ptr<Engine::ProtoMessage> FromBytes(Engine::MessageType type, Engine::ByteView bytes, std::size_t index,
                                                std::size_t count);
// Fields that the bytes leave out keep the value they had, so clear a reused instance first when a
// fresh message is wanted.
Engine::ProtoMessage& FromBytes(Engine::ProtoMessage& instance, Engine::ByteView bytes, std::size_t index,
                                std::size_t count);
std::shared_ptr<Engine::ProtoMessage> FromStream(Engine::MessageType type, const Engine::MemoryStream& stream);
Engine::ProtoMessage& FromStream(Engine::ProtoMessage& instance, const Engine::MemoryStream& stream);

}  // namespace ProtobufStreamHelper

// With no fields of its own, one instance can be shared by several users without their calls
// affecting each other.
class ProtobufPacker : public IMessagePacker {
public:
    Engine::Bytes SerializeTo(const Message& message) override { return ProtobufStreamHelper::ToBytes(message); }

    void SerializeTo(const Message& message, Engine::MemoryStream& stream) override {
        ProtobufStreamHelper::ToStream(message, stream);
    }

    std::shared_ptr<Message> DeserializeFrom(Engine::MessageType type, Engine::ByteView bytes, std::size_t index,
                                             std::size_t count) override {
        return ProtobufStreamHelper::FromBytes(type, bytes, index, count);
    }

    // The result refers to the caller's `instance`, so it is good only as long as that lives.
    Message& DeserializeFrom(Message& instance, Engine::ByteView bytes, std::size_t index, std::size_t count) override {
        return ProtobufStreamHelper::FromBytes(instance, bytes, index, count);
    }

    std::shared_ptr<Message> DeserializeFrom(Engine::MessageType type, const Engine::MemoryStream& stream) override {
        return ProtobufStreamHelper::FromStream(type, stream);
    }

    Message& DeserializeFrom(Message& instance, const Engine::MemoryStream& stream) override {
        return ProtobufStreamHelper::FromStream(instance, stream);
    }
};

}  // namespace NetMessage
