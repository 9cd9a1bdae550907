/*
 * Runs a script of timed tips. `Play` fetches the script from the derived panel, clears the last
 * run and places the hero; `Update` then advances the clock and shows the entries that are due.
 * When none are left, the wait time runs down and `Stop` removes the tips.
 */
#include "panels/battle/tip_panel.h"

#include <set>

#include "engine/async/time.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/core/utils/utility.h"
#include "framework/startup/bindings/comp_ref_scriptable.h"
#include "panels/battle/hero_placement.h"
#include "panels/big_buttons.h"
#include "panels/tuning/activation.h"

using namespace Engine;
using namespace BattleAdjust;

namespace Panels {
namespace {

constexpr int kBaseSortingOrder = 22;

void PushUp(const std::vector<Ref<RectTransform>>& tips, float distance) {
    for (const auto& tip : tips) {
        if (tip && tip->Owner().ActiveSelf()) tip->SetAnchoredPosition(tip->AnchoredPosition() + Vector2(0, distance));
    }
}

}  // namespace

TipPieces::TipPieces(const SceneObject& tip) : table_(tip.GetComponent<Framework::CompRefScriptable>()->Components()) {}

Ref<SceneObject> TipPanel::TipTemplate() const {
    const Ref<Transform> parent = nodeAni ? nodeAni->GetTransform().Parent() : nullptr;
    return parent ? &parent->Owner() : nullptr;
}

void TipPanel::Start() { Tools::SetGameObjActive(TipTemplate(), false); }

void TipPanel::Play() {
    Script script = MakeScript();
    // Returning before `Clear` leaves a run that is already playing untouched.
    if (!heroGo || !nodeAni || script.entries.empty()) return;
    Clear();
    // Has to follow `Clear`, which empties `script_`.
    script_ = std::move(script);
    PlaceHero(*heroGo->GetRectTransform(), script_.posIndex, script_.isLeft);
    OnHeroPlaced();
    Tools::SetGameObjActive(TipTemplate(), false);
    playTime_ = 0;
    isPlay_ = true;
}

void TipPanel::Stop() {
    Clear();
    isPlay_ = false;
}

// Leaves `isPlay_` as it is. Called alone during a run, it leaves no entries and a wait time of 0,
// so the next `Update` stops the run.
void TipPanel::Clear() {
    for (const auto& [index, tips] : std::exchange(columns_, {})) {
        for (const auto& tip : tips) {
            if (tip) Destroy(tip->Owner());
        }
    }
    script_ = {};
}

void TipPanel::Update() {
    if (!isPlay_) return;
    // If the hero or the template is lost during a run, the pending entries are given up and only
    // the wait remains.
    if (TipTemplate() && heroGo && !script_.entries.empty()) {
        playTime_ += Time::Delta();
        ShowDueEntries();
    } else if (script_.waitTime > 0) {
        script_.waitTime -= Time::Delta();
    } else {
        Stop();
    }
}

void TipPanel::ShowDueEntries() {
    Tips added;
    std::set<int> usedColumns;
    // An entry leaves the list before it is shown, so that one that fails is not tried again in every frame.
    for (std::size_t at = 0; at < script_.entries.size();) {
        if (!(script_.entries[at].time <= playTime_)) {
            ++at;
            continue;
        }
        const Entry entry = std::move(script_.entries[at]);
        script_.entries.erase(script_.entries.begin() + static_cast<std::ptrdiff_t>(at));
        // Tips of one frame fan out: with a `forceExtraY` of 20, the first of three ends 40
        // higher, the second 20, and the third stays where it was put.
        PushUp(added, forceExtraY);
        // The place in the list as it stood when the frame began. If the first and third of three
        // entries are due, the third has `at` 1 and one tip added, which gives 3.
        const int number = static_cast<int>(at + added.size()) + 1;
        added.push_back(Show(entry, number));
        usedColumns.insert(entry.combosIndex);
    }
    if (added.empty()) return;
    for (const auto& [index, tips] : columns_) {
        // Happens once a frame, however many tips were added. Older tips in a column that has just
        // received one stay where they are.
        if (!usedColumns.contains(index)) PushUp(tips, script_.columnPush);
    }
}

Ref<RectTransform> TipPanel::Show(const Entry& entry, int number) {
    const Ref<SceneObject> original = TipTemplate();
    const Ref<SceneObject> tip = Instantiate(original, original->GetTransform().Parent());
    const Ref<RectTransform> rect = tip->GetRectTransform();
    // Recorded before anything else is done to the copy, so that `Clear` can still remove it if a
    // later step fails.
    columns_[entry.combosIndex].push_back(rect);
    tip->SetName(Format(script_.nameFormat, number));
    rect->SetAnchoredPosition(heroGo->GetRectTransform()->AnchoredPosition() + entry.offset);

    const Ref<Canvas> canvas = Framework::SceneObjectExtension::GetOrAddComponent<Canvas>(tip);
    canvas->SetOverrideSorting(true);
    // Follows the number of columns so far, not the combo index: tips get 23 while there is one
    // column, and 24 once there are two.
    canvas->SetSortingOrder(kBaseSortingOrder + static_cast<int>(columns_.size()));
    tip->SetActive(true);
    entry.fill(TipPieces(*tip));
    return rect;
}

void TipPanel::OnGui() {
    const BigButtons buttons;
    if (BigButtons::Draw("播放")) Play();
    if (isPlay_ && BigButtons::Draw("停止")) Stop();
}

}  // namespace Panels
