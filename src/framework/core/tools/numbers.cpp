/*
 * Turns texts into numbers, vectors and colours, and cuts decimals off. Text parsing for plain
 * numbers runs through `ParseNumber`, whose missing result becomes the caller's default. Vectors
 * are split at commas first, and `StringToColor` alone reports bad input by throwing. The
 * functions share no state.
 */
#include "framework/core/tools/numbers.h"

#include <array>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

using namespace Engine;

namespace Kavel::Tools {
namespace {

/// The last part runs to the end of the text. None when a comma is missing.
template <int N>
std::optional<glm::vec<N, float>> ParseParts(std::string_view text) {
    glm::vec<N, float> parts;
    for (int i = 0; i < N - 1; ++i) {
        const std::size_t comma = text.find(',');
        if (comma == text.npos) return std::nullopt;
        parts[i] = StrToFloat(text.substr(0, comma));
        text.remove_prefix(comma + 1);
    }
    // "1,2,3" with N = 3 leaves "3" here, after the loop has taken "1" and "2".
    parts[N - 1] = StrToFloat(text);
    return parts;
}

/// Works on the shortest decimal text, so that 0.29 stays 0.29 although it is a little less in binary.
template <class Real>
Real Truncate(Real value, std::size_t decimals) {
    std::array<char, 400> buffer{};  // Enough for any double without an exponent.
    const std::string_view text(buffer.data(),
                                std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr);
    const std::size_t point = text.find('.');
    // For 1.239 and two decimals the point is at 1, so the first 4 characters, "1.23", are parsed
    // again. A shorter fraction is kept whole, as `substr` stops at the end. Whole numbers,
    // infinity and NaN have no point and come back unchanged.
    return point == text.npos ? value : ParseNumber<Real>(text.substr(0, point + 1 + decimals)).value_or(value);
}

}  // namespace

float StrToFloat(std::string_view text, float defaultValue) { return ParseNumber<float>(text).value_or(defaultValue); }
int StrToInt(std::string_view text, int defaultValue) { return ParseNumber<int>(text).value_or(defaultValue); }
std::int64_t StrToLong(std::string_view text, std::int64_t defaultValue) {
    return ParseNumber<std::int64_t>(text).value_or(defaultValue);
}

Vector2 StrToVector2(std::string_view text) { return ParseParts<2>(text).value_or(Vector2(0)); }
Vector3 StrToVector3(std::string_view text) { return ParseParts<3>(text).value_or(Vector3(0)); }

Quaternion StrToQuaternion(std::string_view text) {
    const Vector4 parts = ParseParts<4>(text).value_or(Vector4(0, 0, 0, 1));
    // The text has the order x,y,z,w, but this constructor takes w first.
    return {parts.w, parts.x, parts.y, parts.z};
}

std::string ToStringVector3(const Vector3& vector) {
    // `StrToVector3` reads the empty text back as the zero vector, because it finds no comma.
    return NearlyEqual(vector, Vector3(0)) ? std::string() : Format("{0},{1},{2}", vector.x, vector.y, vector.z);
}

Color StringToColor(std::string_view text, Color defaultColor) {
    if (text.empty()) return defaultColor;
    const std::string_view digits = Trim(text);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // On overflow `from_chars` still moves past all the digits, so this test catches stray
    // characters first, and only a text of pure digits can reach the overflow error. A text of
    // blanks is a format error, not the default.
    if (error == std::errc::invalid_argument || end != digits.data() + digits.size()) {
        throw FormatError(Format("'{0}' is not hexadecimal", text));
    }
    if (error != std::errc()) throw OverflowError(Format("'{0}' has more than 32 bits", text));
    return IntToColor(static_cast<int>(value));
}

Color IntToColor(int value) {
    // The cast keeps the low 8 bits: 0xFF8000 gives 255, 128 and 0. Bits above the lowest 24 are
    // dropped.
    const auto channel = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return Color32{channel(16), channel(8), channel(0), 255}.ToColor();
}

double GetTwoDoubleValue(double value) { return Truncate(value, 2); }
double GetThreeDoubleValue(double value) { return Truncate(value, 3); }
double GetFourDoubleValue(double value) { return Truncate(value, 4); }
float GetTwoFloatValue(float value) { return Truncate(value, 2); }
float GetThreeFloatValue(float value) { return Truncate(value, 3); }

}  // namespace Kavel::Tools
