/*
 * Creates, encodes and merges messages through their common base class, without knowing the
 * generated type.
 */
#include "engine/net/proto.h"

#include <utility>

#include <google/protobuf/io/coded_stream.h>

#include "engine/base/errors.h"
#include "engine/net/memory_stream.h"

namespace Engine::Proto {

void Detail::RefuseIncomplete(const ProtoMessage& message) {
    throw ArgumentError(FullName(message) + " lacks a required field");
}

void Detail::RefuseOversized(const ProtoMessage& message) {
    throw OverflowError(FullName(message) + " is too large to encode");
}

std::shared_ptr<ProtoMessage> New(MessageType type) {
    if (type == nullptr) throw MissingArgumentError("type");
    return std::shared_ptr<ProtoMessage>(type->New());
}

std::string FullName(const ProtoMessage& message) { return message.GetTypeName(); }

Bytes Encode(const ProtoMessage& message) {
    Bytes bytes(Detail::Measure(message));
    // Measure has just cached the sizes that this call relies on, so the message must not change
    // in between.
    if (!bytes.empty()) message.SerializeWithCachedSizesToArray(bytes.data());
    return bytes;
}

void Merge(ProtoMessage& message, ByteView bytes) {
    if (!std::in_range<int>(bytes.size())) throw OverflowError("Too many bytes for a " + FullName(message));
    google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
    // The parse accepts missing required fields, so IsInitialized looks at the merged whole: a
    // field set before the merge counts. Fields read before a failure stay in the message.
    if (!message.MergePartialFromCodedStream(&input) || !input.ConsumedEntireMessage() || !message.IsInitialized()) {
        throw FormatError("The bytes are no " + FullName(message));
    }
}

}  // namespace Engine::Proto
