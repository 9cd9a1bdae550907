#pragma once

#include <memory>
#include <string>

#include <google/protobuf/message_lite.h>

#include "engine/base/bytes.h"

namespace Engine {

class MemoryStream;

/// The base of every generated Protocol Buffers message.
using ProtoMessage = google::protobuf::MessageLite;

/// A message class, named by its default instance; null for none.
using MessageType = const ProtoMessage*;

template <class Generated>
MessageType MessageTypeOf() {
    return &Generated::default_instance();
}

/// The Protocol Buffers runtime, for code that does not know the generated classes.
namespace Proto {

/// Throws `MissingArgumentError` for no type.
std::shared_ptr<ProtoMessage> New(MessageType type);
/// With its package, as in "sample.Greeting".
std::string FullName(const ProtoMessage& message);

/// These throw `ArgumentError` for a message that lacks a required field.
Bytes Encode(const ProtoMessage& message);
void Encode(const ProtoMessage& message, MemoryStream& stream);

/// Adds the encoded fields to those that the message has. Throws `FormatError` for malformed bytes.
void Merge(ProtoMessage& message, ByteView bytes);

}  // namespace Proto
}  // namespace Engine
