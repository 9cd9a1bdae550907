/*
 * Runs tweens from one process-wide list. Launch adds a state to it, while handles hold only weak
 * pointers. On each animation step StepTweens adds the frame's time to a tween that stands alone
 * and calls Seek, which begins it if needed, shows the moment through ShowMoment and handles the
 * end. A sequence is a tween with steps: ShowMoment seeks these in turn, and StepTweens leaves
 * them to it. Tweens that are no longer live leave the list in a second pass.
 */
#include "engine/animation/tweens/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/async/time.h"
#include "engine/base/console.h"
#include "engine/base/errors.h"
#include "engine/base/immortal.h"
#include "engine/base/math.h"
#include "engine/base/type_registry.h"
#include "engine/scene/frame.h"

namespace Engine {

struct Detail::TweenState {
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    double duration = 0;  ///< Of one loop.
    int loops = 1;
    Ease ease = Ease::QuadraticOut;
    bool snapping = false;
    ObjectId target;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> completed;
    std::vector<Step> steps;

    double elapsed = 0;
    bool begun = false;
    bool inSequence = false;
    // Whether the last seek reached the end. It is kept apart from `ended` because a looping
    // sequence shows its steps again.
    bool atEnd = false;
    bool ended = false;

    bool IsLive() const { return !ended && (target.generation == 0 || target.IsAlive()); }
    bool IsEndless() const { return loops < 0; }
    // Meaningless for an endless tween, so callers check IsEndless first.
    double Length() const { return duration * loops; }
};

namespace {

using State = Detail::TweenState;

/// Absorbs the rounding in a sum of frame times.
constexpr double kTolerance = 1e-6;

struct Running {
    std::vector<std::shared_ptr<State>> tweens;
};

float Eased(Ease ease, float t) { return ease == Ease::QuadraticOut ? t * (2 - t) : t; }

void End(State& tween) {
    tween.ended = true;
    for (const State::Step& step : tween.steps) End(*step.tween);
}

void Seek(State& tween, double time);

void ShowMoment(State& tween, double timeInLoop) {
    if (tween.apply) {
        tween.apply(Eased(tween.ease, tween.duration > 0 ? static_cast<float>(timeInLoop / tween.duration) : 1));
    }
    // By index, as a callback may append.
    for (std::size_t i = 0; i < tween.steps.size() && tween.IsLive(); ++i) {
        // Copied, since an append in a callback may move the elements.
        const auto [start, step] = tween.steps[i];
        if (timeInLoop < start) {
            // Lets a step that finished in the sequence's previous loop play to its end again in
            // this one.
            step->atEnd = false;
        } else {
            Seek(*step, timeInLoop - start);
        }
    }
}

// With a duration of 2 and 3 loops, time 5 shows moment 1 of a loop and time 6 shows moment 2,
// where the remainder would be 0 and give the first value. Liveness is checked again after the
// callbacks, as they may kill the tween.
void Seek(State& tween, double time) {
    const bool atEnd = !tween.IsEndless() && time >= tween.Length() - kTolerance;
    if (!tween.IsLive() || (atEnd && tween.atEnd)) return;
    tween.atEnd = atEnd;
    if (!std::exchange(tween.begun, true) && tween.begin) tween.begin();
    if (!tween.IsLive()) return;

    ShowMoment(tween, atEnd || tween.duration <= 0 ? tween.duration : std::fmod(time, tween.duration));
    if (!atEnd || !tween.IsLive()) return;
    // A step stays live for further loops and ends with its sequence. Ending comes before the
    // completion, which then finds the tween inactive.
    if (!tween.inSequence) End(tween);
    if (const auto completed = std::exchange(tween.completed, nullptr)) completed();
}

// When a sequence is sought, a failure in one of its steps comes up to here and ends the whole
// sequence.
void SeekGuarded(State& tween, double time) {
    try {
        Seek(tween, time);
    } catch (...) {
        End(tween);
        Console::ReportUnhandled(std::current_exception());
    }
}

void KillTween(State& tween, bool complete) {
    if (!tween.IsLive()) return;
    complete = complete && !tween.IsEndless();
    if (complete) SeekGuarded(tween, tween.Length());
    // Still live and with its completion to come: killed from the callback that takes its last value.
    const auto completed = complete && tween.IsLive() ? std::exchange(tween.completed, nullptr) : nullptr;
    End(tween);
    if (completed) Guarded(completed);
}

void StepTweens() {
    auto& tweens = Immortal<Running>().tweens;
    // The count is taken first, so that tweens started by callbacks wait for the next step.
    // Nothing is removed in this pass, which keeps the indices valid.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        State& tween = *tweens[i];
        if (!tween.inSequence) SeekGuarded(tween, tween.elapsed += Time::Delta());
    }
    // What a callback captured may start tweens when it is destroyed, so that happens outside the list's own changes.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i]->IsLive()) continue;
        const auto dead = std::move(tweens[i]);
        // A tween whose target was destroyed has not been marked as ended yet, and its steps must
        // end with it.
        End(*dead);
    }
    std::erase(tweens, nullptr);
}

