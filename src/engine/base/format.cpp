#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/base/errors.h"

namespace Engine {
namespace {

struct NumberStyle {
    char letter = 0;  ///< 'D', 'F', 'X' or 'x'; 0 for a pattern of digits.
    std::size_t wholeDigits = 1;
    std::size_t decimals = 0;
    std::size_t optionalDecimals = 0;
};

[[noreturn]] void ThrowBadStyle(std::string_view style) {
    throw FormatError(fmt::format("'{}' is no style for this number", style));
}

NumberStyle ParseLetterStyle(std::string_view style) {
    std::size_t digits = 0;
    const char* end = style.data() + style.size();
    if (style.size() > 3 || std::from_chars(style.data() + 1, end, digits).ptr != end) ThrowBadStyle(style);
    switch (style[0]) {
        case 'F':
        case 'f':
            return {.letter = 'F', .decimals = style.size() == 1 ? 2 : digits};
        case 'D':
        case 'd':
            return {.letter = 'D', .wholeDigits = digits};
        case 'X':
        case 'x':
            return {.letter = style[0], .wholeDigits = digits};
        default:
            ThrowBadStyle(style);
    }
}

NumberStyle ParseStyle(std::string_view style) {
    if (style[0] != '0' && style[0] != '#') return ParseLetterStyle(style);
    NumberStyle result{.wholeDigits = 0};
    bool fraction = false;
    for (const char c : style) {
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (c == '0') {
            ++(fraction ? result.decimals : result.wholeDigits);
        } else if (c == '#') {
            result.optionalDecimals += fraction ? 1 : 0;
        } else {
            ThrowBadStyle(style);
        }
    }
    return result;
}

void AppendPadded(std::string& out, std::string_view digits, std::size_t width) {
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

void AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::string_view styleText) {
    const NumberStyle style = styleText.empty() ? NumberStyle{} : ParseStyle(styleText);
    if (negative) out += '-';
    if (style.letter == 'X') return AppendPadded(out, fmt::format("{:X}", magnitude), style.wholeDigits);
    if (style.letter == 'x') return AppendPadded(out, fmt::format("{:x}", magnitude), style.wholeDigits);
    const fmt::format_int digits(magnitude);
    AppendPadded(out, {digits.data(), digits.size()}, style.wholeDigits);
    if (style.decimals != 0) out.append(".").append(style.decimals, '0');
}

template <class Real>
void AppendReal(std::string& out, Real value, std::string_view styleText) {
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    if (styleText.empty()) {
        fmt::format_to(std::back_inserter(out), "{}", value);
        return;
    }
    const NumberStyle style = ParseStyle(styleText);
    if (style.letter != 0 && style.letter != 'F') ThrowBadStyle(styleText);
    const std::size_t decimals = style.decimals + style.optionalDecimals;
    // Halves round away from zero, as people expect; the formatter alone would round them to even.
    std::string digits = fmt::format("{:.{}f}", std::nextafter(std::abs(double{value}), 1e308), decimals);
    for (std::size_t i = 0; i < style.optionalDecimals && digits.ends_with('0'); ++i) digits.pop_back();
    if (digits.ends_with('.')) digits.pop_back();
    if (value < 0 && digits.find_first_not_of("0.") != std::string::npos) out += '-';
    const std::size_t whole = std::min(digits.find('.'), digits.size());
    AppendPadded(out, digits, style.wholeDigits + digits.size() - whole);
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
    throw FormatError(fmt::format("The format does not fit its arguments: {}", format));
}

}  // namespace

void Detail::AppendNumber(std::string& out, std::int64_t value, std::string_view style) {
    const auto bits = static_cast<std::uint64_t>(value);
    AppendInteger(out, value < 0, value < 0 ? 0 - bits : bits, style);
}
void Detail::AppendNumber(std::string& out, std::uint64_t value, std::string_view style) {
    AppendInteger(out, false, value, style);
}
void Detail::AppendNumber(std::string& out, float value, std::string_view style) { AppendReal(out, value, style); }
void Detail::AppendNumber(std::string& out, double value, std::string_view style) { AppendReal(out, value, style); }

void AppendFormat(std::string& out, std::string_view format, FormatArgs args) {
    const char* at = format.data();
    const char* const end = at + format.size();
    while (at != end) {
        const char* brace = std::find_if(at, end, [](char c) { return c == '{' || c == '}'; });
        if (brace != at) out.append(at, brace - at);
        if (brace == end) return;
        if (brace + 1 != end && brace[1] == brace[0]) {
            out += *brace;
            at = brace + 2;
            continue;
        }
        std::size_t index = 0;
        const auto [afterIndex, error] = std::from_chars(brace + 1, end, index);
        const char* close = std::find(afterIndex, end, '}');
        const bool styled = close != afterIndex;
        if (*brace == '}' || error != std::errc() || index >= args.size() || close == end ||
            (styled && *afterIndex != ':')) {
            ThrowBadFormat(format);
        }
        args[index].AppendTo(out, styled ? std::string_view(afterIndex + 1, close) : std::string_view());
        at = close + 1;
    }
}

}  // namespace Engine
