/*
 * Reads lite messages by field name, through descriptors that are added at run time.
 * AddDescriptors stores each file under its name and drops the reader; the next ReadFields makes a
 * new one from all stored files, looks the type up by its full name, and moves the message over by
 * encoding it and parsing the bytes into a dynamic copy. Collect walks that copy by reflection and
 * is entered again through Read for nested messages. One lock guards the files and the reader, and
 * ReadFields holds it until its result is complete.
 */
#include "engine/net/message_fields.h"

#include <map>
#include <mutex>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>

#include "engine/base/immortal.h"

namespace Engine::Proto {
namespace {

namespace pb = google::protobuf;

/// A file that does not build leaves its messages without names; it must not stop the others.
class QuietErrors : public pb::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string&, const std::string&, const pb::Message*, ErrorLocation,
                  const std::string&) override {}
};

/// The pool that messages are read through, made anew from the latest files when a set was added since.
struct Reader {
    explicit Reader(const std::map<std::string, pb::FileDescriptorProto>& files) {
        // The pool builds a file from the database when a lookup first needs it, so files may be
        // added here in any order, even before their imports.
        for (const auto& [name, file] : files) database.Add(file);
    }

    // The pool keeps pointers to the database and the collector, so both must stand before it, to
    // be made earlier and destroyed later.
    pb::SimpleDescriptorDatabase database;
    QuietErrors errors;
    pb::DescriptorPool pool{&database, &errors};
    pb::DynamicMessageFactory factory{&pool};  // Declared last: its messages refer to the pool.
};

struct Descriptors {
    std::mutex lock;
    std::map<std::string, pb::FileDescriptorProto> files;  ///< By file name.
    std::unique_ptr<Reader> reader;                        ///< None after a change.
};

FieldValue Read(const pb::Message& message);

// A number that the type does not define serves as its own name: 7 gives the name "7" and the
// number 7.
FieldValue ReadEnum(const pb::FieldDescriptor& field, int number) {
    const pb::EnumValueDescriptor* value = field.enum_type()->FindValueByNumber(number);
    return {EnumValue{value != nullptr ? value->name() : std::to_string(number), number}};
}

FieldValue ReadOne(const pb::Message& message, const pb::FieldDescriptor& field) {
    const pb::Reflection& reflection = *message.GetReflection();
    using enum pb::FieldDescriptor::CppType;
    switch (field.cpp_type()) {
        case CPPTYPE_INT32:
            return {std::int64_t{reflection.GetInt32(message, &field)}};
        case CPPTYPE_INT64:
            return {std::int64_t{reflection.GetInt64(message, &field)}};
        case CPPTYPE_UINT32:
            return {std::uint64_t{reflection.GetUInt32(message, &field)}};
        case CPPTYPE_UINT64:
            return {std::uint64_t{reflection.GetUInt64(message, &field)}};
        case CPPTYPE_FLOAT:
            return {reflection.GetFloat(message, &field)};
        case CPPTYPE_DOUBLE:
            return {reflection.GetDouble(message, &field)};
        case CPPTYPE_BOOL:
            return {reflection.GetBool(message, &field)};
        case CPPTYPE_ENUM:
            return ReadEnum(field, reflection.GetEnumValue(message, &field));
        case CPPTYPE_STRING:
            return {reflection.GetString(message, &field)};
        case CPPTYPE_MESSAGE:
            // An unset message field would read as its type's default instance. In a type that
            // contains itself, that instance has the same field unset, and Read would never come
            // to an end.
            if (!reflection.HasField(message, &field)) return {};
            return Read(reflection.GetMessage(message, &field));
    }
    return {};
}

