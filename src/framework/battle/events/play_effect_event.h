#pragma once

#include <functional>
#include <vector>

#include "engine/animation/particles/particle_system.h"
#include "framework/battle/events/base_event.h"
#include "framework/battle/timing/g_comp.h"

namespace Kavel::BattleSkill {

/// Attaches an effect to a node, and may fly it along an orbit. The game-logic modules make and destroy the effect.
class PlayEffectEvent : public KeyedEvent<PlayEffectEvent> {
public:
    std::string effectName;
    int nodeType = 1;  ///< A `NodeType`: whose node it is.
    std::string nodeName;
    bool isResetLocal = false;  ///< Resets the effect's local scale and rotation.
    std::string bindBuffId;
    int layerType = 0;
    int reversedType = 0;  ///< An `EffectReversedType`.
    std::string reversedEffectName;
    bool isMulTarget = false;
    int moveOrbitType = 0;  ///< An `EffectMoveOrbitType`.
    float moveTime = 0;
    float posFromX = 0, posFromY = 0, posToX = 0, posToY = 0;  ///< An extra offset, in the parent's space.
    OptionalCure cureExtraPosX, cureExtraPosY;                 ///< The progress of that offset.
    OptionalCure curePosX, curePosY;                           ///< The progress of the move.

    KAVEL_FIELDS(PlayEffectEvent, effectName, nodeType, nodeName, isResetLocal, bindBuffId, layerType, reversedType,
                 reversedEffectName, isMulTarget, moveOrbitType, moveTime, posFromX, posFromY, posToX, posToY,
                 cureExtraPosX, cureExtraPosY, curePosX, curePosY)

    std::string GetMark() const override;
    /// Stored skills hold these curves, and were tuned without them.
    static bool IsWriteOnly(std::string_view key) { return key == "cureExtraPosX" || key == "cureExtraPosY"; }

    using BaseEvent::Execute;
    /// The effect ends up under `followParent` if there is one. `originObj` holds the particles and timing components.
    /// The parent of `centrePosTr` is the centre of the whole view. `cb` is called before this returns.
    void Execute(Engine::Ref<Engine::Transform> parent, Engine::Ref<Engine::Transform> followParent,
                 Engine::Ref<Engine::SceneObject> effectObj, Engine::Ref<Engine::SceneObject> originObj,
                 Engine::Ref<Engine::Transform> targetTr, Engine::Ref<Engine::Transform> centrePosTr, bool reversedPlay,
                 const std::function<void()>& cb = {});
    /// Holds the particles and the timing components. A flight goes on.
    void Pause() override { SetSpeed(0); }
    void Resume() override { SetSpeed(1); }

private:
    void SetSpeed(float speed);

    std::vector<Engine::Ref<Engine::ParticleSystem>> particles_;
    std::vector<Engine::Ref<GComp>> timers_;
};

}  // namespace Kavel::BattleSkill
