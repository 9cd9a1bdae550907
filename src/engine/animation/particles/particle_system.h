#pragma once

#include <span>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Engine {

/// A value that is drawn anew for each particle. Content: a number, or [min, max].
struct RandomRange {
    float min = 0;
    float max = 0;

    void Read(const Json& json, ReadContext& context);
};

struct Particle {
    Vector3 position;  ///< In the system's space, or in the world's with `worldSpace`; so is the velocity.
    Vector3 velocity;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

/// Emits particles in its object's xy plane and moves them, in game time. A `ParticleRenderer` on the same object draws
/// them. Disabling it stops it and clears them. The fields are described in docs/motion.md.
class ParticleSystem : public Component {
public:
    static constexpr int kMostParticles = 10000;

    struct Burst {
        float time = 0;
        int count = 0;

        KAVEL_FIELDS(Burst, time, count)
    };

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;  ///< Plays whenever it is enabled.
    float startDelay = 0;     ///< May still be changed while it has not passed.
    float simulationSpeed = 1;
    bool worldSpace = false;
    int maxParticles = 1000;

    float rate = 10;
    std::vector<Burst> bursts;
    Vector2 area{0};
    RandomRange direction{90, 90};
    RandomRange speed{1, 1};
    RandomRange lifetime{1, 1};
    RandomRange size{0.1f, 0.1f};
    RandomRange rotation;
    RandomRange spin;

    Vector3 acceleration{0};
    Gradient colorOverLifetime;
    Curve sizeOverLifetime = Curve::Constant(1);

    KAVEL_FIELDS(ParticleSystem, duration, looping, playOnAwake, startDelay, simulationSpeed, worldSpace, maxParticles,
                 rate, bursts, area, direction, speed, lifetime, size, rotation, spin, acceleration, colorOverLifetime,
                 sizeOverLifetime)

    /// Goes on after `Pause`; starts over once emission has ended. A system that is not active ignores it.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends emission. The particles that are there live out their time.
    void Stop(bool withChildren = true);

    /// True from `Play` until `Pause`, `Stop` or the end of the last particle.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    /// From the oldest to the newest.
    std::span<const Particle> Particles() const { return particles_; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void ForSystems(bool withChildren, void (*action)(ParticleSystem&));
    bool IsEmitting() const;
    std::size_t Capacity() const;
    void Simulate(float delta);
    void EmitBetween(double from, double to);
    /// Makes a particle that was born `age` seconds ago.
    void Emit(float age);
    void Move(Particle& particle, float delta) const;

    std::vector<Particle> particles_;
    double elapsed_ = 0;  ///< Since `Play`, the delay included.
    bool playing_ = false;
    bool paused_ = false;
    ScopedSubscription step_;
};

}  // namespace Engine