FieldValue ReadAt(const pb::Message& message, const pb::FieldDescriptor& field, int index) {
    const pb::Reflection& reflection = *message.GetReflection();
    using enum pb::FieldDescriptor::CppType;
    switch (field.cpp_type()) {
        case CPPTYPE_INT32:
            return {std::int64_t{reflection.GetRepeatedInt32(message, &field, index)}};
        case CPPTYPE_INT64:
            return {std::int64_t{reflection.GetRepeatedInt64(message, &field, index)}};
        case CPPTYPE_UINT32:
            return {std::uint64_t{reflection.GetRepeatedUInt32(message, &field, index)}};
        case CPPTYPE_UINT64:
            return {std::uint64_t{reflection.GetRepeatedUInt64(message, &field, index)}};
        case CPPTYPE_FLOAT:
            return {reflection.GetRepeatedFloat(message, &field, index)};
        case CPPTYPE_DOUBLE:
            return {reflection.GetRepeatedDouble(message, &field, index)};
        case CPPTYPE_BOOL:
            return {reflection.GetRepeatedBool(message, &field, index)};
        case CPPTYPE_ENUM:
            return ReadEnum(field, reflection.GetRepeatedEnumValue(message, &field, index));
        case CPPTYPE_STRING:
            return {reflection.GetRepeatedString(message, &field, index)};
        case CPPTYPE_MESSAGE:
            return Read(reflection.GetRepeatedMessage(message, &field, index));
    }
    return {};
}

MessageFields Collect(const pb::Message& message) {
    const pb::Descriptor& type = *message.GetDescriptor();
    MessageFields fields{.typeName = type.name(), .fields = {}};
    for (int i = 0; i < type.field_count(); ++i) {
        const pb::FieldDescriptor& field = *type.field(i);
        FieldValue value;
        // The C++ type of a field does not tell a repeated one from a single one, and protobuf
        // aborts the process when a getter of the wrong kind is used.
        if (field.is_repeated()) {
            std::vector<FieldValue> items;
            const int count = message.GetReflection()->FieldSize(message, &field);
            for (int at = 0; at < count; ++at) items.push_back(ReadAt(message, field, at));
            value.value = std::move(items);
        } else {
            value = ReadOne(message, field);
        }
        fields.fields.emplace_back(field.name(), std::move(value));
    }
    return fields;
}

FieldValue Read(const pb::Message& message) { return {std::make_shared<const MessageFields>(Collect(message))}; }

}  // namespace

void AddDescriptors(const void* data, std::size_t size) noexcept {
    try {
        pb::FileDescriptorSet set;
        // ParseFromArray takes an int, so a larger size is turned away before the cast could
        // change it. Returning here leaves the files and the reader as they were.
        if (size > static_cast<std::size_t>(INT32_MAX) || !set.ParseFromArray(data, static_cast<int>(size))) return;
        auto& descriptors = Immortal<Descriptors>();
        const std::scoped_lock guard(descriptors.lock);
        // The move is a mere cast until the assignment runs, so the key is still read from an
        // intact file.
        for (pb::FileDescriptorProto& file : *set.mutable_file()) descriptors.files[file.name()] = std::move(file);
        // A pool keeps what it has built and would go on showing the old form of a replaced file.
        descriptors.reader.reset();
    } catch (...) {  // Out of memory while a library loads: its messages just show no fields.
    }
}

std::optional<MessageFields> ReadFields(const pb::MessageLite& message) {
    auto& descriptors = Immortal<Descriptors>();
    const std::scoped_lock guard(descriptors.lock);
    if (descriptors.reader == nullptr) descriptors.reader = std::make_unique<Reader>(descriptors.files);
    Reader& reader = *descriptors.reader;
    const pb::Descriptor* type = reader.pool.FindMessageTypeByName(message.GetTypeName());
    if (type == nullptr) return std::nullopt;
    // The prototype belongs to the factory, the copy to this call; it is destroyed before the lock
    // is released, while its reader still exists. Encoding and parsing both use the partial forms,
    // so a message that lacks a required field can be shown too.
    const std::unique_ptr<pb::Message> copy(reader.factory.GetPrototype(type)->New());
    // Fields that the descriptors don't know stay unknown fields and are not shown.
    if (!copy->ParsePartialFromString(message.SerializePartialAsString())) return std::nullopt;
    return Collect(*copy);
}

}  // namespace Engine::Proto
