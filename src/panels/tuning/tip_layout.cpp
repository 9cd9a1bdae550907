/*
 * Computes where the title, number and arrow of a damage tip go, with helpers for its text,
 * stacking and colours. `LayOut` measures the pieces and finds the number's left edge from the
 * slot's anchor; the three position functions each call it and derive a centre from the result.
 * For one tip they need the same arguments, or the pieces no longer meet.
 */
#include "panels/tuning/tip_layout.h"

#include "engine/base/console.h"
#include "engine/base/format.h"
#include "engine/base/hex_color.h"

using namespace Engine;

namespace BattleAdjust::Tools {
namespace {

struct TipLayout {
    float titleWidth;
    float textWidth;
    float symbolWidth;
    float textLeft;  // The other two pieces touch the number.
};

TipLayout LayOut(int index, bool isLeft, DamageType damageType, std::int64_t damage, SymbolType symbolType) {
    const float title = GetDamageTitleImageWidth(damageType);
    const float text = GetDamageTextWidth(damageType, damage);
    const float symbol = symbolType != SymbolType::Normal ? Const::DamageTipSymbolSize : 0;

    const AnchorsType anchor = GetTipAnchorsType(index, isLeft);
    // With a title, the joint between title and number is at 0. Without one the number is centred,
    // whatever the arrow adds.
    float textLeft = title > 0 ? 0 : -text / 2;
    // The title's left edge lands on -75: a title of 100 puts the number's left edge at 25.
    if (anchor == AnchorsType::Left) textLeft = title - Const::DamageTipTopOffsetX;
    // The right end of the tip lands on 75: "-1000" with an arrow starts at 75 - 32 - 220 = -177.
    if (anchor == AnchorsType::Right) textLeft = Const::DamageTipTopOffsetX - symbol - text;
    return {title, text, symbol, textLeft};
}

}  // namespace

Vector2 GetCombosOffsetPos(AnchorsType, int combosIndex, int index, const Vector4& combosOffsetPoses,
                           float combosOffsetY) {
    // By default the column indices 1 to 4 take x 0, -15, 0 and 15, and 5 starts again at 0. An
    // index below 1 shares the first offset, so the remainder cannot be negative.
    return {combosOffsetPoses[combosIndex >= 1 ? (combosIndex - 1) % 4 : 0], combosOffsetY * static_cast<float>(index)};
}

std::string GetDamageText(std::int64_t damage) { return Format(damage > 0 ? "+{0}" : "{0}", damage); }

float GetDamageTitleImageWidth(DamageType damageType) {
    using enum DamageType;
    if (damageType == DoubleHit) return 130;
    return damageType == Restrain || damageType == WeakHit || damageType == Absorb ? 100 : 0;
}

float GetDamageFontWidth(DamageType damageType) { return damageType == DamageType::DoubleHit ? 54 : 44; }

float GetDamageTextWidth(DamageType damageType, std::int64_t damage) {
    // The sign takes a full glyph too: "-1000" is 5 * 44 = 220 wide.
    return GetDamageFontWidth(damageType) * static_cast<float>(GetDamageText(damage).size());
}

Vector2 GetDamageImageWordPos(int index, bool isLeft, DamageType damageType, std::int64_t damage,
                              SymbolType symbolType) {
    const TipLayout tip = LayOut(index, isLeft, damageType, damage, symbolType);
    return {tip.titleWidth > 0 ? tip.textLeft - tip.titleWidth / 2 : 0, 0};
}

Vector2 GetDamageSymbolWordPos(int index, bool isLeft, DamageType damageType, std::int64_t damage,
                               SymbolType symbolType) {
    const TipLayout tip = LayOut(index, isLeft, damageType, damage, symbolType);
    return {tip.symbolWidth > 0 ? tip.textLeft + tip.textWidth + tip.symbolWidth / 2 : 0, 0};
}

Vector2 GetDamageTextPos(int index, bool isLeft, DamageType damageType, std::int64_t damage, SymbolType symbolType) {
    const TipLayout tip = LayOut(index, isLeft, damageType, damage, symbolType);
    Console::Log(Format("titleImageWidth:{0} damageTextWidth:{1} symbolTypeSize：{2}", tip.titleWidth, tip.textWidth,
                        tip.symbolWidth));
    return {tip.textLeft + tip.textWidth / 2, 0};
}

Color GetParseColor(std::string_view colorStr, bool stayPrefix) {
    std::string text = Format("{0}{1}", stayPrefix ? "" : "#", colorStr);
    if (text.size() == 4 || text.size() == 5) {  // "#f80" is short for "#ff8800".
        // Runs from the back, so that an insertion does not shift the characters still to be
        // doubled. Stopping before 0 spares the "#".
        for (std::size_t i = text.size() - 1; i > 0; --i) text.insert(i, 1, text[i]);
    }
    const auto color = ParseHexColor(text);
    return color ? color->ToColor() : Color::White();
}

}  // namespace BattleAdjust::Tools
