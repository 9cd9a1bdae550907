/*
 * Turns the jump text data into a script for the base panel, whose entries fill their tips when
 * they fall due. Filling leaves one of the four texts on, restarts the tip's animation, and sets
 * words and colours.
 */
#include "panels/battle/test_effect_tip.h"

#include <algorithm>

#include "framework/effects/mesh/text_out_line.h"
#include "panels/tuning/activation.h"
#include "panels/tuning/tip_layout.h"

using namespace Engine;
using namespace BattleAdjust;
using Panels::TipPieces;

KAVEL_REGISTER(TestEffectTip)

namespace {

constexpr float kWaitTime = 1;
constexpr float kOutlineDistance = 2;

struct Style {
    JumpTextType type;
    const char* textKey;
    const char* outlineKey;
};

// The first also serves the types that are not listed.
constexpr Style kStyles[] = {
    {JumpTextType::Normal, "text_tipWord.Text", nullptr},
    {JumpTextType::YuanOutLine, "text_scarlet.Text", "text_yuan_outline.TextOutLine"},
    {JumpTextType::FZ, "text_brown.Text", nullptr},
    {JumpTextType::FZOutLine, "text_fz_outline.Text", "text_fz_outline.TextOutLine"},
};

void Fill(const TipPieces& pieces, const JumpTextInfo& info) {
    const Style* style = std::ranges::find(kStyles, info.jumpTextType, &Style::type);
    if (style == std::end(kStyles)) style = kStyles;

    const Ref<Text> text = pieces.Find<Text>(style->textKey);
    // When the wanted text is missing, this switches all the listed ones off, and the animation
    // below still plays.
    for (const Style& other : kStyles) Tools::ActiveSameText(text, pieces.Find<Text>(other.textKey));
    if (const auto animation = pieces.Find<Animation>("node.Animation")) animation->Play();
    if (!text) return;

    text->SetText(info.textContent);
    text->SetColor(Tools::GetParseColor(info.fontColorString));
    // The null key has to be tested first, because `Find` takes a `std::string`, which must not be
    // built from a null pointer.
    if (const auto outline = style->outlineKey != nullptr ? pieces.Find<TextOutLine>(style->outlineKey) : nullptr) {
        outline->effectDistance = kOutlineDistance;
        outline->SetEffectColor(Tools::GetParseColor(info.outLineColorString));
    }
}

}  // namespace

void TestEffectTip::Start() {
    // `Fill` starts the animation itself, once the tip is active and its text is chosen.
    if (nodeAni) nodeAni->playAutomatically = false;
    TipPanel::Start();
}

TestEffectTip::Script TestEffectTip::MakeScript() const {
    Script script{"jumpTextTip_{0}", jumpTextData.isLeft, jumpTextData.posIndex, kWaitTime, 0, {}};
    for (const JumpTextInfo& info : jumpTextData.Infos) {
        const auto fill = [info](const TipPieces& pieces) { Fill(pieces, info); };
        // The sideways offset is 0 for every combo index, and the script's column push is 0 too,
        // so here the columns neither spread nor lift each other.
        script.entries.push_back({info.time, info.combosIndex, {0, jumpTextOffsetY}, fill});
    }
    return script;
}
