/*
 * Builds a small tree of particle objects and checks which renderers a mirroring call flips. Each
 * object differs from the qualifying case in one way, and a length scale of 2 turning into -2
 * marks the ones that were mirrored.
 */
#include "framework/core/tools/particle_tools.h"

#include "engine/animation/particles/particle_renderer.h"
#include "support/world.h"

namespace {

using namespace Engine;
using ParticleTools = Testing::World;

TEST_F(ParticleTools, MirrorsOnlyEnabledStretchedRenderersBelowTheTransform) {
    const auto add = [](Ref<Transform> parent) {
        const auto object = SceneObject::Create("Sparks", parent);
        object->AddComponent<ParticleSystem>();
        const auto renderer = object->AddComponent<ParticleRenderer>();
        renderer->renderMode = ParticleRenderMode::Stretched;
        return renderer;
    };
    const auto root = add({});
    const auto billboard = add(root->GetTransform());
    const auto disabled = add(root->GetTransform());
    // Sits two levels down on an inactive object, so it is found only if the search goes deep and
    // includes inactive objects.
    const auto inactive = add(billboard->GetTransform());
    billboard->renderMode = ParticleRenderMode::Billboard;
    disabled->SetEnabled(false);
    inactive->Owner().SetActive(false);
    // A particle system without a renderer must be skipped without failing.
    SceneObject::Create("No renderer", root->GetTransform())->AddComponent<ParticleSystem>();

    Kavel::Tools::ReversedStretchBillParticle(root->GetTransform());
    EXPECT_THAT((std::array{root->lengthScale, billboard->lengthScale, disabled->lengthScale, inactive->lengthScale}),
                testing::ElementsAre(2, 2, 2, -2));
}

}  // namespace