std::shared_ptr<State> Launch(float duration) {
    auto tween = std::make_shared<State>();
    // A negative duration or NaN becomes 0, and the tween then takes its last value on its first
    // step.
    tween->duration = duration > 0 ? duration : 0;
    Immortal<Running>().tweens.push_back(tween);
    return tween;
}

}  // namespace

KAVEL_AT_LOAD(Frame::AddSystem(Frame::Phase::Animation, StepTweens))

std::shared_ptr<State> Tween::Lock() const {
    auto tween = state_.lock();
    return tween && tween->IsLive() ? tween : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = Lock()) tween->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int count) const {
    // Zero counts as one play, and any negative count as endless.
    if (const auto tween = Lock()) tween->loops = count != 0 ? count : 1;
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
    if (const auto tween = Lock()) tween->snapping = snapping;
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    if (const auto tween = Lock()) tween->target = target.Id();
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto tween = Lock()) tween->completed = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) const {
    if (const auto tween = Lock()) KillTween(*tween, complete);
}

bool Tween::IsActive() const { return Lock() != nullptr; }

Sequence Sequence::Append(const Tween& tween) const {
    const auto sequence = Lock();
    const auto step = tween.Lock();
    if (!sequence || !step) return *this;
    // A sequence that is itself a step can't grow, because the start of whatever follows it was
    // computed from its length.
    if (step == sequence || step->IsEndless() || step->inSequence || step->begun || sequence->inSequence) {
        throw ArgumentError("This tween can't be made a step of this sequence", "tween");
    }
    step->inSequence = true;
    // Tweens of 1 and 2 seconds with a wait of 0.5 between them start at 0 and 1.5, and the
    // sequence lasts 3.5.
    sequence->steps.push_back({sequence->duration, step});
    sequence->duration += step->Length();
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = Lock(); sequence && seconds > 0) sequence->duration += seconds;
    return *this;
}

Tween Tweens::Progress(float duration, std::function<void()> begin, std::function<void(float)> apply) {
    const auto tween = Launch(duration);
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    return Tween(tween);
}

Tween Tweens::Value(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    const auto tween = Launch(duration);
    const auto start = std::make_shared<float>();
    tween->begin = [start, get = std::move(get)] { *start = get(); };
    // Snapping is captured by reference, so that a later SetSnapping still counts. The state owns
    // this function, which keeps the reference valid.
    tween->apply = [start, end, set = std::move(set), &snapping = tween->snapping](float t) {
        const float value = std::lerp(*start, end, t);
        set(snapping ? std::nearbyint(value) : value);
    };
    return Tween(tween);
}

Tween Tweens::Value(float start, float end, float duration, std::function<void(float)> set) {
    return Value([start] { return start; }, std::move(set), end, duration);
}

Sequence Tweens::NewSequence() { return Sequence(Launch(0)); }

void Tweens::Kill(const Object& target, bool complete) {
    auto& tweens = Immortal<Running>().tweens;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        // An entry can be null when the destruction of a callback in StepTweens leads here.
        if (tweens[i] && tweens[i]->target == target.Id()) KillTween(*tweens[i], complete);
    }
}

}  // namespace Engine
