#pragma once

#include <memory>

#include "engine/ui/visuals/raw_image.h"
#include "framework/battle/panel/panel.h"
#include "framework/core/singletons/singleton_mono.h"
#include "framework/effects/sorting/sort_canvas_child_order.h"

namespace Kavel::BattleSkill {

class SkillData;

/// The objects of the scene in which a skill show is staged, for the game-logic modules.
class SkillShowPanelMono : public Engine::Component {
public:
    using RectRef = Engine::Ref<Engine::RectTransform>;

    Engine::Ref<SortCanvasChildOrder> heroSortCom;
    std::vector<RectRef> leftHeroNodes, rightHeroNodes;
    RectRef frontShowSkillLayer, centrePosRectTransform, atkMaskRectTransform, damageTipTempRectTransform;
    Engine::Ref<Engine::RawImage> videoRawImage;
    Engine::Ref<Engine::Camera> battleCamera;
    RectRef MapRectTransform1, MapRectTransform2, MapRectTransform3, MapRectTransform4;
    RectRef HeroesRectTransform, HeroPosNodeRectTransform;

    KAVEL_FIELDS(SkillShowPanelMono, heroSortCom, leftHeroNodes, rightHeroNodes, frontShowSkillLayer,
                 centrePosRectTransform, atkMaskRectTransform, damageTipTempRectTransform, videoRawImage, battleCamera,
                 MapRectTransform1, MapRectTransform2, MapRectTransform3, MapRectTransform4, HeroesRectTransform,
                 HeroPosNodeRectTransform)
};

/// The screen of a skill show. It sorts actors and effects into its heroes' canvas.
class SkillShowPanel : public Panel {
public:
    SkillShowPanel() { SetUiParameter(UIType::SkillShow, "SkillShow"); }

    Engine::Ref<SkillShowPanelMono> SceneRefs() const { return sceneRefs_; }

    /// `obj` carries a `SkillShowPanelMono`. The first argument is the skill, a `std::shared_ptr<SkillData>`, which the
    /// panel keeps alive; anything else means none.
    void Enter(Engine::Ref<Engine::SceneObject> obj, const PanelArgs& args) override;
    /// Adds a node to the sort list, or changes its entry, and sorts all anew. An inactive node is ignored.
    void AddSort(int offset, Engine::Ref<Engine::Transform> tr, bool isUI);

    // The steps of a screen's life, in which this one has nothing to do.
    void Init() {}
    void Destroy() {}
    void AddEvent() {}
    void Refresh() {}
    void RemoveEvent() {}

private:
    Engine::Ref<SkillShowPanelMono> sceneRefs_;
    std::shared_ptr<SkillData> skillData_;
};

/// An object that outlives scenes, for what the game-logic modules attach to it.
class PlaySkillShow : public SingletonMono<PlaySkillShow> {};

}  // namespace Kavel::BattleSkill
