/*
 * Plays a timeline by turning its clips into start and end cues sorted by time, and walking
 * through them as time moves on. Play makes a Playback, Evaluate advances it, and Stop finishes it
 * and raises the event; an evaluation that reaches the end stops it too. Callbacks may stop or
 * restart the director, so these methods hold the playback in a local pointer, and Play and Stop
 * change the member before they call out.
 */
#include "engine/animation/timeline/director.h"

#include <algorithm>
#include <cmath>

#include "engine/async/time.h"
#include "engine/base/console.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

constexpr double kTolerance = 1e-6;

/// So that a clip from 0.1 for 0.2 ends exactly where one from 0.3 starts.
double OnGrid(double seconds) { return std::round(seconds / kTolerance) * kTolerance; }

}  // namespace

KAVEL_REGISTER(Director)

/// One play of a timeline. It outlives a callback that stops the director.
class Director::Playback {
public:
    explicit Playback(const Director& director) : director_(director), length_(director.timeline->duration) {
        for (const Timeline::Track& track : director.timeline->tracks) {
            for (const Timeline::Clip& clip : track.clips) {
                auto behaviour = clip.asset.object->CreateBehaviour(director);
                if (!behaviour) continue;
                const double start = OnGrid(clip.start);
                const double end = std::max(start, OnGrid(clip.start + clip.duration));
                // The cues take the index that the clip is about to get, so they are added before
                // it.
                cues_.push_back({start, Cue::Start, clips_.size()});
                cues_.push_back({end, end > start ? Cue::End : Cue::EndOfInstant, clips_.size()});
                clips_.push_back({std::move(behaviour), track.name, clip.duration, start});
                length_ = std::max(length_, end);
            }
        }
        std::ranges::sort(cues_, std::less());
    }

    double Time() const { return time_; }
    // Time alone is not enough: an evaluation nested in a callback can find the time past the end
    // with cues still waiting.
    bool IsAtEnd() const { return time_ + kTolerance >= length_ && nextCue_ == cues_.size(); }

    void Begin() {
        for (Clip& clip : clips_) {
            // A callback may have stopped the playback, and then the clips have had their
            // OnGraphStop already.
            if (!over_) Call(clip, &ClipBehaviour::OnGraphStart);
        }
    }

    // A step from 0.9 to 1.1 gives a clip that ends at 1 its last 0.1 and ends it, then starts one
    // that begins at 1 and plays it for 0.1. A nested call returns at once and its delta is
    // dropped; a negative delta does not turn time back.
    void Advance(double delta) {
        if (std::exchange(advancing_, true)) return;
        const ScopeExit done([this] { advancing_ = false; });
        if (delta > 0) time_ += delta;
        while (!over_ && nextCue_ < cues_.size() && cues_[nextCue_].time <= time_ + kTolerance) {
            const Cue& cue = cues_[nextCue_++];
            Clip& clip = clips_[cue.clip];
            if (cue.kind == Cue::Start) {
                clip.running = true;
                Call(clip, &ClipBehaviour::OnClipStart);
            } else {
                PlayUpTo(clip, clip.duration);
                End(clip);
            }
        }
        for (Clip& clip : clips_) PlayUpTo(clip, time_ - clip.start);
    }

    void Finish() {
        // Set first, so that Begin and Advance leave their loops when one of their callbacks led
        // here.
        over_ = true;
        for (Clip& clip : clips_) End(clip);
        for (Clip& clip : clips_) Call(clip, &ClipBehaviour::OnGraphStop);
    }

private:
    struct Clip {
        std::unique_ptr<ClipBehaviour> behaviour;
        std::string track;
        double duration;
        double start;
        double played = 0;
        bool running = false;
    };

    struct Cue {
        // The order of these values decides between cues of the same time: a clip that ends at 1
        // is over before another starts at 1, yet a clip from 1 to 1 starts before it ends.
        enum Kind { End, Start, EndOfInstant };

        double time;
        Kind kind;
        std::size_t clip;

        auto operator<=>(const Cue&) const = default;
    };

    template <class... Args>
    void Call(Clip& clip, void (ClipBehaviour::*callback)(const ClipContext&, Args...), Args... args) {
        const Ref<Object>* binding = director_.bindings.Find(clip.track);
        const ClipContext context{clip.duration, binding != nullptr ? *binding : nullptr};
        Guarded([&] { (*clip.behaviour.*callback)(context, args...); });
    }

    void PlayUpTo(Clip& clip, double played) {
        if (!clip.running) return;
        // A start cue can fire up to kTolerance early, which would make the difference negative.
        const double delta = std::max(played - clip.played, 0.0);
        clip.played += delta;
        Call(clip, &ClipBehaviour::PrepareFrame, delta);
        // PrepareFrame may have stopped the director and so ended the clip.
        if (clip.running) Call(clip, &ClipBehaviour::ProcessFrame, delta);
    }

    void End(Clip& clip) {
        if (std::exchange(clip.running, false)) Call(clip, &ClipBehaviour::OnClipEnd);
    }

    const Director& director_;
    std::vector<Clip> clips_;
    std::vector<Cue> cues_;
    std::size_t nextCue_ = 0;
    double length_;
    double time_ = 0;
    bool advancing_ = false;
    bool over_ = false;
};

void Director::Play() {
    if (playback_ || !timeline) return;
    const auto playback = playback_ = std::make_shared<Playback>(*this);
    playback->Begin();
}

void Director::Stop() {
    const auto playback = std::exchange(playback_, nullptr);
    if (!playback) return;
    playback->Finish();
    Guarded([this] { stopped_.Raise(*this); });
}

double Director::Time() const { return playback_ ? playback_->Time() : 0; }

void Director::Evaluate(double delta) {
    const auto playback = playback_;
    if (!playback) return;
    playback->Advance(delta);
    // A callback may have started a new play, which the end of this one must not stop.
    if (playback == playback_ && playback->IsAtEnd()) Stop();
}

void Director::OnEnable() {
    step_ = Frame::AddSystem(Frame::Phase::Animation, [this] {
        if (!manualUpdate) Evaluate(Time::Delta());
    });
    if (playOnAwake) Play();
}

void Director::OnDisable() {
    step_.Unsubscribe();
    // Still enabled here means that the object was deactivated, not that the component was
    // switched off.
    if (Enabled()) Stop();
}

}  // namespace Engine
