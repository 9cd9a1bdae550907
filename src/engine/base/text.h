#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8. Letter case and white space mean ASCII's, in every locale. Any thread.
namespace Engine {

std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
/// Keeps empty parts; the empty text is one empty part.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The text with each malformed sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
/// The code points of a text; a malformed sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// The same into `out`, whose memory is reused.
void DecodeUtf8(std::string_view text, std::u32string& out);
std::string EncodeUtf8(std::u32string_view codePoints);

/// A decimal number, which may have blanks around it and a sign. None for anything else, or when it does not fit.
template <class Number>
    requires std::integral<Number> || std::floating_point<Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Engine
