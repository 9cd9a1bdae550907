/*
 * Flips stretched particles by changing a sign, so a second call undoes the first while the same
 * renderers stay enabled and stretched.
 */
#include "framework/core/tools/particle_tools.h"

#include "engine/animation/particles/particle_renderer.h"
#include "engine/scene/scene_object.h"

using namespace Engine;

void Kavel::Tools::ReversedStretchBillParticle(Ref<Transform> transform) {
    if (!transform) return;
    for (const auto& system : transform->Owner().GetComponentsInChildren<ParticleSystem>(true)) {
        // The search takes in the starting object too.
        if (transform == &system->GetTransform()) continue;
        const auto renderer = system->GetComponent<ParticleRenderer>();
        if (renderer && renderer->Enabled() && renderer->renderMode == ParticleRenderMode::Stretched) {
            renderer->lengthScale = -renderer->lengthScale;
        }
    }
}
