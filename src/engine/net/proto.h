#pragma once

#include <memory>
#include <string>
#include <utility>

#include <google/protobuf/message_lite.h>

#include "engine/base/bytes.h"
#include "engine/net/memory_stream.h"

namespace Engine {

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

namespace Detail {

[[noreturn]] void RefuseIncomplete(const ProtoMessage& message);
[[noreturn]] void RefuseOversized(const ProtoMessage& message);

/// The encoded size of a message that can be encoded. It also leaves the sizes of the nested messages cached for the
/// encoding that follows.
inline std::size_t Measure(const ProtoMessage& message) {
    if (!message.IsInitialized()) RefuseIncomplete(message);
    const std::size_t size = message.ByteSizeLong();
    if (!std::in_range<int>(size)) RefuseOversized(message);
    return size;
}

}  // namespace Detail

/// These throw `ArgumentError` for a message that lacks a required field. The second adds the encoded message at the
/// stream's position; it is inline, as a network client encodes every message that it sends with it.
Bytes Encode(const ProtoMessage& message);
inline void Encode(const ProtoMessage& message, MemoryStream& stream) {
    const auto room = stream.Claim(Detail::Measure(message));
    if (!room.empty()) message.SerializeWithCachedSizesToArray(room.data());
}

/// Adds the encoded fields to those that the message has. Throws `FormatError` for malformed bytes.
void Merge(ProtoMessage& message, ByteView bytes);

}  // namespace Proto
}  // namespace Engine
