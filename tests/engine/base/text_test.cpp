/*
 * Checks formatting, number parsing, UTF-8, digests and Base64 against fixed texts. Most cases sit
 * in tables that pair an input with its expected result or list inputs to refuse, so a new case is
 * usually one more entry.
 */
#include "engine/base/text.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/base/date_time.h"
#include "engine/base/digest.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/math.h"

namespace Engine {
namespace {

enum class Mood { Calm, default_ };
KAVEL_ENUM(Mood, Calm, default_)

TEST(Format, FillsItemsInTheirStyles) {
    // Halves round away from zero, 1.125 to 1.13 and 2.5 to 3, and a result that rounds to zero
    // loses its minus sign. Padding widens but never cuts, so 10000 stays whole under 0000. An
    // enum value without a name prints as its number, as 9 does.
    const std::pair<std::string, std::string_view> cases[] = {
        {Format("{1}-{0} {{{0}}}", "a", 2), "2-a {a}"},
        {Format("{0:0000} {1:0000} {2:D3}", 7, 10000, -5), "0007 10000 -005"},
        {Format("{0} {1} {2}", 0.1f, 2.0, 1 / 3.f), "0.1 2 0.33333334"},
        {Format("{0:F2} {1:0.00} {2:0.##} {3:F0} {4:F1}", 1.125, 3, 1.5f, 2.5, -0.01), "1.13 3.00 1.5 3 0.0"},
        {Format("{0:X2}{1:x2}", std::uint8_t{10}, 255), "0Aff"},
        {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {Format("{0}|{1}|{2}|{3}", true, nullptr, Mood::default_, Mood{9}), "True||default|9"},
        {Format("{0}", Vector2(1, 2.5f)), "(1, 2.5)"},
        {Format("{0:yyyy-MM-dd HH:mm:ss}", DateTime(638452280890000000)), "2024-03-05 09:34:49"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesWhatDoesNotFitItsArguments) {
    // The call passes one argument, so index 1 is already out of range.
    for (const char* format : {"{1}", "{0", "}", "{x}", "{}", "{0 }", "{0:Q}", "{0:F999}"}) {
        EXPECT_THROW(Format(format, 1), FormatError) << format;
    }
}

TEST(Text, ParsesOnlyWholeTextsThatFit) {
    // Outer blanks, one plus sign and leading zeros are accepted, and the zeros do not mean octal.
    // The refused 2147483648 is one more than an int can hold.
    EXPECT_EQ(ParseNumber<int>(" +0030\t"), 30);
    EXPECT_EQ(ParseNumber<float>("-1.5e2"), -150);
    for (const char* text : {"", "1.5", "1 2", "+-1", "2147483648", "0x10"})
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Text, DecodesCodePointsAndReplacesBrokenSequences) {
    EXPECT_EQ(DecodeUtf8("a英雄"), U"a英雄");
    // The literal is split because the b would otherwise count as another hex digit of \xFF. The
    // last two bytes begin a three-byte character that never ends, and together they become one
    // replacement character.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b\xE8\x8B"),
              U"a\uFFFDb\uFFFD");
    // 0xD800 is a surrogate, which UTF-8 cannot encode.
    EXPECT_EQ(EncodeUtf8(std::u32string{U'雄', 0xD800}), "雄\uFFFD");
}

TEST(Digest, MatchesPublishedVectors) {
    EXPECT_EQ(Digest::Of(Digest::Kind::Md5, AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Of(Digest::Kind::Sha256, AsBytes("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(EncodeBase64(AsBytes(plain)), coded);
        EXPECT_EQ(DecodeBase64(coded), ToBytes(plain));
    }
    // Refused are missing padding, a lone digit that holds too few bits for a byte, data after
    // padding, and the minus sign of the URL alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Zm-v"}) EXPECT_THROW(DecodeBase64(text), FormatError);
}

}  // namespace
}  // namespace Engine
