#pragma once

#include <memory>
#include <string>

#include "framework/battle/common/enums.h"
#include "framework/battle/format/ani_cure.h"

namespace Kavel::BattleSkill {

/// Something that happens at a set time of a skill show. The game-logic modules keep the clock: they hand an event that
/// is due the objects of the show, or play it from its fields. What an event has started goes on when the event is
/// gone. Playback is for the main thread only.
class BaseEvent {
public:
    int type = 1;         ///< An `EventType`.
    int extraType = 1;    ///< An `EventExtraType`. It is written, but neither read nor copied.
    float startTime = 0;  ///< Seconds from the start of the show.

    BaseEvent(const BaseEvent&) = delete;
    BaseEvent& operator=(const BaseEvent&) = delete;
    virtual ~BaseEvent() = default;

    /// A type without a class of its own gives an `ActorAniEvent`, which keeps that type.
    static std::unique_ptr<BaseEvent> NewEvent(int _type, float _startTime, JsonNode jData = nullptr);
    static std::unique_ptr<BaseEvent> Deserialize(JsonNode jData);

    /// The label and the name that an editor shows.
    virtual std::string GetMark() const;
    virtual std::string Name() const { return {}; }
    /// Without the state of playback. Null when `type` has been changed to that of another class.
    virtual std::unique_ptr<BaseEvent> Clone() const { return NewEvent(type, startTime); }
    virtual bool IsSame(const BaseEvent* data) const;
    virtual void ParseByJsonData(JsonNode /*jData*/) {}
    virtual void Execute() {}
    virtual void Pause() {}
    virtual void Resume() {}
    virtual Engine::Json ToJson() const;

protected:
    BaseEvent() = default;
};

/// Gives an event class what follows from its field list. Instantiated beside the factory.
template <class Event>
class KeyedEvent : public BaseEvent {
public:
    std::string Name() const override { return GetMark(); }
    std::unique_ptr<BaseEvent> Clone() const override;
    bool IsSame(const BaseEvent* data) const override;
    void ParseByJsonData(JsonNode jData) override;
    Engine::Json ToJson() const override;

private:
    friend Event;
    KeyedEvent() = default;
};

}  // namespace Kavel::BattleSkill
