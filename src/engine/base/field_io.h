#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/errors.h"
#include "engine/base/fields.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace Engine {

/// Where a value is read from: it names the file and the field in errors, and resolves what the value refers to.
class ReadContext {
public:
    using Accepts = bool (*)(Object&);

    explicit ReadContext(std::string file) : file_(std::move(file)) {}
    virtual ~ReadContext() = default;

    /// Content is strict, so that a misspelt field is found. Data from a peer that may gain keys is not.
    bool ignoreUnknownKeys = false;

    const std::string& File() const { return file_; }
    /// Throws a `ContentError` that names the file and the field being read.
    [[noreturn]] void Fail(std::string_view problem) const;

    /// Runs `read` one step further into the file. Whatever fails in it becomes a `ContentError` for that place.
    void Within(std::string_view step, const std::function<void()>& read);

    /// Calls `readField(name, value)` for each key of an object; it returns false for a name that it does not know.
    void ReadMembers(const Json& object, const std::function<bool(std::string_view, const Json&)>& readField);

    /// The asset at a location, as a `type`.
    virtual std::shared_ptr<Object> LoadAsset(const std::string& location, const std::type_info& type);
    /// The scene object at a path, or the first of its components that `accepts` takes.
    virtual Object* FindObject(const std::string& path, Accepts accepts);

private:
    std::string file_;
    std::vector<std::string_view> steps_;
};

/// Gives an object's copy, or null for an object that was not copied.
using CopyOf = std::function<Object*(Object*)>;

namespace Detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept TextKeyedMap = std::same_as<typename T::key_type, std::string> && requires { typename T::mapped_type; };

void ReadFloats(const Json& json, std::span<float> lanes);
Color ReadColor(const Json& json);
Quaternion ReadRotation(const Json& json);

}  // namespace Detail

template <class T>
void ReadValue(T& value, const Json& json, ReadContext& context);

/// Reads the keys that are there; the other fields keep their values.
template <HasFields T>
void ReadFields(T& record, const Json& json, ReadContext& context) {
    context.ReadMembers(json, [&](std::string_view key, const Json& value) {
        bool known = false;
        ForEachField<T>([&](std::string_view name, auto member) {
            if (known || name != key) return;
            known = true;
            ReadValue(record.*member, value, context);
        });
        return known;
    });
}

