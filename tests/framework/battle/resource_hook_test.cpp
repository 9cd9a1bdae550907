/*
 * Loads hook files from fresh packages and checks the id lookups, what a faulty entry costs, and
 * how nodes are found by name. A file must be published before Init is called, which then loads
 * it.
 */
#include "battle_fixture.h"

using namespace Engine;

namespace {

using HookThread = Battle;

TEST_F(HookThread, IdsAreMappedAndAnUnreadableHeroIsSkipped) {
    PublishHookFile(R"([{"heroId": "bad", "skill": {"9": 10}, "spineUI": {"1": "2"}},
        {"heroId": "a", "skill": {"1": 2}, "spineBattle": {" 3 ": 4}, "spineUI": {"1": 5}, "effectDir": [1021],
         "characterSmall": {"1": 6}, "characterBig": {"1": 7}, "heroHead": {"1": 8}}])");
    auto loading = ResourceHook::Init();
    EXPECT_TRUE(ResourceHook::GetInstance().IsDone());
    Await(std::move(loading));

    const ResourceHook& hook = *ResourceHook::instance();
    // An id without a mapping comes back as itself, so the last 9 shows that nothing of the bad
    // hero was kept. Blanks around the key 3 do no harm.
    EXPECT_THAT((std::vector{hook.GetSkillShowSet(1), hook.GetSpineBattleShowSet(3), hook.GetSpineUIShowSet(1),
                             hook.HasCharacterSmallHook(1), hook.HasCharacterBigHook(1), hook.HasHeroHeadHook(1),
                             hook.GetSkillShowSet(9)}),
                testing::ElementsAre(2, 4, 5, 6, 7, 8, 9));
    EXPECT_TRUE(hook.IsHookSpineId(4));
    EXPECT_TRUE(hook.HasEffectScale("SkillTemp/Valkor/SkillTemp/1021/fx"));
    // No closing slash; a number 7 that comes before 1021; and 2^32 + 1021, which must not wrap
    // round to 1021.
    for (const char* path : {"SkillTemp/1021", "SkillTemp/7/SkillTemp/1021/", "SkillTemp/4294968317/"})
        EXPECT_FALSE(hook.HasEffectScale(path)) << path;
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::StartsWith("加载数据出错 path:bad ")));
}

TEST_F(HookThread, ABadKeyEndsTheLoadAndKeepsWhatCameBefore) {
    // A repeated hero id, a key 01 after a 1, and a key that is no number. Each throws before the
    // third entry, so 5 stays unmapped.
    for (const std::string second : {R"({"heroId": "a"})", R"({"skill": {"01": 3}})", R"({"skill": {"x": 3}})"}) {
        PublishHookFile(R"([{"heroId": "a", "skill": {"1": 2}}, )" + second +
                        R"(, {"heroId": "c", "skill": {"5": 6}}])");
        EXPECT_THROW(Await(ResourceHook::Init()), FormatError) << second;
        EXPECT_EQ(ResourceHook::instance()->GetSkillShowSet(1), 2);
        EXPECT_EQ(ResourceHook::instance()->GetSkillShowSet(5), 5);
    }
}

TEST_F(HookThread, ANodeIsFoundByItsOwnNameFirst) {
    const Ref<Transform> hero = Spawn(R"({"name": "Hero", "children": [{"name": "Center"}, {"name": "ef_2"},
        {"name": "OverHead", "active": false}]})")
                                    ->GetTransform();
    EXPECT_EQ(Kavel::Tools::GetNodeInEditor(hero, "ef_2")->Name(), "ef_2");
    // No node is called ef_1, so the name leads to OverHead, even though that is inactive.
    EXPECT_EQ(Kavel::Tools::GetNodeInEditor(hero, "ef_1")->Name(), "OverHead");
    EXPECT_EQ(Kavel::Tools::GetNodeInEditor(hero, ""), hero);
    EXPECT_FALSE(Kavel::Tools::GetNodeInEditor(hero, "root"));
}

}  // namespace
