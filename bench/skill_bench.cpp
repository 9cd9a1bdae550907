/*
 * Compares loading a skill file with parsing the same JSON text and nothing more. The file is
 * built from the framework's own event classes and dumped to a string before the timing starts, so
 * both sides read identical input. Turning it into skill data may take twice the time of the bare
 * nlohmann parse.
 */
#include <nlohmann/json.hpp>

#include "framework/battle/events/actor_ani_event.h"
#include "framework/battle/skill/skill_data.h"
#include "measure.h"

using namespace Kavel::BattleSkill;

namespace {

constexpr int kEvents = 200;

/// As an editor saves it: every kind of event, with every key, and curves on the moves.
std::string SkillFile() {
    constexpr int kTypes[] = {11, 12, 21, 22, 23, 31, 32, 33, 41, 42, 101, 102, 888, 999};
    const SkillData skill(1001);
    for (int i = 0; i < kEvents; ++i) {
        // The 14 kinds repeat in turn, so event 14 is of kind 11 again, with the value 0.7. Of 200
        // events, the first four kinds get 15 each and the others 14.
        auto event = BaseEvent::NewEvent(kTypes[i % std::size(kTypes)], static_cast<float>(i) / 20);
        if (auto* actor = dynamic_cast<ActorAniEvent*>(event.get())) {
            actor->curePosX = actor->curePosY = BAEvent_AniCure::New(Engine::Curve::Linear(0, 0, 1, 1));
        }
        skill.movementData->events.push_back(std::move(event));
    }
    return skill.ToJson().Dump();
}

void Deserialize(benchmark::State& state) {
    const std::string file = SkillFile();
    for (auto _ : state) {
        const auto skill = SkillData::Deserialize("1001.json", file);
        // A loader that dropped events would look fast, so a wrong number of them fails the run.
        if (skill->movementData->events.size() != kEvents) state.SkipWithError("Events were lost");
    }
}

void BareParse(benchmark::State& state) {
    const std::string file = SkillFile();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(file));
}

KAVEL_SOLO_RATIO("skill-parse", 2, Deserialize, BareParse)

}  // namespace
