#pragma once

#include <map>
#include <memory>

#include "framework/battle/panel/panel.h"
#include "framework/core/singletons/singleton_mono.h"

namespace Kavel::BattleSkill {

/// Opens and closes panels by their kind. It can't load a panel's scene asset. Main thread only.
class UIManager : public SingletonMono<UIManager> {
public:
    using DelegatePanelOpened = std::function<void(Panel&)>;
    using DelegatePanelClosed = std::function<void()>;

    Engine::Ref<Engine::SceneObject> root;

    KAVEL_FIELDS(UIManager, root)

    void Init();
    /// Closes every panel by force, and forgets the callbacks that wait.
    void Clear();
    /// For a kind that is neither open nor opening, it fails as `LoadUI` does. Callbacks may be empty.
    void OpenView(UIType uiType, DelegatePanelOpened cb, const std::function<void()>& failCb = {},
                  const PanelArgs& args = {});
    void CloseView(UIType uiType, DelegatePanelClosed cb = {});
    /// Null for an unknown kind.
    static std::shared_ptr<Panel> GetNewPanel(UIType uiType);
    /// Throws `NotImplementedError`.
    static void LoadUI(const std::string& assetPath);

protected:
    // A loader lists a kind in `openCbs_` while it loads, and in `panels_` once it is open.
    std::map<UIType, std::shared_ptr<Panel>> panels_;
    std::map<UIType, std::vector<DelegatePanelOpened>> openCbs_;
    std::map<UIType, std::vector<DelegatePanelClosed>> closeCbs_;
};

}  // namespace Kavel::BattleSkill
