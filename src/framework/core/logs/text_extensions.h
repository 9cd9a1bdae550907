#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/math.h"

/// The printed forms that the log helpers write: quoted texts, colours, values and collections. Any thread.
namespace Framework {

namespace StringExtension {

std::string Quote(std::string_view self, std::string_view left, std::string_view right);
inline std::string QuoteBoth(std::string_view self, std::string_view quote) { return Quote(self, quote, quote); }
inline std::string QuoteWithDouble(std::string_view self) { return QuoteBoth(self, "\""); }
std::string UpperFirstChar(std::string_view self);
std::string LowerFirstChar(std::string_view self);
/// The position, in characters, of the `right` mark that closes the level open at `pos`. -1 when there is none, and for
/// an empty mark.
int QuoteEndIndex(std::string_view s, std::string_view left, std::string_view right, int pos = 0);

}  // namespace StringExtension

namespace ColorExtension {
/// RRGGBB in upper case.
std::string ToHtmlStringRGB(Engine::Color color);
}  // namespace ColorExtension

/// For a class that wants a printed form of its own.
class IToString2 {
public:
    virtual ~IToString2() = default;
    virtual std::string ToString2(bool is_fill_string_with_double_quote) const = 0;
};

namespace ObjectExtension {
/// The printed form of any value, collections and none included.
template <class T>
std::string ToString2(const T& self, bool is_fill_string_with_double_quote = false);
}  // namespace ObjectExtension

namespace IsToString2 {
using ObjectExtension::ToString2;
}  // namespace IsToString2

namespace CollectionExtension {

/// An array as (a,b), a list as [a,b], a dictionary as {k:v}, any other collection as a,b.
template <std::ranges::range T>
std::string ToString2(const T& self, bool is_fill_string_with_double_quote = false) {
    const auto print = [&](const auto& item) {
        return ObjectExtension::ToString2(item, is_fill_string_with_double_quote);
    };
    constexpr bool isDictionary = requires { typename T::mapped_type; };
    std::string text;
    const char* separator = "";
    for (const auto& item : self) {
        text += std::exchange(separator, ",");
        if constexpr (isDictionary) {
            text += print(item.first) + ":" + print(item.second);
        } else {
            text += print(item);
        }
    }
    if (isDictionary) return StringExtension::Quote(text, "{", "}");
    if (requires(T list) { list.pop_back(); }) return StringExtension::Quote(text, "[", "]");
    return std::ranges::contiguous_range<T> ? StringExtension::Quote(text, "(", ")") : text;
}

}  // namespace CollectionExtension

template <class T>
std::string ObjectExtension::ToString2(const T& self, bool is_fill_string_with_double_quote) {
    if (Engine::IsNull(self)) return "null";
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return StringExtension::QuoteBoth(Engine::ToText(self), is_fill_string_with_double_quote ? "\"" : "");
    } else if constexpr (std::ranges::range<T>) {
        return CollectionExtension::ToString2(self, is_fill_string_with_double_quote);
    } else if constexpr (std::derived_from<T, IToString2>) {
        return self.ToString2(is_fill_string_with_double_quote);
    } else if constexpr (Engine::Nullable<T>) {
        return ToString2(*self, is_fill_string_with_double_quote);
    } else {
        return Engine::ToText(self);
    }
}

}  // namespace Framework
