#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "framework/core/tools/json_readers.h"
#include "framework/core/tools/numbers.h"

/// Reads, writes, copies and compares the classes of a skill file by their field lists.
///
/// A member's initialiser is also what its missing key reads as. A class for which the two differ sets the file's
/// values in `SetFileDefaults()`. One with keys that are written and copied, but neither read nor compared, names them
/// in `IsWriteOnly(key)`.
namespace Kavel::BattleSkill::Keys {

using Kavel::Tools::JsonNode;

/// How one type of value is kept in a file.
template <class T>
struct Codec;

template <class T>
struct PlainCodec {
    static Engine::Json Write(const T& value) { return value; }
    static bool Same(const T& a, const T& b) { return a == b; }
};
template <>
struct Codec<int> : PlainCodec<int> {
    static constexpr auto Read = Kavel::Tools::FixJsonDataToInt;
};
template <>
struct Codec<bool> : PlainCodec<bool> {
    static constexpr auto Read = Kavel::Tools::FixJsonDataToBool;
};
template <>
struct Codec<std::string> : PlainCodec<std::string> {
    static constexpr auto Read = Kavel::Tools::FixJsonDataToString;
};
template <>
struct Codec<float> : PlainCodec<float> {
    static constexpr auto Read = Kavel::Tools::FixJsonDataToFloat;
    static constexpr auto Same = Kavel::Tools::IsFloatNearest;
};

template <class T>
bool IsRead([[maybe_unused]] std::string_view key) {
    if constexpr (requires { T::IsWriteOnly(key); }) return !T::IsWriteOnly(key);
    return true;
}

template <class T>
const T& FileDefaults() {
    struct Defaults : T {
        Defaults() {
            if constexpr (requires(T value) { value.SetFileDefaults(); }) T::SetFileDefaults();
        }
    };
    static const Defaults defaults;
    return defaults;
}

template <class T>
void Read(T& object, JsonNode node) {
    const T& defaults = FileDefaults<T>();
    Engine::ForEachField<T>([&]<class Value>(std::string_view key, Value T::* field) {
        if (IsRead<T>(key)) object.*field = Codec<Value>::Read(node, key, defaults.*field);
    });
}

template <class T>
void Write(const T& object, Engine::Json& json) {
    Engine::ForEachField<T>([&]<class Value>(std::string_view key, Value T::* field) {
        json.Set(key, Codec<Value>::Write(object.*field));
    });
}

template <class T>
void Copy(const T& from, T& to) {
    Engine::ForEachField<T>([&](std::string_view, auto field) { to.*field = from.*field; });
}

template <class T>
bool Same(const T& a, const T& b) {
    bool same = true;
    Engine::ForEachField<T>([&]<class Value>(std::string_view key, Value T::* field) {
        same = same && (!IsRead<T>(key) || Codec<Value>::Same(a.*field, b.*field));
    });
    return same;
}

/// Whether each item has a match of its own in the other list.
template <class Item, class Matches>
bool SameInAnyOrder(const std::vector<Item>& a, const std::vector<Item>& b, Matches matches) {
    std::vector<const Item*> unmatched;
    for (const Item& item : b) unmatched.push_back(&item);
    for (const Item& item : a) {
        const auto match = std::ranges::find_if(unmatched, [&](const Item* other) { return matches(item, *other); });
        if (match == unmatched.end()) return false;
        unmatched.erase(match);
    }
    return unmatched.empty();
}

}  // namespace Kavel::BattleSkill::Keys
