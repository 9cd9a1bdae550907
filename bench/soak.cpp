// Restarts the sample, and opens and disposes sessions, many times over, and checks that the process does not grow.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <malloc.h>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/scene/frame.h"
#include "engine/scene/search.h"
#include "engine/ui/controls/button.h"
#include "framework/net/net_entity.h"
#include "server/game_server.h"
#include "support/boot/deployment.h"

namespace {

using namespace Engine;
using namespace NetMessage;
namespace fs = std::filesystem;

// A snapshot of what a leak would raise. Two of them, taken before and after many rounds, are
// compared in StaysLevel.
struct Level {
    long heapBytes = 0, threads = 0, descriptors = 0, objects = 0;

    static Level Now() {
        const auto heap = mallinfo2();
        // The bytes in use in malloc's arenas, plus the large blocks that it maps separately.
        Level level{static_cast<long>(heap.uordblks + heap.hblkhd)};
        // The system keeps one directory entry here for each thread of the process.
        level.threads = std::distance(fs::directory_iterator("/proc/self/task"), {});
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            // A descriptor can close between the listing and the reading of its link. The error
            // code keeps that from throwing; the path is then empty and the entry still counts.
            std::error_code closedMeanwhile;
            level.descriptors += !Contains(fs::read_symlink(entry, closedMeanwhile).native(), "_dll");  // Modules stay.
        }
        level.objects = static_cast<long>(Object::LiveCount());
        return level;
    }
};

// Checks the condition before each frame, so one that already holds costs none. With 200
// microseconds of sleep a frame, it gives up after 20 seconds at the earliest.
void StepUntil(const std::function<bool()>& done) {
    for (int frames = 0; !done(); ++frames) {
        if (frames == 100'000) throw Error("The run is stuck");
        Frame::Step(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

/// Does `round` ten times to warm up, and then `rounds` times. A few descriptors may be connections that are closing.
bool StaysLevel(const char* what, int rounds, long bytesAllowedPerRound, const std::function<void()>& round) {
    const auto levelAfter = [&](int count) {
        for (int i = 0; i < count; ++i) round();
        // 500 frames without new work give delayed destruction and closing connections time to
        // finish before the snapshot.
        StepUntil([frames = 0]() mutable { return ++frames > 500; });
        return Level::Now();
    };
    // The first rounds fill caches and pools that stay filled, which would look like growth if the
    // baseline were taken before them.
    const Level before = levelAfter(10);
    const Level after = levelAfter(rounds);
    // The division drops the fraction, so 900 bytes over 1,000 rounds count as 0. A heap that
    // shrank gives a negative figure, which passes.
    const long bytesPerRound = (after.heapBytes - before.heapBytes) / rounds;
    const bool level = bytesPerRound <= bytesAllowedPerRound && after.threads <= before.threads &&
                       after.descriptors <= before.descriptors + 8 && after.objects <= before.objects;
    std::printf(
        "%d %s: heap %ld -> %ld KiB (%ld bytes each), threads %ld -> %ld, descriptors %ld -> %ld, "
        "objects %ld -> %ld%s\n",
        rounds, what, before.heapBytes / 1024, after.heapBytes / 1024, bytesPerRound, before.threads, after.threads,
        before.descriptors, after.descriptors, before.objects, after.objects, level ? "" : "   GROWS");
    return level;
}

void AwaitHome() {
    StepUntil([] { return FindObject("Restart") && !FindObject("LoadingScreen") && FindObject("effects"); });
}

// Needs the home screen to be up, since the button is looked up without a check. It ends with that
// screen up again, so that rounds can follow each other.
void Restart() {
    FindObject("Restart")->GetComponent<Button>()->onClick.Raise();
    AwaitHome();
}

void ConnectAndDispose(const Sample::GameServer& server, NetworkComponent& webSockets) {
    bool connected = false;
    const auto overWebSocket = webSockets.Create(server.WebSocketUrl(), nullptr, nullptr);
    const auto overTcp = NetEntity::Instance().gameNetworkComponent->Create(server.TcpAddress(), nullptr,
                                                                            [&](bool) { connected = true; });
    overWebSocket->Start();
    overTcp->Start();
    // Runs at least three frames and then until TCP is connected. The WebSocket is not waited for,
    // so its disposal may also meet a connection that is still being opened.
    StepUntil([&, frames = 0]() mutable { return ++frames > 3 && connected; });
    overTcp->Dispose();
    overWebSocket->Dispose();
}

}  // namespace

int main() {
    // Declared first, so that the folders outlive the deployment and the server, which are
    // destroyed before them.
    const Testing::TempFolder data, home;
    Console::SetOutputEnabled(false);
    Application::Host().SetFolders(data.Path(), home.Path());
    const Testing::Deployment deployment(data);
    const Sample::GameServer server;
    deployment.StartClient();
    DestroyImmediate(FindObject("DebugTool"));  // The console keeps every line, as it is meant to.
    AwaitHome();

    // Each restart leaves the records of three modules, and of the requests that the test server saw.
    bool level = StaysLevel("restarts", 100, 64 * 1024, Restart);

    // A second component for WebSockets, beside the entity's own one, which ConnectAndDispose uses
    // for TCP. The protocol is set before Build.
    const auto webSockets = std::make_shared<GameNetworkComponent>();
    webSockets->SetOwner(&NetEntity::Instance());
    webSockets->Protocol = NetworkProtocol::WebSocket;
    webSockets->Build();
    // `&=` does not short-circuit, so the sessions are checked even when the restarts have already
    // failed.
    level &= StaysLevel("connects and disposals", 1000, 256, [&] { ConnectAndDispose(server, *webSockets); });

    Frame::Shutdown();
    // The count is read after the shutdown, so errors raised while shutting down fail the run too.
    return level && Console::UnhandledCount() == 0 ? 0 : 1;
}
