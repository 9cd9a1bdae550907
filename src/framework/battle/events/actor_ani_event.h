#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "framework/battle/events/base_event.h"

namespace Engine {
class SkeletonGraphic;
}

namespace Kavel::BattleSkill {

/// Plays an animation on the attacker or the defender, and moves that hero about the formation.
class ActorAniEvent : public KeyedEvent<ActorAniEvent> {
public:
    std::string clipName;  ///< Playback replaces a name that the skeleton lacks by the resource hook's.
    int actorType = 1;     ///< An `ActorType`.
    int layerType = 0;
    bool isPlayLoop = false;
    bool isPlayByTime = false;  ///< Stretches the clip to `playTime`.
    float playTime = 0;
    bool playOverIdle = true;  ///< Goes back to the idle animation afterwards.
    int moveTargetType = 0;    ///< An `ActorMoveTargetType`.
    float moveTime = 0;
    int limitLine = 2;  ///< The formation position whose row `LimitLine` moves to.
    float posFromX = 0, posFromY = 0, posToX = 0, posToY = 0;  ///< An extra offset, in the parent's space.
    OptionalCure cureExtraPosX, cureExtraPosY;                 ///< The progress of that offset.
    OptionalCure curePosX, curePosY;                           ///< The progress of the move.

    KAVEL_FIELDS(ActorAniEvent, clipName, actorType, layerType, isPlayLoop, isPlayByTime, playTime, playOverIdle,
                 moveTargetType, moveTime, limitLine, posFromX, posFromY, posToX, posToY, cureExtraPosX, cureExtraPosY,
                 curePosX, curePosY)

    std::string GetMark() const override;

    using BaseEvent::Execute;
    /// The start positions are the heroes' homes in the world. `cb` is called before this returns, unless `actorType`
    /// names neither hero. The resource hook must exist. What has been started can't be paused.
    void Execute(Engine::Ref<Engine::SceneObject> atkGo, Engine::Ref<Engine::SkeletonGraphic> atkSG,
                 Engine::Vector2 atkStartPos, Engine::Ref<Engine::SceneObject> defGo,
                 Engine::Ref<Engine::SkeletonGraphic> defSG, Engine::Vector2 defStartPos,
                 Engine::Ref<Engine::Transform> centrePosTr, bool reversedPlay, const std::function<void()>& cb = {});

private:
    /// False when nothing is played.
    bool PlayClip(Engine::Transform& mover, Engine::SkeletonGraphic& graphic);
};

}  // namespace Kavel::BattleSkill
