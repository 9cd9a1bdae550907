/*
 * Does the parts of a dump that need no template: reading a whole stream, and walking the fields
 * of protobuf messages. DumpValue recurses for nested messages and lists and hands plain values
 * back to DoDump in the header. Each step appends to the one `text_`, so the order of the calls is
 * the order of the output.
 */
#include "framework/core/utils/dumper.h"

#include <variant>

#include "engine/base/errors.h"
#include "engine/net/proto.h"

Engine::Bytes Utils::Dumper::StreamToBytes(std::istream& stream) {
    const std::streampos position = stream.tellg();
    const std::streamoff length = stream.seekg(0, std::ios::end).tellg();
    // A failed seek makes tellg return -1. This has to be caught before the length becomes an
    // unsigned size.
    if (length < 0) throw Engine::IoError("The stream has no length");
    Engine::Bytes bytes(length);
    stream.seekg(position).read(reinterpret_cast<char*>(bytes.data()), length);
    // From position 4 of 10 bytes the read gets 6, then sets the end and fail bits. A failed
    // stream ignores seekg, so the bits go first.
    stream.clear();
    stream.seekg(position);
    return bytes;
}

void Utils::Dumper::DumpMessage(const google::protobuf::MessageLite& message) {
    if (const auto fields = Engine::Proto::ReadFields(message)) {
        DumpMessage(*fields);
    } else {
        // Messages that were not compiled by kavel_add_messages carry no descriptors.
        const std::string name = Engine::Proto::FullName(message);
        Framework::Log::Debug().W("unsupport type: " + name);
        text_ += name + ", ";
    }
}

void Utils::Dumper::DumpMessage(const Engine::Proto::MessageFields& message) {
    text_ += "<" + message.typeName + ">{";
    for (const auto& [name, value] : message.fields) {
        text_.append(name).append(":");
        DumpValue(value);
    }
    text_ += '}';
}

void Utils::Dumper::DumpValue(const Engine::Proto::FieldValue& value) {
    std::visit(
        [this]<class T>(const T& item) {
            if constexpr (std::same_as<T, std::monostate>) {
                text_ += "null,";
            } else if constexpr (std::same_as<T, Engine::Proto::EnumValue>) {
                text_ += item.name + ", ";
            } else if constexpr (std::same_as<T, std::shared_ptr<const Engine::Proto::MessageFields>>) {
                DumpMessage(*item);
            } else if constexpr (std::same_as<T, std::vector<Engine::Proto::FieldValue>>) {
                text_ += '[';
                // Each element brings its own comma, so a list of 1 and 2 gives "[1, 2, ]".
                for (const auto& element : item) DumpValue(element);
                text_ += ']';
            } else {
                DoDump(item);  // Numbers, truth values and texts, as in any other object.
            }
        },
        value.value);
}
