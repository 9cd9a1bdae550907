/*
 * Converts protobuf messages to bytes and back. Decoding by type makes an instance and then merges
 * into it, and the stream versions work on whatever remains in the stream.
 */
#include "framework/net/messages/protobuf_packer.h"

#include "engine/base/errors.h"
#include "engine/base/format.h"

using namespace Engine;

namespace NetMessage::ProtobufStreamHelper {

Bytes ToBytes(const ProtoMessage& message) { return Proto::Encode(message); }

std::shared_ptr<ProtoMessage> FromBytes(MessageType type, ByteView bytes, std::size_t index, std::size_t count) {
    auto instance = Proto::New(type);
    FromBytes(*instance, bytes, index, count);
    return instance;
}

ProtoMessage& FromBytes(ProtoMessage& instance, ByteView bytes, std::size_t index, std::size_t count) {
    // The first test keeps the subtraction from wrapping below zero, and subtracting instead of
    // adding keeps a huge count from overflowing. Of 10 bytes, index 4 allows a count of up to 6.
    if (index > bytes.size() || count > bytes.size() - index) {
        throw IndexError(Format("{0} bytes from {1} do not lie within {2}", count, index, bytes.size()));
    }
    Proto::Merge(instance, bytes.subspan(index, count));
    return instance;
}

std::shared_ptr<ProtoMessage> FromStream(MessageType type, const MemoryStream& stream) {
    return FromBytes(type, stream.Remaining(), 0, stream.Remaining().size());
}

ProtoMessage& FromStream(ProtoMessage& instance, const MemoryStream& stream) {
    Proto::Merge(instance, stream.Remaining());
    return instance;
}

}  // namespace NetMessage::ProtobufStreamHelper
