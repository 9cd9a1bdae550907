#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/scene/frame.h"
#include "engine/scene/search.h"
#include "framework/startup/boot/game_entry.h"
#include "measure.h"
#include "support/boot/deployment.h"

namespace {

using namespace Engine;

constexpr int kWarmStarts = 5;

/// Frames at 60 a second until the entry call has been made so many times.
int FramesUntilEntryCall(const Testing::Deployment& deployment, int calls) {
    int frames = 0;
    for (auto next = std::chrono::steady_clock::now();
         std::ranges::count(deployment.SdkEvents(), "call_hotfix_dll") < calls; ++frames) {
        if (frames == 600) throw Error("The sample does not start");
        std::this_thread::sleep_until(next);
        next = std::chrono::steady_clock::now() + std::chrono::microseconds(16'667);
        Frame::Step(1.0 / 60);
    }
    return frames;
}

double BootFrames() {
    const Testing::TempFolder data, home;
    Console::SetOutputEnabled(false);
    Application::Host().SetFolders(data.Path(), home.Path());
    const Testing::Deployment deployment(data);
    deployment.StartClient();
    // The first start fills the cache. It is also the only one that opens the entry bundle, so the greatest count of
    // all is never less than that of a warm start in a new process.
    int most = FramesUntilEntryCall(deployment, 1);
    for (int start = 2; start <= 1 + kWarmStarts; ++start) {
        DestroyImmediate(FindObject("Game"));
        Framework::GameEntry::Instance()->ReStart();
        most = std::max(most, FramesUntilEntryCall(deployment, start));
    }
    Frame::Shutdown();
    return most;
}

}  // namespace

KAVEL_COUNT("boot-frames", 30, BootFrames)
