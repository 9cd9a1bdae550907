/*
 * Checks the rich text parser and the line layout on their own, without a scene or a font. Parse
 * turns marked-up text into styled characters, LayOut places them with made-up metrics, and Shown
 * turns characters back into text for comparison. Lines refer to characters by index, so those
 * indices count parsed characters and not the bytes or tags of the source.
 */
#include "engine/ui/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/base/text.h"

namespace Engine {
namespace {

using testing::ElementsAre;

std::vector<StyledCharacter> Parse(std::string_view text) {
    std::vector<StyledCharacter> characters;
    // The lookup knows no symbol, so every symbol tag in these tests is an unknown one.
    ParseRichText(text, [](std::string_view) { return std::nullopt; }, characters);
    return characters;
}

std::string Shown(std::span<const StyledCharacter> characters) {
    std::u32string text;
    for (const StyledCharacter& character : characters) text += character.codePoint;
    return EncodeUtf8(text);
}

/// Every character is 10 wide; a line is 12 high, 8 of it above the baseline.
TextLayout LayOut(std::string_view text, TextFormat format) {
    format.fontSize = 10;
    TextLayout layout;
    LayOutText(Parse(text), format, {0.8f, 1.2f, [](char32_t) { return 1.f; }}, layout);
    return layout;
}

TEST(RichText, ColoursNestAndMayStayOpen) {
    std::vector<std::optional<Color32>> colors;
    // Closing the inner tag brings back red, and closing the outer one brings back no colour. Six
    // digits mean full opacity; the last two of eight give the alpha, here 0x80 = 128.
    for (const auto& character : Parse("a<color=#FF0000>红<color=#00ff0080>c</color>d</color>e<color=#0000FF>f")) {
        colors.push_back(character.color);
    }
    const Color32 red{255, 0, 0, 255};
    EXPECT_THAT(colors,
                ElementsAre(std::nullopt, red, Color32{0, 255, 0, 128}, red, std::nullopt, Color32{0, 0, 255, 255}));
}

TEST(RichText, WhatOnlyLooksLikeATagShows) {
    // Among these are a closing tag with nothing open, five digits, a letter that is no hex digit,
    // a minus sign that a lenient number parser would accept, and a tag that never ends.
    for (const char* text : {"1 < 2 > 0", "<", "<>", "</color>", "<color=#12345>", "<color=#GG0000>", "<color=#-10000>",
                             "<color=#FF0000", "<symbol=unknown>"}) {
        EXPECT_EQ(Shown(Parse(text)), text);
    }
    EXPECT_EQ(Shown(Parse("<<color=#FF0000>>")), "<>");
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // A width of 50 holds five characters. A trailing space may hang over the edge, a word longer
    // than a line is split, and a line feed belongs to the line it ends. A comma may not start a
    // line nor an opening bracket end one, so a character moves down with them.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {""}},
        {"12345", {"12345"}},
        {"ab cd ef", {"ab cd ", "ef"}},
        {"ab cdefghi", {"ab ", "cdefg", "hi"}},
        {"re-enter", {"re-", "enter"}},
        {"a\n\nb\n", {"a\n", "\n", "b\n", ""}},
        {"一二三四五六", {"一二三四五", "六"}},
        {"一二三四五，六", {"一二三四", "五，六"}},
        {"一二三四（五）", {"一二三四", "（五）"}},
        {"一二三1000", {"一二三", "1000"}},
    };
    for (const auto& [text, expected] : cases) {
        const auto characters = Parse(text);
        std::vector<std::string> lines;
        for (const TextLine& line : LayOut(text, {.area = {0, 0, 50, 100}}).lines) {
            lines.push_back(Shown(std::span(characters).subspan(line.firstCharacter, line.characterCount)));
        }
        EXPECT_EQ(lines, expected) << text;
    }
    // Even with a negative width each line takes one character, so the layout always gets to the
    // end of the text.
    EXPECT_EQ(LayOut("abc", {.area = {0, 0, -5, 0}}).lines.size(), 3u);
    EXPECT_EQ(LayOut("ab cd ef", {.area = {0, 0, 50, 100}, .wrap = false}).size, Vector2(80, 12));
}

TEST(TextLayout, AlignsEachLineAndTheBlock) {
    // The second baseline lies 24 below the first, so the block is 12 + 24 = 36 high. Centred, its
    // top is at 18 and the first baseline at 18 - 8 = 10. The space before the line feed does not
    // count, so the first line is 20 wide and starts at -10.
    const std::pair<Alignment, std::array<Vector2, 2>> cases[] = {
        {Alignment::TopLeft, {{{-50, 42}, {-50, 18}}}},
        {Alignment::Center, {{{-10, 10}, {-5, -14}}}},
        {Alignment::BottomRight, {{{30, -22}, {40, -46}}}},
    };
    for (const auto& [alignment, origins] : cases) {
        const auto layout = LayOut("ab \nc", {.area = {-50, -50, 100, 100}, .lineSpacing = 2, .alignment = alignment});
        EXPECT_EQ(layout.origins[0], origins[0]) << EnumName(alignment);
        // Index 4 is the c, after a, b, the space and the line feed.
        EXPECT_EQ(layout.origins[4], origins[1]) << EnumName(alignment);
    }
}

TEST(TextLayout, TruncatingDropsWholeLinesButNeverTheFirst) {
    const TextLayout layout = LayOut("a\nb\nc", {.area = {0, 0, 50, 30}, .truncate = true});
    // Two lines of 12 fit into 30, and their line feeds count as characters. The size still
    // reports all three lines.
    EXPECT_EQ(layout.VisibleCharacterCount(), 4);
    EXPECT_EQ(layout.size.y, 36);
    EXPECT_EQ(LayOut("a\nb", {.area = {0, 0, 50, 1}, .truncate = true}).lines.size(), 1u);
}

}  // namespace
}  // namespace Engine
