#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/task.h"
#include "engine/scene/scene_object.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Testing {

/// The fixture for everything that needs the engine: frames stepped by hand, the captured log, and a shipped and a
/// writable folder of the test's own. An unhandled error fails the test unless `TakeUnhandled` has taken it.
class World : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    World();
    ~World() override;

    static void Step(int frames = 1, double secondsEach = kFrame);
    /// Steps as many frames of `kFrame` as make up `seconds`.
    static void StepSeconds(double seconds);
    /// Steps until `done` holds, leaving threads and sockets real time between frames. Throws after 60 real seconds.
    static void StepUntil(const std::function<bool()>& done);

    /// Steps until the task has ended, and gives its result or throws its failure.
    template <class T>
    static T Await(Engine::Task<T> task) {
        StepUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    /// A new root object with a `T` on it.
    template <class T>
    static Engine::Ref<T> Make(std::string name = "Object") {
        return Engine::SceneObject::Create(std::move(name))->AddComponent<T>();
    }
    /// Reads a template from JSON and makes a copy of it. The assets that it names are files of `data`.
    static Engine::Ref<Engine::SceneObject> Spawn(std::string_view json, Engine::Ref<Engine::Transform> parent = {});

    /// How many unhandled errors there were since the last call.
    int TakeUnhandled();

    TempFolder data;  ///< The shipped data folder.
    TempFolder home;  ///< The persistent data folder.
    LogCapture log;

private:
    int unhandledTaken_ = 0;
};

/// The message of what `action` throws; empty when it throws nothing.
std::string FailureOf(const std::function<void()>& action);

}  // namespace Testing
