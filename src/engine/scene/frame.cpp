/*
 * Runs a frame as a fixed sequence in which passes over the components alternate with the systems
 * subscribed to each phase. One `FrameLoop`, reached through `Immortal`, holds the systems and the
 * flag that a frame is under way. What a frame destroys is freed in its last step, so pointers to
 * it hold until then.
 */
#include "engine/scene/frame.h"

#include <array>

#include "engine/async/main_loop.h"
#include "engine/base/application.h"
#include "engine/base/immortal.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/step_list.h"

namespace Engine {

class FrameLoop {
public:
    Event<>& SystemsOf(Frame::Phase phase) { return systems_[static_cast<int>(phase)]; }

    void Step(double seconds, double realSeconds) {
        using enum Frame::Phase;
        // A nested call throws before `done` exists, so the flag stays set for the outer frame.
        if (std::exchange(stepping_, true)) throw InvalidOperationError("A frame can't be stepped from inside one");
        const ScopeExit done([this] { stepping_ = false; });

        Time::BeginFrame(seconds, realSeconds);
        Input::BeginFrame();
        SystemsOf(Pointer).Raise();
        StartNewComponents();
        StepList::Of(Component::kUpdate).Run([](Component& component) { component.Update(); });
        SystemsOf(Operations).Raise();
        MainLoop::RunContinuations();
        SystemsOf(Animation).Raise();
        StartNewComponents();  // So that nothing is drawn before its `Start` has arranged it.
        StepList::Of(Component::kLateUpdate).Run([](Component& component) { component.LateUpdate(); });
        SystemsOf(Layout).Raise();
        SystemsOf(Draw).Raise();
        StepList::Of(Component::kGui).Run([](Component& component) { component.OnGui(); });
        SystemsOf(Gui).Raise();
        MainLoop::RunEndOfFrame();
        Detail::FinishDestruction();
    }

private:
    static void StartNewComponents() {
        // A `Start` may add components in turn. Should that never end, the rest waits for the next frame.
        constexpr int kMaxRounds = 8;
        StepList& waiting = StepList::Of(Component::kStart);
        for (int round = 0; round < kMaxRounds && !waiting.IsEmpty(); ++round) {
            waiting.Run([](Component& component) { component.RunStart(); });
        }
    }

    // Sized by the last phase: one added after `Gui` needs this expression changed too.
    std::array<Event<>, static_cast<int>(Frame::Phase::Gui) + 1> systems_;
    bool stepping_ = false;
};

Subscription Frame::AddSystem(Phase phase, std::function<void()> system) {
    return Immortal<FrameLoop>().SystemsOf(phase).Subscribe([system = std::move(system)] { Guarded(system); });
}

void Frame::Step(double seconds, double realSeconds) { Immortal<FrameLoop>().Step(seconds, realSeconds); }

void Frame::Shutdown() {
    Application::StopPlaying();
    // A copy, since destroying a root changes the list being walked. Later roots go first, and
    // dormant trees aren't among them.
    const auto roots = RootObjects();
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) DestroyImmediate(*root);
    // `DestroyImmediate` runs the callbacks but leaves the memory, which is freed here.
    Detail::FinishDestruction();
}

}  // namespace Engine
