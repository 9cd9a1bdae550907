/*
 * Builds one quad for each live particle and hands them to the renderer as one batch. LateUpdate
 * finds the particle system and asks for a rebuild; Rebuild then takes size and colour from the
 * system's curves at the particle's share of life, and turns the quads towards the main camera.
 */
#include "engine/animation/particles/particle_renderer.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace Engine {

KAVEL_REGISTER(ParticleRenderer)

void ParticleRenderer::LateUpdate() {
    if (!system_) system_ = GetComponent<ParticleSystem>();
    // A mesh that still has vertices is rebuilt as well, or the last quads would stay after their
    // particles have died.
    if (!mesh_.vertices.empty() || (system_ && !system_->Particles().empty())) MarkDirty();
}

/// Only the position, by which the particles are sorted among other things: the quads are turned and scaled one by one.
Matrix4 ParticleRenderer::BatchToWorld() const { return Compose(GetTransform().Position(), {}, Vector3(1)); }

void ParticleRenderer::Rebuild(Batch& batch) {
    mesh_.Clear();
    if (!system_) return;
    const ParticleSystem& system = *system_;

    const Ref<Camera> camera = Camera::Main();
    // The first two columns are the camera's right and up axes. Without a camera they are the
    // world's x and y.
    const Matrix4 facing = Compose({}, camera ? camera->GetTransform().Rotation() : Quaternion(), Vector3(1));
    const Vector3 right(facing[0]);
    const Vector3 up(facing[1]);
    const Matrix4 toWorld = system.worldSpace ? Matrix4(1) : GetTransform().LocalToWorld();
    // Taken off each centre below, because BatchToWorld adds the object's position again.
    const Vector3 origin = GetTransform().Position();
    const float scale = std::abs(GetTransform().LossyScale().x);
    const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
    const bool stretched = renderMode == ParticleRenderMode::Stretched;
    // With a length of 2 the stretched shape runs from x = -2 to 0, so its right end sits on the
    // particle and the rest lies behind it.
    const Rect shape = stretched ? Rect{-lengthScale, -0.5f, lengthScale, 1} : Rect{-0.5f, -0.5f, 1, 1};

    for (const Particle& particle : system.Particles()) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * system.sizeOverLifetime.Evaluate(life) * scale;
        const Vector3 velocity = TransformVector(toWorld, particle.velocity);
        // The direction of flight as seen in the camera's plane; movement towards or away from the
        // camera does not count.
        const float angle =
            stretched ? std::atan2(Dot(velocity, up), Dot(velocity, right)) : particle.rotation * kDegreesToRadians;
        const Vector3 along = (right * std::cos(angle) + up * std::sin(angle)) * size;
        const Vector3 across = (up * std::cos(angle) - right * std::sin(angle)) * size;
        const Vector3 centre = TransformPoint(toWorld, particle.position) - origin;

        const std::size_t first = mesh_.vertices.size();
        mesh_.AddRect(shape, Color32::From(system.colorOverLifetime.Evaluate(life)), uv);
        // Turns the shape's corners into positions. With size 2 and angle 0, the corner (-0.5,
        // 0.5) lands one unit left of the centre and one above.
        for (Vertex& vertex : std::span(mesh_.vertices).subspan(first)) {
            vertex.position = centre + along * vertex.position.x + across * vertex.position.y;
        }
    }
    batch.Add(mesh_, {GetMaterial(), sprite ? sprite->texture : nullptr});
}

}  // namespace Engine
