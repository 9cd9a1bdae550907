/*
 * Opens and closes panels, at most one of each kind. `OpenView` hands over a panel that is open,
 * queues the callback for a kind listed as opening, and otherwise creates a panel, asks its
 * `CheckOpen` and passes its path to `LoadUI`. `CloseView` removes the panel from within the
 * panel's own close callback.
 */
#include "framework/battle/panel/ui_manager.h"

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "framework/battle/panel/skill_show_panel.h"

using namespace Engine;

namespace Kavel::BattleSkill {

KAVEL_REGISTER(UIManager)

void UIManager::Init() {
    Clear();
    root = Owner();
}

void UIManager::Clear() {
    // The table is emptied before the panels close, so code that runs on their exit can't alter
    // the map being walked.
    for (const auto& [kind, panel] : std::exchange(panels_, {})) panel->ForceClose();
    openCbs_.clear();
    closeCbs_.clear();
}

void UIManager::OpenView(UIType uiType, DelegatePanelOpened cb, const std::function<void()>& failCb,
                         const PanelArgs& /*args*/) {
    if (const auto open = panels_.find(uiType); open != panels_.end()) {
        if (cb) cb(*std::shared_ptr(open->second));  // It may close the panel.
    } else if (const auto opening = openCbs_.find(uiType); opening != openCbs_.end()) {
        if (cb) opening->second.push_back(std::move(cb));
    } else if (const auto panel = GetNewPanel(uiType); !panel) {
        throw ArgumentError(Format("There is no panel of kind {0}", uiType), "uiType");
    } else if (panel->CheckOpen()) {
        LoadUI(panel->AssetPath());
    } else if (failCb) {
        // Runs only when `CheckOpen` refuses; an exception from `LoadUI` goes to the caller
        // instead.
        failCb();
    }
}

void UIManager::CloseView(UIType uiType, DelegatePanelClosed cb) {
    const auto open = panels_.find(uiType);
    if (open == panels_.end()) {
        if (cb) cb();
    } else if (const auto closing = closeCbs_.find(uiType); closing != closeCbs_.end()) {
        if (cb) closing->second.push_back(std::move(cb));
    } else {
        // The temporary pointer keeps the panel alive until `Close` returns, although the callback
        // erases the table's own. Erasing comes first, so callbacks already see the kind as
        // closed.
        std::shared_ptr(open->second)->Close([this, uiType, cb = std::move(cb)] {
            panels_.erase(uiType);
            if (cb) cb();
            if (const auto waiting = closeCbs_.extract(uiType)) {
                for (const DelegatePanelClosed& closed : waiting.mapped()) closed();
            }
        });
    }
}

std::shared_ptr<Panel> UIManager::GetNewPanel(UIType uiType) {
    return uiType == UIType::SkillShow ? std::make_shared<SkillShowPanel>() : nullptr;
}

void UIManager::LoadUI(const std::string& assetPath) {
    throw NotImplementedError("The panel manager can't load '" + assetPath + "'");
}

}  // namespace Kavel::BattleSkill
