/*
 * Checks how skills and their events are read, written, cloned, compared and labelled, and how a
 * folder of skill files becomes an index. Read and WithEvents build small cases in place, while
 * the fixture parses a larger prepared file anew for each test. A file that cannot be parsed ends
 * in null and a log entry rather than an exception.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "framework/battle/common/tools.h"
#include "framework/battle/events/actor_ani_event.h"
#include "framework/battle/events/camera_effect_event.h"
#include "framework/battle/events/data_events.h"
#include "framework/battle/events/play_effect_event.h"
#include "framework/battle/skill/skill_data.h"
#include "support/world.h"

using namespace Engine;
using namespace Kavel::BattleSkill;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

class SkillFile : public Testing::World {
protected:
    static std::unique_ptr<BaseEvent> Read(std::string_view json) { return BaseEvent::Deserialize(Json::Parse(json)); }
    static std::shared_ptr<SkillData> WithEvents(const std::string& events) {
        return SkillData::Deserialize("", R"({"id": 5, "movementData": {"events": [)" + events + "]}}");
    }

    const std::string text = ReadTextFile(HERE "/every_event.json");
    const std::shared_ptr<SkillData> skill = SkillData::Deserialize("every_event.json", text);
};

TEST_F(SkillFile, EveryKeyOfEveryEventIsWrittenAsItWasAuthored) {
    // Goes through a clone, so a field that Clone, ToJson or Deserialize loses shows up below.
    const std::string saved = skill->Clone()->ToJson().Dump();
    EXPECT_TRUE(SkillData::Deserialize("", saved)->IsSame(skill.get()));

    const Json authored = Json::Parse(text);
    const Json written = Json::Parse(saved);
    const auto expectHolds = [](const Json& got, const Json& wanted, std::size_t extraKeys) {
        // The count catches keys that were written without being authored; an event gains exactly
        // one.
        EXPECT_EQ(got.Members().size(), wanted.Members().size() + extraKeys);
        for (const auto& [key, value] : wanted.Members()) {
            // The nested parts are skipped because their events have that extra key; each level is
            // compared by its own call.
            if (key != "movementData" && key != "events") EXPECT_EQ(got.At(key).Dump(), value.Dump()) << key;
        }
    };
    expectHolds(written, authored, 0);
    expectHolds(written.At("movementData"), authored.At("movementData"), 0);
    const auto& events = authored.At("movementData").At("events").Items();
    for (std::size_t i = 0; i < events.size(); ++i)
        expectHolds(written.At("movementData").At("events").Items().at(i), events[i], 1);
}

TEST_F(SkillFile, AMissingKeyAndANewEventHaveDifferentDefaults) {
    struct Case {
        int type;
        const char* key;
        double inFile, whenNew;
    };
    // A key missing from a file and a field of a new event take separate defaults: scaleX is 1 in
    // one and 0 in the other. Type 7777 still makes an event and keeps its number.
    for (const Case& c : {Case{12, "scaleX", 1, 0},
                          {12, "scaleZ", 1, 1},
                          {22, "focus_type", 1, 0},
                          {22, "shake_volumeXY_randomY_limit", 5, 0},
                          {888, "mType", 2, 1},
                          {7777, "limitLine", 2, 2},
                          {7777, "type", 7777, 7777}}) {
        EXPECT_EQ(BaseEvent::Deserialize(Json(Json::Object{{"type", c.type}}))->ToJson().At(c.key).AsDouble(), c.inFile)
            << c.key;
        EXPECT_EQ(BaseEvent::NewEvent(c.type, 0)->ToJson().At(c.key).AsDouble(), c.whenNew) << c.key;
    }
    EXPECT_EQ(SkillData::Deserialize("", R"({"actorId": 9, "movementData": {"atk_type": 11}})")->GetEffectId(), 1);
    SkillData made(3, 11);
    made.actorId = 9;
    EXPECT_EQ(made.GetEffectId(), 9);
}

TEST_F(SkillFile, AMalformedFileIsLogged) {
    EXPECT_EQ(SkillData::Deserialize("a.json", "{"), nullptr);
    EXPECT_EQ(SkillData::Deserialize("b.json", R"({"movementData": {"events": 3}})")->movementData, nullptr);
    const auto odd = WithEvents(
        R"(null, 4, {"curePosX": {"keyframes": 1}, "curePosY": {"keyframes": [null, {}]}, "actorType": "2"})");
    // The null and the 4 keep their slots, so the event is at index 2.
    const auto& event = dynamic_cast<ActorAniEvent&>(*odd->movementData->events.at(2));
    EXPECT_FALSE(event.curePosX);
    EXPECT_EQ(event.curePosY.value().keyframes.size(), 1u);
    // The null keyframe is dropped and one is left, yet 0.25 still gives 0.25, as on a straight
    // line.
    EXPECT_FLOAT_EQ(BAEvent_AniCure::GetCure(event.curePosY).Evaluate(0.25f), 0.25f);
    EXPECT_EQ(event.actorType, 0);
    // The odd entries pass in silence: just the two broken files are logged.
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("加载数据出错 path:a.json "), StartsWith("加载数据出错：")));
}

TEST_F(SkillFile, ComparisonIgnoresOrderButUsesEachMatchUp) {
    const std::string a = R"({"time": 1, "startTime": 1})", b = R"({"time": 2, "startTime": 2})";
    const auto asKeys = [](const std::string& list) {
        return WithEvents(R"({"curePosX": {"keyframes": [)" + list + "]}}");
    };
    // The plus turns the lambda into a function pointer, so both makers have one type and the loop
    // tests keyframes and then events.
    for (const auto make : {+asKeys, &WithEvents}) {
        const auto ab = make(a + "," + b), aa = make(a + "," + a);
        EXPECT_TRUE(ab->IsSame(make(b + "," + a).get()));
        EXPECT_FALSE(ab->IsSame(aa.get()));
        // Both entries of aa have an equal in ab, but the single a there can be matched just once,
        // so neither direction may succeed.
        EXPECT_FALSE(aa->IsSame(ab.get()));
        EXPECT_FALSE(aa->IsSame(make(a).get()));
    }
}

TEST_F(SkillFile, AnEffectsExtraCurvesAreCopiedButNotReadOrCompared) {
    const auto event = Read(R"({"type": 21, "cureExtraPosX": {}})");
    auto& effect = dynamic_cast<PlayEffectEvent&>(*event);
    EXPECT_FALSE(effect.cureExtraPosX);
    effect.cureExtraPosX.emplace();
    EXPECT_TRUE(effect.Clone()->ToJson().At("cureExtraPosX").IsObject());
    // Equal although only one of them has the extra curve.
    EXPECT_TRUE(effect.IsSame(Read(R"({"type": 21})").get()));

    effect.extraType = 3;
    // extraType counts in the comparison but does not reach the clone.
    EXPECT_FALSE(effect.Clone()->IsSame(&effect));
    effect.type = 22;
    // The type number decides what a clone is made as, and 22 does not belong to this class.
    EXPECT_EQ(effect.Clone(), nullptr);
}

TEST_F(SkillFile, Labels) {
    std::vector<std::string> marks;
    for (const auto& event : skill->movementData->events) marks.push_back(event->GetMark());
    EXPECT_THAT(marks, ElementsAre("(防-移-归位)hit", "UI", "((防-瞄准移-目标))fx", "震动(旋转)", "残影", "音效(clang)",
                                   "对话", "视频(intro)", "pan", "aim", "ef_1【显示】", "跟随", "受击", "立绘"));
    EXPECT_EQ(skill->movementData->events[10]->Name(), "ef_1");
    // A focus type out of range leaves the bare label, and an effect without a name shows just its
    // node.
    EXPECT_EQ(Read(R"({"type": 22, "eType": 3, "focus_type": -9})")->Name(), "聚焦");
    EXPECT_EQ(Read(R"({"type": 21, "nodeType": 3})")->Name(), "((UI))");
}

TEST_F(SkillFile, TheStoreListsSkillsAndExportsTheirIndex) {
    // The store's paths are relative, so the process has to work inside home before the first
    // call.
    std::filesystem::current_path(home.Path());
    EXPECT_TRUE(SkillData::ReadData().empty());
    skill->SaveData();
    WithEvents(
        R"({"moveTargetType": 1}, {"moveTargetType": 9}, {"moveTargetType": 4}, {"moveTargetType": 1, "actorType": 2},
                  {"type": 21, "effectName": "x", "nodeName": "Root"}, {"type": 21, "effectName": "x"})")
        ->SaveData();
    // None of these may reach the index: id 0, a name that is no number, another extension, and a
    // folder called 9.json.
    for (const std::string name : {"0.json", "set.json", "8.txt", "9.json/a"})
        home.Write(Define::DATA_DIR + name, "{}");

    SkillData::SaveSetJsonData(SkillData::ReadData());
    // x is listed once though two events use it, and its folder is 1 because the skill's file
    // gives no effect id. Skill 5 comes before 7, though 7 was saved first.
    EXPECT_EQ(Json::Parse(home.Read("Assets/DynamicRes/Data/SkillData/Set/set.json")), Json::Parse(R"({"infos": [
        "5,1,1,1,effect:SkillTemp/1/x|sound:|actorNode:",
        "7,11,2,3,effect:SkillTemp/1001/back;SkillTemp/a/b/fx|sound:clang|actorNode:horn"]})"));
    EXPECT_THAT(log.Texts(), ElementsAre("5_2_1"));
}

TEST(SkillTools, PathsAndFormation) {
    const std::string effects = "Assets/DynamicRes/Prefabs/Effect/SkillTemp/";
    // Type 4 puts the hero's id in the path and 10 does not; a name with its own folder replaces
    // the hero part and gets forward slashes.
    EXPECT_EQ(Tools::GetHeroEffectContentObjectPath(1001, "fx", 4), effects + "Valkor/1001/fx.prefab");
    EXPECT_EQ(Tools::GetHeroEffectContentObjectPath(1001, "fx", 10), effects + "LineupBuff/fx.prefab");
    EXPECT_EQ(Tools::GetHeroEffectContentObjectPath(1001, "common\\fx", 4), effects + "common/fx.prefab");
    EXPECT_EQ(Tools::GetAudioClipPath("hit", "1"), "Assets/DynamicRes/Sound/train/hit.ogg");
    std::vector<float> x, y;
    for (int i = 0; i <= 11; ++i) {
        x.push_back(Tools::GetHeroPosX(i));
        y.push_back(Tools::GetHeroPosY(i));
    }
    // Places 1 to 3, 4 to 7 and 8 to 10 form columns 138 apart, and 0 and 11 give 0. Within a
    // column the step is 142, as -216 + 142 = -74.
    EXPECT_THAT(x, ElementsAre(0, 0, 0, 0, -138, -138, -138, -138, -276, -276, -276, 0));
    EXPECT_THAT(y, ElementsAre(0, -142, 0, 142, -216, -74, 68, 210, -142, 0, 142, 0));
}

}  // namespace
