/*
 * Drives components through frames and compares the order of their callbacks with what the
 * lifecycle promises. Probes and routines append words to one shared trace, and a hook lets a test
 * throw or change the scene from inside a callback. The tests cover the frame's steps, activation,
 * delayed calls, failures and destruction, then a long random run checks the same order under
 * nested changes. The last test checks that input fed within one frame is spread over several.
 */
#include <map>
#include <random>

#include "engine/async/main_loop.h"
#include "engine/scene/frame.h"
#include "engine/scene/input.h"
#include "support/world.h"

namespace Engine {
namespace {

using Lifecycle = Testing::World;

std::string trace;
std::function<void(class Probe&, std::string_view)> onCallback;

class Probe : public Component {
    void Note(std::string_view callback) {
        trace.append(callback).append(" ");
        if (onCallback) onCallback(*this, callback);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnGui() override { Note("gui"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

Routine Note(Wait wait, std::string text) {
    co_yield wait;
    trace += text + " ";
}

TEST_F(Lifecycle, AFrameTakesItsStepsInOrder) {
    const auto probe = Make<Probe>();
    probe->StartRoutine(Note(Wait::EndOfFrame(), "end"));
    probe->StartRoutine(Note(Wait::Frame(), "routine"));
    Frame::AddSystem(Frame::Phase::Draw, [] { trace += "draw "; });
    Frame::AddSystem(Frame::Phase::Pointer, [] { trace += "pointer "; });
    // Destruction is deferred: the object still gets its whole frame, and disable and destroy come
    // after the end-of-frame routine.
    Destroy(probe->Owner());
    Step();
    EXPECT_EQ(trace, "create enable pointer start update routine late draw gui end disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Name(), MissingReferenceError);
}

TEST_F(Lifecycle, NothingRunsUntilTheObjectIsActiveInTheHierarchy) {
    const auto parent = SceneObject::Create("Parent");
    parent->SetActive(false);
    const auto probe = SceneObject::Create("Child", parent->GetTransform())->AddComponent<Probe>();
    // This probe never had its create callback, so it gets no destroy callback either.
    DestroyImmediate(parent->AddComponent<Probe>());
    probe->SetEnabled(false);
    Step();
    EXPECT_EQ(trace, "");
    parent->SetActive(true);
    // Activating the parent creates the child's probe, but enable waits because the component
    // itself is switched off.
    EXPECT_EQ(trace, "create ");
    probe->SetEnabled(true);
    Step();
    parent->SetActive(false);
    // Leaving the inactive parent makes the probe active again, which enables it a second time;
    // start does not repeat.
    probe->GetTransform().SetParent({});
    Step();
    EXPECT_EQ(trace, "create enable start update late gui disable enable update late gui ");
}

TEST_F(Lifecycle, DeactivationStopsRoutinesButNotDelayedCalls) {
    const auto probe = Make<Probe>();
    std::string calls;
    probe->StartRoutine(Note(Wait::Seconds(0.1), "routine"));
    probe->Invoke("once", [&] { calls += "once "; }, 0.1);
    probe->Invoke("cancelled", [&] { calls += "cancelled "; }, 0.1);
    probe->InvokeRepeating("again", [&] { calls += "again "; }, 0.2, 0.1);
    probe->CancelInvoke("cancelled");
    probe->Owner().SetActive(false);
    // Within 0.3 seconds \"once\" fires at 0.1 and \"again\" at 0.2 and 0.3. The routine was due
    // at 0.1 but ended with the deactivation. Destroying the probe then ends the repetition.
    StepSeconds(0.3);
    DestroyImmediate(probe);
    StepSeconds(0.3);
    EXPECT_EQ(calls, "once again again ");
    EXPECT_EQ(trace, "create enable disable destroy ");
}

TEST_F(Lifecycle, AFailingCallbackIsReportedAndTheFrameGoesOn) {
    Make<Probe>();
    Make<Probe>();
    trace.clear();
    onCallback = [](Probe&, std::string_view callback) {
        if (callback == "update") throw Error("in an update");
    };
    Step();
    // Each probe notes \"update\" before it throws, and both still reach late and gui, so one
    // failure costs neither the other probe nor later steps.
    EXPECT_EQ(trace, "start start update update late late gui gui ");
    EXPECT_EQ(TakeUnhandled(), 2);
}

TEST_F(Lifecycle, ARoutineMayDestroyItsOwnObject) {
    const auto probe = Make<Probe>();
    // The pointer is a parameter because a coroutine copies those into its frame; a capture would
    // die with the temporary lambda after the first suspension.
    probe->StartRoutine([](Probe* self) -> Routine {
        co_yield Wait::Frame();
        DestroyImmediate(self->Owner());
        // The name is still readable after the destruction, so the object's memory must last while
        // its routine is running. The next yield is never resumed.
        trace += self->Name() + " ";
        co_yield Wait::Frame();
        trace += "never";
    }(probe.Get()));
    Step(3);
    EXPECT_EQ(trace, "create enable start update disable destroy Object ");
}

// The fixed seed makes a failing run repeatable.
TEST_F(Lifecycle, CallbacksMayDoAnythingToAnything) {
    std::mt19937 random(7);
    std::vector<Ref<SceneObject>> objects;
    std::map<ObjectId, std::string> states;  // The last of create, enable, disable and destroy.
    int depth = 0;
    const auto meddle = [&](Ref<SceneObject> object) {
        // Picks among the 12 newest entries. The list must not be empty, and it keeps references
        // to destroyed objects, which test as null.
        const Ref<SceneObject> other = objects[objects.size() - 1 - random() % std::min<size_t>(objects.size(), 12)];
        const Ref<Transform> parent = other ? Ref(other->GetTransform()) : nullptr;
        if (!object || random() % 2 == 0) object = other;
        // With no live object to work on, the only choice left is to create one.
        switch (object ? random() % 9 : 0) {
            case 0:
            case 1:
                objects.push_back(SceneObject::CreateRect("New", parent));
                objects.back()->AddComponent<Probe>();
                return;
            case 2:
                return DestroyImmediate(object);
            case 3:
                return Destroy(object);
            case 4:
                return DestroyImmediate(object->GetComponent<Probe>());
            case 5:
                return void(object->AddComponent<Probe>());
            case 6:
                // Skips a parent that lies below the object, since a cycle would be refused with
                // an exception.
                if (!parent || !parent->IsChildOf(object->GetTransform())) object->GetTransform().SetParent(parent);
                return;
            default:
                return object->SetActive(random() % 3 != 0);
        }
    };
    onCallback = [&](Probe& probe, std::string_view callback) {
        // Lists the states from which each of these callbacks may come; the others, disable
        // included, need \"enable\". An empty state means that the probe has had no callback yet.
        static const std::map<std::string_view, std::vector<std::string>> mayFollow = {
            {"create", {""}}, {"enable", {"create", "disable"}}, {"destroy", {"create", "disable"}}};
        std::string& state = states[probe.Id()];
        const bool special = mayFollow.contains(callback);
        ASSERT_THAT(special ? mayFollow.at(callback) : std::vector<std::string>{"enable"}, testing::Contains(state));
        // Recorded before meddling, because a nested change can call back into this same probe.
        if (special || callback == "disable") state = callback;
        // Limits nesting, so that changes that trigger callbacks that make changes come to an end.
        if (++depth < 5 && random() % 4 == 0) meddle(probe.Owner());
        --depth;
    };
    const std::size_t before = Object::LiveCount();
    objects.push_back(SceneObject::Create("First"));
    while (objects.size() < 3000) {
        for (int i = 0; i < 10; ++i) meddle({});
        Step();
        if (RootObjects().size() > 10) DestroyImmediate(RootObjects().front());
    }
    // At this depth the hook still checks the order but changes nothing more, so the shutdown can
    // finish.
    depth = 5;
    Frame::Shutdown();
    onCallback = nullptr;
    EXPECT_EQ(Object::LiveCount(), before);
    for (const auto& [id, state] : states) ASSERT_EQ(state, "destroy");
}

TEST_F(Lifecycle, AClickShorterThanAFrameIsSeenAsPressThenRelease) {
    Input::FeedMouseMove({10, 20});
    Input::FeedMouseButton(MouseButton::Left, true);
    Input::FeedMouseButton(MouseButton::Left, false);
    // This move follows the release, so it has to wait its turn: press in frame one, release in
    // frame two still at (10, 20), and the new position in frame three.
    Input::FeedMouseMove({90, 90});
    Step();
    EXPECT_TRUE(Input::WasMousePressed());
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    Step();
    EXPECT_TRUE(Input::WasMouseReleased());
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 20));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    Step();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Input::MousePosition(), Vector2(90, 90));
}

}  // namespace
}  // namespace Engine
