/*
 * Ties the engine's life to that of a test: the constructor points the host at the test's folders,
 * the steps run frames by hand, and the destructor shuts the engine down and reports unhandled
 * errors. The log is printed only for a failed test.
 */
#include "support/world.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "engine/base/application.h"
#include "engine/scene/frame.h"
#include "engine/scene/resources.h"

namespace Testing {

using namespace Engine;

World::World() {
    if (!Application::IsPlaying()) throw InvalidOperationError("Each test needs a process of its own: use ctest");
    Application::Host().SetFolders(data.Path(), home.Path());
}

World::~World() {
    // Comes first, so that errors raised while shutting down are still counted below.
    Frame::Shutdown();
    EXPECT_EQ(TakeUnhandled(), 0) << "The test left unhandled errors";
    // Asked after the expectation above, so that its failure prints the log too.
    if (!HasFailure()) return;
    for (const auto& entry : log.Entries()) {
        std::cerr << "log: " << entry.text << '\n';
        if (entry.type == LogType::Exception) std::cerr << entry.stackTrace << '\n';
    }
}

void World::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) Frame::Step(secondsEach);
}

// Rounded, as the quotient can fall just short of a whole number: 0.5 s gives 30 frames.
void World::StepSeconds(double seconds) { Step(RoundToInt(seconds / kFrame)); }

void World::StepUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Asked before the first step, so a condition that already holds steps no frame.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) throw Error("What the test waits for did not happen");
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

Ref<SceneObject> World::Spawn(std::string_view json, Ref<Transform> parent) {
    ImportContext context("test.prefab", Resources::Library());
    return Template::Read(Json::Parse(json), context)->Instantiate(parent);
}

int World::TakeUnhandled() {
    // Stores the running total as the new mark and gets the old one: a total of 5 after a mark of
    // 3 gives 2.
    const int taken = std::exchange(unhandledTaken_, Console::UnhandledCount());
    return unhandledTaken_ - taken;
}

std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        return MessageOf(std::current_exception());
    }
    return {};
}

}  // namespace Testing
