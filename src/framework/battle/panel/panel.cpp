/*
 * Opens a panel through `Enter` and closes it through `Exit`, then destroys its scene object.
 */
#include "framework/battle/panel/panel.h"

#include "framework/core/utils/utility.h"

using namespace Engine;

namespace Kavel::BattleSkill {

void Panel::Open(Ref<SceneObject> obj, const PanelArgs& args) {
    if (!std::exchange(isOpen_, true)) Enter(obj, args);
}

void Panel::Close(const std::function<void()>& cb) {
    // The qualified call bypasses an overridden `ForceClose`, but the `Exit` inside it still
    // reaches the derived class.
    if (isOpen_ && !std::exchange(isClose_, true)) Panel::ForceClose();
    if (cb) cb();
}

void Panel::ForceClose() {
    Exit();
    Destroy();
}

void Panel::SetUiParameter(UIType uiType, std::string assetPath) {
    uiType_ = uiType;
    assetPath_ = std::move(assetPath);
}

void Panel::Destroy() { Framework::Utility::DestroyObject(std::exchange(obj_, {})); }

}  // namespace Kavel::BattleSkill
