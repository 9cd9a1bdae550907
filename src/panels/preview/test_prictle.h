#pragma once

#include <vector>

#include "engine/animation/particles/particle_system.h"
#include "engine/scene/scene_object.h"

/// Pauses and plays the particle systems that are active under `root` at the start, and lifts them over the battle
/// mask.
class testPrictle : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> root;

    KAVEL_FIELDS(testPrictle, root)

    void pause();
    /// Pauses, despite its name: each system without its children.
    void play1();
    void play2();
    /// Each call adds another 1000 to the sorting orders.
    void changeLayer();

private:
    void Start() override { list_ = root->GetComponentsInChildren<Engine::ParticleSystem>(); }
    void OnGui() override;

    /// Those that have not been destroyed since the start.
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& Systems();

    std::vector<Engine::Ref<Engine::ParticleSystem>> list_;
};
