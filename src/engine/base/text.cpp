/*
 * Trims, splits, joins and replaces text, changes ASCII case, and converts between UTF-8 and code
 * points. The byte-wise functions leave multi-byte sequences alone unless an argument cuts into
 * one. Decoding repairs malformed input through ValidUtf8 first, and encoding replaces code points
 * that UTF-8 cannot hold.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Map(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // A text of blanks only finds nothing, so the minimum removes all of it; below, npos + 1 wraps
    // to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToUpper(std::string_view text) { return Map(text, Upper); }
std::string ToLower(std::string_view text) { return Map(text, Lower); }
bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a part even when empty: "a," gives "a" and "".
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses rather than testing `text` for emptiness, so an empty first part
        // still gets its separator: "" and "a" joined by "," give ",a".
        if (&part != parts.data()) text += separator;
        text += part;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again: replacing
    // "aa" by "a" in "aaa" gives "aa".
    for (std::size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ValidUtf8(std::string_view text) {
    std::string result;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(result), kReplacement);
    return result;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    // The unchecked decoder below relies on valid input. The repaired text passes this test, so
    // the recursion goes one level deep.
    if (!utf8::is_valid(text.begin(), text.end())) return DecodeUtf8(ValidUtf8(text), out);
    out.clear();
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(out));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    DecodeUtf8(text, codePoints);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
        // Surrogates and values above 0x10FFFF have no valid UTF-8 form.
        const bool valid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::unchecked::append(valid ? c : kReplacement, std::back_inserter(text));
    }
    return text;
}

}  // namespace Engine
