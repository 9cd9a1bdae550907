#pragma once

#include "engine/animation/particles/particle_system.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace Engine {

enum class ParticleRenderMode {
    Billboard,  ///< A square that faces the main camera.
    Stretched,  ///< Trails behind the particle, `lengthScale` times as long as it is wide, the picture's right end
                ///< first.
};
KAVEL_ENUM(ParticleRenderMode, Billboard, Stretched)

/// Draws the particles of the `ParticleSystem` on its object. Their size follows the object's scale in the world.
class ParticleRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;  ///< None: the material's texture.
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2;  ///< A negative one mirrors the trail about the particle.

    KAVEL_FIELDS(ParticleRenderer, sprite, renderMode, lengthScale)

private:
    void LateUpdate() override;
    void Rebuild(Batch& batch) override;
    Matrix4 BatchToWorld() const override;

    Ref<ParticleSystem> system_;
    Mesh mesh_;
};

}  // namespace Engine
