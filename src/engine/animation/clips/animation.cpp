/*
 * Binds the clip to the object's transform on `Play`, then samples it in each animation step until
 * it ends or is stopped.
 */
#include "engine/animation/clips/animation.h"

#include "engine/async/time.h"
#include "engine/scene/frame.h"

namespace Engine {

KAVEL_REGISTER(Animation)

void Animation::Play() {
    if (!clip) return;
    const auto playing = playing_ = std::make_shared<BoundClip>(clip, GetTransform());
    time_ = 0;
    // Skipped while inactive: `playing_` alone then marks the clip as waiting, and `OnEnable`
    // plays it from the start.
    if (IsActiveAndEnabled()) step_ = Frame::AddSystem(Frame::Phase::Animation, [this] { Advance(); });
    playing->Sample(0);
}

void Animation::Stop() {
    playing_.reset();
    step_.Unsubscribe();
}

void Animation::OnEnable() {
    if (playAutomatically || IsPlaying()) Play();
}

void Animation::Advance() {
    const auto playing = playing_;  // Sampling can run callbacks that stop or restart this component.
    time_ += Time::Delta();
    // Stopping before the last sample leaves a restart made by that sample's callbacks in force.
    if (!playing->Clip().loop && time_ >= playing->Length()) Stop();
    playing->Sample(time_);
}

}  // namespace Engine
