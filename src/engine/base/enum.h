#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// clang-format off
#define KAVEL_PARENS ()
#define KAVEL_EXPAND(...) KAVEL_EXPAND2(KAVEL_EXPAND2(KAVEL_EXPAND2(KAVEL_EXPAND2(__VA_ARGS__))))
#define KAVEL_EXPAND2(...) KAVEL_EXPAND1(KAVEL_EXPAND1(KAVEL_EXPAND1(KAVEL_EXPAND1(__VA_ARGS__))))
#define KAVEL_EXPAND1(...) KAVEL_EXPAND0(KAVEL_EXPAND0(KAVEL_EXPAND0(KAVEL_EXPAND0(__VA_ARGS__))))
#define KAVEL_EXPAND0(...) __VA_ARGS__
#define KAVEL_EACH_STEP(macro, type, first, ...) \
    macro(type, first) __VA_OPT__(KAVEL_EACH_AGAIN KAVEL_PARENS(macro, type, __VA_ARGS__))
#define KAVEL_EACH_AGAIN() KAVEL_EACH_STEP
/// Expands `macro(type, name)` for each of up to 80 names.
#define KAVEL_EACH(macro, type, ...) __VA_OPT__(KAVEL_EXPAND(KAVEL_EACH_STEP(macro, type, __VA_ARGS__)))

#define KAVEL_ENUM_ENTRY(Enum, name) {::Engine::StoredName(#name), Enum::name},
/// Names an enumeration's values for texts and content. Stands in the enumeration's namespace, after its class if it
/// is a nested one.
#define KAVEL_ENUM(Enum, ...)                                                                                \
    [[maybe_unused]] inline std::span<const ::Engine::EnumEntry<Enum>> EnumEntries(Enum) {                   \
        static constexpr ::Engine::EnumEntry<Enum> entries[] = {KAVEL_EACH(KAVEL_ENUM_ENTRY, Enum, __VA_ARGS__)}; \
        return entries;                                                                                      \
    }
// clang-format on

namespace Engine {

/// A name as stored files spell it: without the trailing underscore of a keyword or a private member.
constexpr std::string_view StoredName(std::string_view name) {
    return name.ends_with('_') ? name.substr(0, name.size() - 1) : name;
}

template <class Enum>
struct EnumEntry {
    std::string_view name;
    Enum value;
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumEntries(value); };

/// Empty for a value that has no name.
template <NamedEnum Enum>
std::string_view EnumName(Enum value) {
    for (const auto& entry : EnumEntries(value)) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries(Enum{})) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace Engine
