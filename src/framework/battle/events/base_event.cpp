/*
 * Creates events from their type number and JSON, and gives the event classes their copying,
 * comparison and JSON output. `Deserialize` reads the shared fields and calls `NewEvent`, which
 * constructs the class and lets it parse its own fields. The `KeyedEvent` methods extend those of
 * `BaseEvent` with the class's field list. Their bodies are here and not in the header, so a new
 * event class needs an instantiation below as well as a case in `Construct`.
 */
#include "framework/battle/events/base_event.h"

#include "engine/base/format.h"
#include "framework/battle/events/actor_ani_event.h"
#include "framework/battle/events/audio_event.h"
#include "framework/battle/events/camera_effect_event.h"
#include "framework/battle/events/data_events.h"
#include "framework/battle/events/play_effect_event.h"

using Engine::Json;

namespace Kavel::BattleSkill {

template <class Event>
std::unique_ptr<BaseEvent> KeyedEvent<Event>::Clone() const {
    // The base makes a fresh event from `type` and the start time; the listed fields are filled in
    // afterwards.
    auto copy = BaseEvent::Clone();
    auto* own = dynamic_cast<Event*>(copy.get());
    // `type` is public, so it may no longer belong to this class, and the factory then builds
    // another one.
    if (own == nullptr) return nullptr;
    Keys::Copy(static_cast<const Event&>(*this), *own);
    return copy;
}

template <class Event>
bool KeyedEvent<Event>::IsSame(const BaseEvent* data) const {
    if (!BaseEvent::IsSame(data)) return false;
    // Equal type numbers don't prove equal classes, again because `type` can be changed. The base
    // has already turned away null.
    const auto* other = dynamic_cast<const Event*>(data);
    return other != nullptr && Keys::Same(static_cast<const Event&>(*this), *other);
}

template <class Event>
void KeyedEvent<Event>::ParseByJsonData(JsonNode jData) {
    Keys::Read(static_cast<Event&>(*this), jData);
}

template <class Event>
Json KeyedEvent<Event>::ToJson() const {
    // The base makes the object with the shared keys, and the class's own are written into it.
    Json json = BaseEvent::ToJson();
    Keys::Write(static_cast<const Event&>(*this), json);
    return json;
}

// Instantiation needs the complete event classes, hence the includes of all their headers above.
template class KeyedEvent<ActorAniEvent>;
template class KeyedEvent<TransformEvent>;
template class KeyedEvent<PlayEffectEvent>;
template class KeyedEvent<CameraEffectEvent>;
template class KeyedEvent<ActorEffectEvent>;
template class KeyedEvent<AudioEvent>;
template class KeyedEvent<DialogEvent>;
template class KeyedEvent<VideoEvent>;
template class KeyedEvent<CameraAniEvent>;
template class KeyedEvent<CameraTargetAniEvent>;
template class KeyedEvent<EnableEvent>;
template class KeyedEvent<FollowNodeEvent>;
template class KeyedEvent<MomentEvent>;
template class KeyedEvent<OtherEvent>;

namespace {

std::unique_ptr<BaseEvent> Construct(EventType type) {
    switch (type) {
        case EventType::Transform:
            return std::make_unique<TransformEvent>();
        case EventType::PlayEffect:
            return std::make_unique<PlayEffectEvent>();
        case EventType::CameraEffect:
            return std::make_unique<CameraEffectEvent>();
        case EventType::ActorEffect:
            return std::make_unique<ActorEffectEvent>();
        case EventType::Audio:
            return std::make_unique<AudioEvent>();
        case EventType::Dialog:
            return std::make_unique<DialogEvent>();
        case EventType::Video:
            return std::make_unique<VideoEvent>();
        case EventType::CameraAni:
            return std::make_unique<CameraAniEvent>();
        case EventType::CameraTargetAni:
            return std::make_unique<CameraTargetAniEvent>();
        case EventType::Enable:
            return std::make_unique<EnableEvent>();
        case EventType::FollowNode:
            return std::make_unique<FollowNodeEvent>();
        case EventType::Moment:
            return std::make_unique<MomentEvent>();
        case EventType::Other:
            return std::make_unique<OtherEvent>();
        default:
            // Serves `ActorAni` itself as well as numbers without a case.
            return std::make_unique<ActorAniEvent>();
    }
}

}  // namespace

std::unique_ptr<BaseEvent> BaseEvent::NewEvent(int _type, float _startTime, JsonNode jData) {
    auto event = Construct(EventType{_type});
    // Keeps the raw number: an unknown type 50 becomes an `ActorAniEvent`, yet `ToJson` writes 50
    // again.
    event->type = _type;
    event->startTime = _startTime;
    // Without JSON, or with a JSON null, the fields keep their defaults; `Clone` relies on this.
    // The call comes after construction, since a virtual call in the base constructor wouldn't
    // reach the event's own class.
    if (jData.json != nullptr && !jData.json->IsNull()) event->ParseByJsonData(jData);
    return event;
}

std::unique_ptr<BaseEvent> BaseEvent::Deserialize(JsonNode jData) {
    // Both are read here because they belong to the base and are arguments of `NewEvent`, which
    // passes the same node on for the other fields.
    return NewEvent(Kavel::Tools::FixJsonDataToInt(jData, "type"), Kavel::Tools::FixJsonDataToFloat(jData, "startTime"),
                    jData);
}

std::string BaseEvent::GetMark() const { return Engine::ToText(startTime); }

bool BaseEvent::IsSame(const BaseEvent* data) const {
    // Null is tested first, as the comparisons after it read from `data`. Start times need only be
    // near each other, so a small rounding difference doesn't make two events differ.
    return data != nullptr && type == data->type && extraType == data->extraType &&
           Kavel::Tools::IsFloatNearest(startTime, data->startTime);
}

Json BaseEvent::ToJson() const {
    return Json::Object{{"type", type}, {"extraType", extraType}, {"startTime", startTime}};
}

}  // namespace Kavel::BattleSkill
