/*
 * Times the engine's frame step in two ways. The first ratio sets a frame that updates 10,000
 * components against as many bare virtual calls, and allows it twice their time. The second adds
 * 100,000 objects whose component has no update, and allows the frame 1.2 times what it takes
 * without them.
 */
#include "engine/scene/frame.h"
#include "engine/scene/scene_object.h"
#include "frame_components.h"
#include "measure.h"

namespace {

using namespace Engine;
using FrameBench::Counter;
using FrameBench::Idle;

constexpr int kUpdating = 10'000;
constexpr int kIdle = 100'000;

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() = 0;
};

struct PlainCounter : Plain {
    void Update() override { ++count; }
    int count = 0;
};

template <class T>
Ref<SceneObject> Crowd(int count) {
    const auto root = SceneObject::Create("Crowd");
    for (int i = 0; i < count; ++i) SceneObject::Create("One", root->GetTransform())->AddComponent<T>();
    return root;
}

void Frames(benchmark::State& state, bool withIdle) {
    // The updating crowd is static, so it is made once and is present in each later run of either
    // benchmark. The idle crowd belongs to one run and is destroyed at its end, or it would weigh
    // on the runs without idle objects.
    [[maybe_unused]] static const auto updating = Crowd<Counter>(kUpdating);
    const auto idle = Crowd<Idle>(withIdle ? kIdle : 0);
    // Two untimed steps absorb what new objects cost only in their first frames.
    for (int warming = 0; warming < 2; ++warming) Frame::Step(1.0 / 60);
    for (auto _ : state) Frame::Step(1.0 / 60);
    DestroyImmediate(idle);
}

void UpdatingFrames(benchmark::State& state) { Frames(state, false); }
void FramesWithIdle(benchmark::State& state) { Frames(state, true); }

/// The objects lie in one block, so that the yardstick does not change with where the heap would put each one.
void VirtualCalls(benchmark::State& state) {
    std::vector<PlainCounter> counters(kUpdating);
    std::vector<Plain*> objects;
    for (PlainCounter& counter : counters) objects.push_back(&counter);
    // Lets the pointers escape, so that the compiler can't work out the objects' type and replace
    // the virtual calls with inlined additions.
    benchmark::DoNotOptimize(objects.data());
    for (auto _ : state) {
        for (Plain* object : objects) object->Update();
    }
}

}  // namespace

KAVEL_SOLO_RATIO("frame-update", 2, UpdatingFrames, VirtualCalls)
KAVEL_SOLO_RATIO("frame-idle", 1.2, FramesWithIdle, UpdatingFrames)