/// Reads one value as content writes it:
/// - numbers, flags and texts as themselves; an enumeration by name or number; null for none or the empty text;
/// - a vector as [x, y, ...], a rectangle as [x, y, width, height], a rotation as its Euler angles;
/// - a colour as "#RRGGBB", "#RRGGBBAA" or [r, g, b, a];
/// - an asset (`std::shared_ptr`) by its location, a `Ref` by the object's path;
/// - lists, maps with text keys and classes with a field list in the obvious way;
/// - a class with `void Read(const Json&, ReadContext&)` through that.
template <class T>
void ReadValue(T& value, const Json& json, ReadContext& context) {
    if constexpr (requires { value.Read(json, context); }) {
        value.Read(json, context);
    } else if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        value = json.AsInteger<T>();
    } else if constexpr (std::same_as<T, float>) {
        value = json.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = json.AsDouble();
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.IsNull() ? std::string() : json.AsString();
    } else if constexpr (NamedEnum<T>) {
        const auto found = json.IsString() ? ParseEnum<T>(json.AsString()) : static_cast<T>(json.AsInteger());
        if (!found || EnumName(*found).empty()) context.Fail(Format("{0} is no {1}", json, TypeName(typeid(T))));
        value = *found;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInteger<std::underlying_type_t<T>>());
    } else if constexpr (Detail::kVectorLanes<T> != 0 || std::same_as<T, Rect>) {
        std::array<float, sizeof(T) / sizeof(float)> lanes{};
        Detail::ReadFloats(json, lanes);
        if constexpr (std::same_as<T, Vector2Int>) {
            value = {ToInt(lanes[0]), ToInt(lanes[1])};
        } else {
            value = std::apply([](auto... lane) { return T{lane...}; }, lanes);
        }
    } else if constexpr (std::same_as<T, Color>) {
        value = Detail::ReadColor(json);
    } else if constexpr (std::same_as<T, Quaternion>) {
        value = Detail::ReadRotation(json);
    } else if constexpr (Detail::kIs<T, Ref>) {
        const auto accepts = [](Object& object) { return static_cast<bool>(T::Cast(&object)); };
        value = json.IsNull() ? T() : T::Cast(context.FindObject(json.AsString(), accepts));
    } else if constexpr (Detail::kIs<T, std::shared_ptr>) {
        using Element = typename T::element_type;
        value = json.IsNull() ? T()
                              : std::dynamic_pointer_cast<Element>(context.LoadAsset(json.AsString(), typeid(Element)));
    } else if constexpr (Detail::kIs<T, std::optional>) {
        value.reset();
        if (!json.IsNull()) ReadValue(value.emplace(typename T::value_type{}), json, context);
    } else if constexpr (Detail::kIs<T, std::vector>) {
        value.clear();
        if (json.IsNull()) return;
        for (const Json& item : json.Items()) {
            context.Within(ToText(value.size()), [&] { ReadValue(value.emplace_back(), item, context); });
        }
    } else if constexpr (Detail::TextKeyedMap<T>) {
        value = T();
        for (const auto& member : json.Members()) {
            context.Within(member.first, [&] { ReadValue(value[member.first], member.second, context); });
        }
    } else {
        static_assert(HasFields<T>, "This type can't be read from content: give it KAVEL_FIELDS or a Read method");
        ReadFields(value, json, context);
    }
}

/// Maps JSON that a peer or another tool wrote onto a record, skipping keys that the record does not have.
/// Throws a `ContentError` that names `source` and the field.
template <HasFields T>
T ReadRecord(const Json& json, std::string source) {
    ReadContext context(std::move(source));
    context.ignoreUnknownKeys = true;
    T record{};
    context.Within({}, [&] { ReadValue(record, json, context); });
    return record;
}

/// Writes plain data (numbers, texts, enumerations, optionals, lists, maps, records) as `ReadValue` reads it.
template <class T>
Json WriteValue(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (Detail::kIs<T, std::optional>) {
        return value ? WriteValue(*value) : Json();
    } else if constexpr (Detail::kIs<T, std::vector>) {
        Json::Array items;
        for (const auto& item : value) items.push_back(WriteValue(item));
        return items;
    } else if constexpr (Detail::TextKeyedMap<T>) {
        Json::Object members;
        for (const auto& [key, item] : value) members.emplace_back(key, WriteValue(item));
        return members;
    } else if constexpr (HasFields<T>) {
        Json::Object members;
        ForEachField<T>(
            [&](std::string_view name, auto field) { members.emplace_back(name, WriteValue(value.*field)); });
        return members;
    } else {
        return value;
    }
}

/// Points every `Ref` inside a value at its object's copy, where there is one.
template <class T>
void RemapReferences(T& value, const CopyOf& copyOf) {
    if constexpr (Detail::kIs<T, Ref>) {
        if (Object* copy = copyOf(value.GetObject())) value = T::Cast(copy);
    } else if constexpr (Detail::kIs<T, std::optional>) {
        if (value) RemapReferences(*value, copyOf);
    } else if constexpr (Detail::kIs<T, std::vector>) {
        for (auto& item : value) RemapReferences(item, copyOf);
    } else if constexpr (Detail::TextKeyedMap<T>) {
        for (auto& entry : value) RemapReferences(entry.second, copyOf);
    } else if constexpr (HasFields<T>) {
        ForEachField<T>([&](std::string_view, auto member) { RemapReferences(value.*member, copyOf); });
    }
}

}  // namespace Engine
