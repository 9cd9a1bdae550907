#pragma once

#include <functional>
#include <optional>

#include "engine/animation/curve.h"
#include "framework/battle/common/define.h"
#include "framework/battle/format/ani_cure.h"
#include "framework/core/tweeners/value_tweener.h"

/// What the events that play themselves share.
namespace Kavel::BattleSkill::Motion {

inline constexpr float kPixelsPerUnit = 200;

/// World units from the centre of the battle line to the middle column of a team.
inline float CampCentreDistance() { return (Define::ShowHeroSpace / 2 - Define::ShowHeroPosSpace.x) / kPixelsPerUnit; }
/// Which way along x the attackers stand.
inline float AttackersSide(bool reversedPlay) { return reversedPlay ? 1 : -1; }

/// Reports a progress from 0 to 1 and then the end, on a tweener of `host`. With no positive time only the last of them
/// comes, at once. Either callback may be empty. `tweener` is set before one runs.
void Run(Engine::Ref<Engine::Transform> host, float seconds, std::function<void(float)> step,
         std::function<void()> end = {}, Engine::Ref<ValueTweener>* tweener = nullptr);

/// The way from one point to another, with a curve for each axis.
struct Path {
    Engine::Vector2 from;
    Engine::Vector2 to;
    Engine::Curve x;
    Engine::Curve y;

    Engine::Vector2 At(float progress) const {
        return from + (to - from) * Engine::Vector2(x.Evaluate(progress), y.Evaluate(progress));
    }
};

/// Moves along a path in the world, with one in the parent's space on top. Without the first, the second is all.
void Move(Engine::Transform& mover, float seconds, std::optional<Path> world, Path extra);

/// The same by an event's curves and offsets, from where the mover is.
template <class Event>
void Move(const Event& event, Engine::Transform& mover, float seconds, std::optional<Engine::Vector2> goal) {
    const auto curve = BAEvent_AniCure::GetCure;
    std::optional<Path> world;
    if (goal) world = Path{Engine::Vector2(mover.Position()), *goal, curve(event.curePosX), curve(event.curePosY)};
    Move(mover, seconds, std::move(world),
         Path{{event.posFromX, event.posFromY},
              {event.posToX, event.posToY},
              curve(event.cureExtraPosX),
              curve(event.cureExtraPosY)});
}

}  // namespace Kavel::BattleSkill::Motion
