#include "engine/net/proto.h"

#include <utility>

#include <google/protobuf/io/coded_stream.h>

#include "engine/base/errors.h"
#include "engine/net/memory_stream.h"

namespace Engine::Proto {
namespace {

/// Also leaves the sizes of the nested messages cached for the encoding that follows.
std::size_t Measure(const ProtoMessage& message) {
    if (!message.IsInitialized()) throw ArgumentError(FullName(message) + " lacks a required field");
    const std::size_t size = message.ByteSizeLong();
    if (!std::in_range<int>(size)) throw OverflowError(FullName(message) + " is too large to encode");
    return size;
}

}  // namespace

std::shared_ptr<ProtoMessage> New(MessageType type) {
    if (type == nullptr) throw MissingArgumentError("type");
    return std::shared_ptr<ProtoMessage>(type->New());
}

std::string FullName(const ProtoMessage& message) { return message.GetTypeName(); }

Bytes Encode(const ProtoMessage& message) {
    Bytes bytes(Measure(message));
    if (!bytes.empty()) message.SerializeWithCachedSizesToArray(bytes.data());
    return bytes;
}

void Encode(const ProtoMessage& message, MemoryStream& stream) {
    const auto room = stream.Claim(Measure(message));
    if (!room.empty()) message.SerializeWithCachedSizesToArray(room.data());
}

void Merge(ProtoMessage& message, ByteView bytes) {
    if (!std::in_range<int>(bytes.size())) throw OverflowError("Too many bytes for a " + FullName(message));
    google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
    if (!message.MergePartialFromCodedStream(&input) || !input.ConsumedEntireMessage() || !message.IsInitialized()) {
        throw FormatError("The bytes are no " + FullName(message));
    }
}

}  // namespace Engine::Proto
