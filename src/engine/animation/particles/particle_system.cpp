/*
 * Simulates particles once a frame: the living ones move and age, the expired ones go, and then
 * new ones are born for the stretch of time that has just passed. `playing_` and `elapsed_` govern
 * emission only, so particles live on after Stop, while `paused_` halts everything. New particles
 * are moved on to the end of the frame at birth, which makes the result depend little on the frame
 * rate.
 */
#include "engine/animation/particles/particle_system.h"

#include <algorithm>

#include "engine/async/time.h"
#include "engine/base/random.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kMaxSimulationSpeed = 100;
constexpr float kMinLoopSeconds = 0.01f;

// A range without width gives its value without using up a random number.
float Draw(RandomRange range) { return range.min == range.max ? range.min : Random::Range(range.min, range.max); }

}  // namespace

KAVEL_REGISTER(ParticleSystem)

void RandomRange::Read(const Json& json, ReadContext& context) {
    // A single number fills both bounds; a pair may come in either order.
    Vector2 bounds(json.IsNumber() ? json.AsFloat() : 0);
    if (!json.IsNumber()) ReadValue(bounds, json, context);
    min = std::min(bounds.x, bounds.y);
    max = std::max(bounds.x, bounds.y);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        if (!system.IsActiveAndEnabled()) return;
        // Pausing leaves `playing_` set, so a paused system goes on where it was. A system that
        // was stopped before it was paused is not resumed but starts over.
        const bool resumed = std::exchange(system.paused_, false) && system.playing_;
        if (resumed || system.IsEmitting()) return;
        system.playing_ = true;
        system.elapsed_ = 0;
        system.particles_.reserve(system.Capacity());
    });
}

void ParticleSystem::Pause(bool withChildren) {
    // A system with nothing to play and no particles is not marked as paused.
    ForSystems(withChildren,
               [](ParticleSystem& system) { system.paused_ = system.playing_ || !system.particles_.empty(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.playing_ = system.paused_ = false; });
}

void ParticleSystem::ForSystems(bool withChildren, void (*action)(ParticleSystem&)) {
    if (!withChildren) return action(*this);
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) action(*system);
}

void ParticleSystem::OnEnable() {
    step_ = Frame::AddSystem(Frame::Phase::Animation,
                             [this] { Simulate(Time::Delta() * Clamp(simulationSpeed, 0.f, kMaxSimulationSpeed)); });
    // Only this system, as each one decides by its own `playOnAwake`.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    step_.Unsubscribe();
    Stop(false);
    particles_.clear();
}

// False once a system that does not loop has passed its duration, although `playing_` stays set
// until the last particle is gone.
bool ParticleSystem::IsEmitting() const { return playing_ && (looping || elapsed_ - startDelay <= duration); }

std::size_t ParticleSystem::Capacity() const { return Clamp(maxParticles, 0, kMostParticles); }

void ParticleSystem::Simulate(float delta) {
    if (paused_ || delta <= 0) return;
    // The old particles move before new ones are added, because Emit has already moved those to
    // the end of the frame; the other order would move them twice.
    for (Particle& particle : particles_) Move(particle, delta);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (IsEmitting()) {
        const double delay = std::max(startDelay, 0.f);
        const double before = std::exchange(elapsed_, elapsed_ + delta);
        // Times are passed on without the delay. With a delay of 1, a step from 0.9 to 1.1 emits
        // for 0 to 0.1.
        if (elapsed_ > delay) EmitBetween(std::max(before - delay, 0.0), elapsed_ - delay);
    }
    if (!IsEmitting() && particles_.empty()) playing_ = false;
}

void ParticleSystem::EmitBetween(double from, double to) {
    // The cap keeps a huge count from content from running a long loop or overflowing an int.
    const auto atMost = [this](double count) { return ToInt(Clamp(count, 0.0, static_cast<double>(Capacity()))); };

    const double period = std::max(duration, kMinLoopSeconds);
    for (const Burst& burst : bursts) {
        // The latest of the burst's moments before `to`. A frame that spans several loops fires it once.
        const double loop = looping ? std::max(std::ceil((to - burst.time) / period) - 1, 0.0) : 0;
        // With a period of 5 and a burst at 1, `to` = 6.1 gives loop 1 and moment 6. A moment
        // equal to `to` is left for the next frame, where it equals `from`, so it fires once.
        const double moment = burst.time + loop * period;
        if (moment < from || moment >= to || burst.time > duration) continue;
        for (int i = atMost(burst.count); i > 0; --i) Emit(static_cast<float>(to - moment));
    }

    // Each particle is born at its own moment within the frame, so the stream is even at any frame rate.
    if (!(rate > 0)) return;
    // Births lie at multiples of 1 / rate. At rate 10, from 0.25 to 0.5, `last` is 5 and 5 - 2 = 3
    // particles are born at 0.3, 0.4 and 0.5, the oldest first.
    const double last = std::floor((looping ? to : std::min<double>(to, duration)) * rate);
    for (int i = atMost(last - std::floor(from * rate)) - 1; i >= 0; --i)
        Emit(static_cast<float>(to - (last - i) / rate));
}

void ParticleSystem::Emit(float age) {
    if (particles_.size() >= Capacity()) return;
    const float angle = Draw(direction) * kDegreesToRadians;
    Particle particle{.position = {area.x * Random::Range(-0.5f, 0.5f), area.y * Random::Range(-0.5f, 0.5f), 0},
                      .velocity = Vector3(std::cos(angle), std::sin(angle), 0) * Draw(speed),
                      .size = Draw(size),
                      .rotation = Draw(rotation),
                      .spin = Draw(spin),
                      .lifetime = Draw(lifetime)};
    // Converted once, at birth, so later movement of the object no longer carries the particle
    // along.
    if (worldSpace) {
        particle.position = GetTransform().TransformPoint(particle.position);
        particle.velocity = TransformVector(GetTransform().LocalToWorld(), particle.velocity);
    }
    // A particle whose whole life fits into the part of the frame since its birth is not added.
    Move(particle, std::max(age, 0.f));
    if (particle.age < particle.lifetime) particles_.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float delta) const {
    // Half of the acceleration is added before the velocity changes, which is exact while it is
    // constant: from rest, at 2, one second gives 1 unit, in one step or in two.
    particle.position += (particle.velocity + acceleration * (delta / 2)) * delta;
    particle.velocity += acceleration * delta;
    particle.rotation += particle.spin * delta;
    particle.age += delta;
}

}  // namespace Engine
