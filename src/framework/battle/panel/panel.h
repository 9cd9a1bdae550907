#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Kavel::BattleSkill {

enum class UIType { SkillShow };

using PanelArgs = std::vector<std::any>;

class IPanel {
public:
    virtual ~IPanel() = default;

    virtual void Open(Engine::Ref<Engine::SceneObject> obj, const PanelArgs& args) = 0;
    virtual void Close(const std::function<void()>& cb) = 0;
    virtual void ForceClose() = 0;
};

/// A screen that owns its scene object from `Open` until it is closed, which it is once. Main thread only.
class Panel : public IPanel {
public:
    const std::string& AssetPath() const { return assetPath_; }
    UIType UiType() const { return uiType_; }
    Engine::Ref<Engine::SceneObject> Obj() const { return obj_; }
    bool IsOpen() const { return isOpen_; }
    bool IsClose() const { return isClose_; }

    void Open(Engine::Ref<Engine::SceneObject> obj, const PanelArgs& args) override;
    /// Calls back before it returns, whether or not the panel was open.
    void Close(const std::function<void()>& cb) override;
    void ForceClose() override;
    virtual bool CheckOpen() { return true; }
    virtual void Enter(Engine::Ref<Engine::SceneObject> obj, const PanelArgs& /*args*/) { obj_ = obj; }
    virtual void Exit() { isOpen_ = false; }

    void SetUiParameter(UIType uiType, std::string assetPath);
    /// Destroys the scene object, at the end of the frame.
    void Destroy();

protected:
    Panel() = default;

private:
    std::string assetPath_;
    UIType uiType_{};
    Engine::Ref<Engine::SceneObject> obj_;
    bool isOpen_ = false;
    bool isClose_ = false;
};

}  // namespace Kavel::BattleSkill
