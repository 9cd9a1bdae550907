#pragma once

#include <vector>

#include "engine/animation/particles/particle_system.h"
#include "engine/ui/canvas/canvas.h"

/// Sorts a particle effect into the canvas above it, and plays it. Main thread only.
class UIEffectComponent : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> parentCanvas;                       ///< Found when the component starts.
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleList;  ///< The active ones, found when it is created.
    /// In place of `offset`, the canvas's order is added to each renderer's, again each time that it is applied.
    bool isUseNormal = false;
    int offset = 0;
    bool delayStatus = true;  ///< Whether the particles start `delay` seconds later.
    float delay = 0.2f;

    KAVEL_FIELDS(UIEffectComponent, parentCanvas, particleList, isUseNormal, offset, delayStatus, delay)

    void SetCurrSortOrder();
    /// These move `offset` by one, and apply it.
    void SetLastSortOrder() { MoveOrder(-1); }
    void SetNextSortOrder() { MoveOrder(1); }

    /// Whether any of the systems is.
    bool isPauseing() const;
    bool isPlaying() const;
    void SetStop() { ForEachSystem(&Engine::ParticleSystem::Stop); }
    void SetPuase() { ForEachSystem(&Engine::ParticleSystem::Pause); }
    void SetPlay() { ForEachSystem(&Engine::ParticleSystem::Play); }

    /// Adds to the local position.
    void SetOffset(const Engine::Vector3& by) { GetTransform().SetLocalPosition(GetTransform().LocalPosition() + by); }
    /// In the world.
    void SetPosition(const Engine::Vector3& position) { GetTransform().SetPosition(position); }
    Engine::Vector3 GetPosition() const { return GetTransform().Position(); }

private:
    void OnCreate() override;
    void Start() override;

    void MoveOrder(int step);
    void ForEachSystem(void (Engine::ParticleSystem::*action)(bool withChildren));
};
