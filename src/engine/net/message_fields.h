#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace google::protobuf {
class MessageLite;
}

/// The field names of generated messages, for tools that show a message to a developer.
///
/// Messages are generated for the lite runtime, which knows no field names: loading a module whose messages registered
/// themselves with the full runtime a second time would abort the process. So each set of generated messages also
/// carries its serialized descriptors (a FileDescriptorSet), adds them here when its library is loaded, and a message
/// is read back through them. A file added again, as by a module that is loaded anew, replaces the one from before.
/// Any thread; the descriptors are kept behind a lock.
namespace Engine::Proto {

struct MessageFields;
struct FieldValue;

/// An enumeration value by name; by number when its type has no value of that number.
struct EnumValue {
    std::string name;
    std::int32_t number = 0;
};

/// One value of a field. None stands for a message field that is not set; bytes come as a string.
struct FieldValue {
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, EnumValue,
                 std::shared_ptr<const MessageFields>, std::vector<FieldValue>>
        value;
};

/// A message as its descriptors name it: its type's own name (without package or enclosing message), and every field
/// in the order of the .proto, with its default value where it is not set. A repeated field is a list; a map is a list
/// of its entries.
struct MessageFields {
    std::string typeName;
    std::vector<std::pair<std::string, FieldValue>> fields;
};

/// Takes a serialized FileDescriptorSet, as protoc writes it with --include_imports. Bytes that aren't one are ignored:
/// this runs while a library is loaded, where nothing may throw.
void AddDescriptors(const void* data, std::size_t size) noexcept;

/// The message's fields, or none when no descriptor of its type was added.
std::optional<MessageFields> ReadFields(const google::protobuf::MessageLite& message);

}  // namespace Engine::Proto
