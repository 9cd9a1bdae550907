/*
 * Turns the damage data into a script for the base panel, with one entry for each record. An
 * entry's position is fixed when the script is made, while its look waits in a closure that later
 * runs on a fresh copy of the template. The closure picks one text, hides the others, writes the
 * number, and moves the text and its companions to where the shared formulas put them.
 */
#include "panels/battle/test_damage.h"

#include "panels/battle/hero_placement.h"
#include "panels/tuning/activation.h"
#include "panels/tuning/tip_layout.h"

using namespace Engine;
using namespace BattleAdjust;
using Panels::TipPieces;

KAVEL_REGISTER(TestDamage)

namespace {

constexpr float kWaitTime = 2;

struct Style {
    DamageType type;
    const char* textKey;
    bool inNormalGroup;  // The others each have a group of their own.
};

constexpr Style kStyles[] = {
    {DamageType::Normal, "normal/text_normal_01.Text", true},
    {DamageType::BeRestrain, "normal/text_normal_02.Text", true},
    {DamageType::Poison, "normal/text_normal_03.Text", true},
    {DamageType::Cure, "normal/text_normal_04.Text", true},
    {DamageType::DoubleHit, "baoji/text_baoji.Text", false},
    {DamageType::Restrain, "kezhi/text_kezhi.Text", false},
    {DamageType::WeakHit, "ruoji/text_ruoji.Text", false},
    {DamageType::Absorb, "xishou/text_xishou.Text", false},
};

Ref<SceneObject> OwnerOf(Ref<Transform> transform) { return transform ? &transform->Owner() : nullptr; }

Ref<SceneObject> GroupOf(Ref<Text> text) { return text ? OwnerOf(text->GetTransform().Parent()) : nullptr; }

/// Switches on the text of the type and its group, and off all the others. Empty for a type without a text.
Ref<Text> ChooseText(const TipPieces& pieces, DamageType type) {
    Ref<Text> chosen;
    for (const Style& style : kStyles) {
        if (style.type == type) chosen = pieces.Find<Text>(style.textKey);
    }
    // Without a chosen text the wanted group is null, which matches no existing group, so all
    // groups go off. For Poison, whose text sits in the normal group, that group stays on and the
    // loop puts out its three other texts.
    Tools::ActiveSameObj(GroupOf(chosen), OwnerOf(pieces.Find<Transform>("normal.RectTransform")));
    for (const Style& style : kStyles) {
        const Ref<Text> text = pieces.Find<Text>(style.textKey);
        if (!style.inNormalGroup) Tools::ActiveSameObj(GroupOf(chosen), GroupOf(text));
        if (style.inNormalGroup && chosen) Tools::ActiveSameText(chosen, text);
    }
    // For a style with a group of its own the loop switches only the group, so the text itself is
    // switched on here.
    if (chosen) chosen->Owner().SetActive(true);
    return chosen;
}

void Fill(const TipPieces& pieces, const DamageInfo& info, int posIndex, bool isLeft) {
    const Ref<Text> text = ChooseText(pieces, info.damageType);
    // The tip still exists and keeps its place in its column, but shows no group.
    if (!text) return;
    const auto place = [&](const Transform& piece, auto formula) {
        piece.Owner().GetRectTransform()->SetAnchoredPosition(
            formula(posIndex, isLeft, info.damageType, info.damageValue, info.symbolType));
    };
    text->SetText(Tools::GetDamageText(info.damageValue));
    place(text->GetTransform(), Tools::GetDamageTextPos);

    const Ref<Transform> group = text->GetTransform().Parent();
    if (const auto title = group->Find("imageWord")) place(*title, Tools::GetDamageImageWordPos);
    if (const auto arrow = group->Find("extraWord")) {
        arrow->Owner().SetActive(info.symbolType != SymbolType::Normal);
        Tools::SetGameObjActive(OwnerOf(arrow->Find("image_up")), info.symbolType == SymbolType::Up);
        Tools::SetGameObjActive(OwnerOf(arrow->Find("image_down")), info.symbolType == SymbolType::Down);
        place(*arrow, Tools::GetDamageSymbolWordPos);
    }
}

}  // namespace

TestDamage::Script TestDamage::MakeScript() const {
    Script script{"damageTip_{0}", damageData.isLeft, damageData.posIndex, kWaitTime, damageTipCombosSpace.y, {}};
    const Vector4 offsetPoses{0, -damageTipCombosSpace.x, 0, damageTipCombosSpace.x};
    for (const DamageInfo& info : damageData.Infos) {
        // Only the sideways part of this offset is used below; the height is the same constant for
        // every tip.
        const Vector2 column =
            Tools::GetCombosOffsetPos(AnchorsType::Centre, info.combosIndex, 0, offsetPoses, damageTipCombosSpace.y);
        // Captures copies, because the closure runs in a later frame, when this local script is
        // gone and the panel's data may have been edited.
        const auto fill = [info, slot = script.posIndex, isLeft = script.isLeft](const TipPieces& pieces) {
            Fill(pieces, info, slot, isLeft);
        };
        script.entries.push_back({info.time, info.combosIndex, {column.x, Const::DamageTipOffsetY}, fill});
    }
    return script;
}

void TestDamage::OnHeroPlaced() {
    // The hero needs no test here, since `Play` has checked it before it calls this.
    if (const auto bar = heroGo->GetTransform().Find("BattleHpBarComp").As<RectTransform>()) {
        Panels::PlaceHpBar(*bar, damageData.isLeft);
    }
}
