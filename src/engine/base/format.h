#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include <glm/fwd.hpp>

#include "engine/base/enum.h"
#include "engine/base/stack_trace.h"

namespace Engine {
namespace Detail {

void AppendNumber(std::string& out, std::int64_t value, std::string_view style);
void AppendNumber(std::string& out, std::uint64_t value, std::string_view style);
void AppendNumber(std::string& out, float value, std::string_view style);
void AppendNumber(std::string& out, double value, std::string_view style);

template <class T>
inline constexpr int kVectorLanes = 0;
template <int N, class T, glm::qualifier Q>
inline constexpr int kVectorLanes<glm::vec<N, T, Q>> = N;

}  // namespace Detail

/// Pointers, optionals and references: things that hold a value or none.
template <class T>
concept Nullable = !std::is_array_v<T> && requires(const T& value) {
    static_cast<bool>(value);
    *value;
};

/// Whether a value is none: a null pointer, an empty optional, a false `Ref`.
template <class T>
bool IsNull(const T& value) {
    if constexpr (Nullable<T>) {
        return !value;
    } else {
        return std::is_null_pointer_v<T>;
    }
}

/// Appends a value's text form, the same in every locale: "True" and "False", a float at its shortest, an enumeration
/// value by name, nothing for none, `ToString()` where a class has it and otherwise the name of its type.
/// Numbers take the styles "0000", "0.00", "0.##", "D4", "F2", "X2" and "x2".
template <class T>
void AppendText(std::string& out, const T& value, std::string_view style = {}) {
    if constexpr (std::is_null_pointer_v<T>) {
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        if (!IsNull(value)) out += std::string_view(value);
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        out += value;
    } else if constexpr (std::signed_integral<T>) {
        Detail::AppendNumber(out, static_cast<std::int64_t>(value), style);
    } else if constexpr (std::unsigned_integral<T>) {
        Detail::AppendNumber(out, static_cast<std::uint64_t>(value), style);
    } else if constexpr (std::floating_point<T>) {
        Detail::AppendNumber(out, value, style);
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (NamedEnum<T>) {
            if (const auto name = EnumName(value); !name.empty()) return AppendText(out, name);
        }
        Detail::AppendNumber(out, static_cast<std::int64_t>(value), style);
    } else if constexpr (Detail::kVectorLanes<T> != 0) {
        for (int i = 0; i < Detail::kVectorLanes<T>; ++i) AppendText(out += i == 0 ? "(" : ", ", value[i], style);
        out += ')';
    } else if constexpr (requires { value.ToString(style); }) {
        out += value.ToString(style);
    } else if constexpr (requires { value.ToString(); }) {
        out += value.ToString();
    } else if constexpr (std::derived_from<T, std::exception>) {
        out.append(TypeName(typeid(value))).append(": ").append(value.what());
    } else if constexpr (Nullable<T>) {
        if (value) AppendText(out, *value, style);
    } else {
        out += FullTypeName(typeid(value));
    }
}

template <class T>
std::string ToText(const T& value, std::string_view style = {}) {
    std::string text;
    AppendText(text, value, style);
    return text;
}

/// One argument of a format. It refers to the value, which must outlive it.
class FormatArg {
public:
    template <class T>
    explicit FormatArg(const T& value)
        : value_(&value), append_([](std::string& out, const void* erased, std::string_view style) {
              AppendText(out, *static_cast<const T*>(erased), style);
          }) {}

    void AppendTo(std::string& out, std::string_view style = {}) const { append_(out, value_, style); }

private:
    const void* value_;
    void (*append_)(std::string&, const void*, std::string_view);
};

using FormatArgs = std::span<const FormatArg>;

template <class... Args>
std::array<FormatArg, sizeof...(Args)> MakeFormatArgs(const Args&... args) {
    return {FormatArg(args)...};
}

/// Fills the items "{0}" and "{0:style}"; "{{" and "}}" stand for braces. Throws `FormatError` for a malformed format
/// or a missing argument.
void AppendFormat(std::string& out, std::string_view format, FormatArgs args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    std::string text;
    AppendFormat(text, format, MakeFormatArgs(args...));
    return text;
}

}  // namespace Engine
