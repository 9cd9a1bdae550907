/*
 * Opens a skill panel on a spawned stage and checks how it sorts the nodes added to it and how a
 * UIManager opens and closes it. The fixture opens the panel in its constructor, so each test
 * starts with an open one.
 */
#include "engine/base/errors.h"
#include "framework/battle/panel/skill_show_panel.h"
#include "framework/battle/panel/ui_manager.h"
#include "support/world.h"

using namespace Engine;
using namespace Kavel::BattleSkill;

namespace {

class SkillPanel : public Testing::World {
protected:
    SkillPanel() { panel->Open(stage, {0}); }

    Ref<SceneObject> stage =
        Spawn(R"({"name": "Stage", "rect": {}, "components": [{"type": "Canvas", "sortingOrder": 10},
        {"type": "SortCanvasChildOrder", "_nodeSorts": [{"nodeTr": "Off"}]}, {"type": "SkillShowPanelMono", "heroSortCom": "."}],
      "children": [{"name": "Hero", "rect": {}}, {"name": "Off", "rect": {}, "active": false}]})");
    std::shared_ptr<SkillShowPanel> panel = std::make_shared<SkillShowPanel>();
};

TEST_F(SkillPanel, EachActiveNodeIsSortedOnceWithItsLastOffset) {
    Transform& hero = stage->GetTransform().Child(0);
    panel->AddSort(1, hero, true);
    panel->AddSort(4, hero, true);
    panel->AddSort(2, stage->GetTransform().Child(1), true);
    panel->Open(stage, {0});
    // The hero has one entry with its last offset, 10 + 4 = 14. The inactive node has none, though
    // both the stage's own list and AddSort named it.
    EXPECT_EQ(panel->SceneRefs()->heroSortCom->_nodeSorts.size(), 1u);
    EXPECT_EQ(hero.GetComponent<Canvas>()->SortingOrder(), 14);
}

TEST_F(SkillPanel, TheManagerClosesAnOpenPanelAndCannotLoadOne) {
    struct Manager : UIManager {
        using UIManager::panels_;
    };
    const auto manager = Make<Manager>();
    // The manager takes the panel over, and the fixture's pointer is empty from here on.
    manager->panels_[UIType::SkillShow] = std::move(panel);
    std::string calls;
    const auto opened = [&](Panel& open) { calls += open.AssetPath(); };
    manager->OpenView(UIType::SkillShow, opened);
    for (int i = 0; i < 2; ++i) manager->CloseView(UIType::SkillShow, [&] { calls += " closed"; });
    Step();
    EXPECT_FALSE(stage);
    EXPECT_THROW(manager->OpenView(UIType::SkillShow, opened, [&] { calls += " failed"; }), NotImplementedError);
    EXPECT_THROW(manager->OpenView(UIType{3}, opened), ArgumentError);
    // The second close still called back, and the two failed opens called neither callback.
    EXPECT_EQ(calls, "SkillShow closed closed");
}

}  // namespace
