/*
 * Reads, writes, copies and compares skills and the movement each one owns. The plain fields go
 * through `Keys`, by the lists in `KAVEL_FIELDS`; the events and the movement are not in those
 * lists, so each method handles them itself. Both `Deserialize` functions log an exception and
 * return null, while `Clone` lets it through.
 */
#include "framework/battle/skill/skill_data.h"

#include "engine/base/console.h"
#include "engine/base/errors.h"
#include "engine/base/format.h"

using namespace Engine;
using Kavel::Tools::FixJsonData;

namespace Kavel::BattleSkill {

std::unique_ptr<SkillMovementData> SkillMovementData::Deserialize(JsonNode node) try {
    if (node.json == nullptr || node.json->IsNull()) return nullptr;
    auto movement = std::make_unique<SkillMovementData>();
    Keys::Read(*movement, node);
    if (const Json* events = FixJsonData(node, "events")) {
        // An exception from one event discards the whole movement, not just that event.
        for (const Json& event : events->Items()) movement->events.push_back(BaseEvent::Deserialize(event));
    }
    return movement;
} catch (const std::exception& error) {
    Console::Error(Format("加载数据出错：{0}", error.what()));
    return nullptr;
}

Json SkillMovementData::ToJson() const {
    Json json;
    Keys::Write(*this, json);
    Json::Array list;
    list.reserve(events.size());
    for (const auto& event : events) list.push_back(event->ToJson());
    json.Set("events", std::move(list));
    return json;
}

std::unique_ptr<SkillMovementData> SkillMovementData::Clone() const {
    auto copy = std::make_unique<SkillMovementData>();
    Keys::Copy(*this, *copy);
    for (const auto& event : events) {
        // Stops at a null copy, because `ToJson` and `IsSame` dereference every event without a
        // check.
        if (!copy->events.emplace_back(event->Clone())) {
            throw InvalidOperationError(
                Format("An event of skill {0} has the type of another class: {1}", id, event->type));
        }
    }
    return copy;
}

bool SkillMovementData::IsSame(const SkillMovementData* data) const {
    return data != nullptr && Keys::Same(*this, *data) &&
           Keys::SameInAnyOrder(data->events, events, [](const auto& a, const auto& b) { return a->IsSame(b.get()); });
}

// Even a default-made skill gets a movement, which `Deserialize` and `Clone` then replace.
SkillData::SkillData(int _id, int atkType) : id(_id), movementData(std::make_unique<SkillMovementData>()) {
    movementData->id = _id;
    movementData->atk_type = atkType;
}

std::shared_ptr<SkillData> SkillData::Deserialize(std::string_view path, std::string_view jsonStr) try {
    const Json json = Json::Parse(jsonStr);
    auto skill = std::make_shared<SkillData>();
    Keys::Read(*skill, json);
    // A missing or unreadable movement leaves null here, and the skill is still returned.
    skill->movementData = SkillMovementData::Deserialize(FixJsonData(json, "movementData"));
    return skill;
} catch (const std::exception& error) {
    Console::Error(Format("加载数据出错 path:{0} {1}", path, error.what()));
    return nullptr;
}

Json SkillData::ToJson() const {
    Json json;
    Keys::Write(*this, json);
    json.Set("movementData", movementData ? movementData->ToJson() : Json());
    return json;
}

// With actor 7 and wraith 12, a wraith's skill gives 12. It gives 7 if the wraith id is 0, the
// attack type is another, or there is no movement.
int SkillData::GetEffectId() const {
    return movementData && AtkType{movementData->atk_type} == AtkType::Wraith && wraithId > 0 ? wraithId : actorId;
}

std::shared_ptr<SkillData> SkillData::Clone() const {
    auto copy = std::make_shared<SkillData>();
    Keys::Copy(*this, *copy);
    // The null matters: without it the copy would keep the constructor's movement and differ from
    // its source.
    copy->movementData = movementData ? movementData->Clone() : nullptr;
    return copy;
}

bool SkillData::IsSame(const SkillData* data) const {
    if (data == nullptr || !Keys::Same(*this, *data)) return false;
    // Two skills without a movement match. If only `data` has one, the movement's `IsSame` gets
    // null and returns false.
    return data->movementData ? data->movementData->IsSame(movementData.get()) : !movementData;
}

}  // namespace Kavel::BattleSkill
