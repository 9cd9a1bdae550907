#include "player.h"

#include <algorithm>
#include <filesystem>

#include "desktop/drawing/painter.h"
#include "desktop/java/java_bridge.h"
#include "desktop/media/decoders.h"
#include "desktop/media/sound_device.h"
#include "desktop/window/frame_pacer.h"
#include "desktop/window/machine.h"
#include "desktop/window/window.h"
#include "engine/base/files.h"
#include "engine/base/scope_exit.h"
#include "engine/scene/frame.h"
#include "engine/scene/resources.h"

using namespace Engine;
using namespace Desktop;

namespace {

constexpr double kHeadlessFrame = 1.0 / 60;
/// After a hitch the game goes on from where it was, and does not jump ahead.
constexpr double kLongestFrame = 1.0 / 3;
constexpr int kFramesBetweenNetworkChecks = 120;

void DescribeHost(const PlayerOptions& options, const Window& window) {
    HostInfo& host = Application::Host();
    DescribeMachine(host);
    host.SetFolders(std::filesystem::absolute(options.data), std::filesystem::absolute(options.home));
    host.screenSize = window.Size();
    host.graphicsDeviceName = window.GraphicsDeviceName();

    std::error_code error;
    std::filesystem::create_directories(host.temporaryCachePath, error);
    if (error) throw IoError(Format("Can't make the home folder {0}: {1}", options.home, error.message()));
}

void OpenFirstScene(const std::string& name) {
    HostInfo& host = Application::Host();
    std::string location = "Scenes/" + name + ".scene";
    if (name.empty() || !FileExists(JoinPath(host.streamingAssetsPath, location))) {
        host.requestedScene = name;
        location = "Scenes/Start.scene";
    }
    LoadScene(*Resources::Library().Load<Template>(location));
}

void RunFrames(const PlayerOptions& options, Window& window, Painter& painter) {
    HostInfo& host = Application::Host();
    const ApplicationSettings& settings = Application::Settings();
    FramePacer pacer;
    for (std::int64_t frame = 0; !options.frames || frame < *options.frames;) {
        const double elapsed = pacer.WaitForFrame(options.headless ? 60 : settings.targetFrameRate);
        window.PollEvents();
        if (window.CloseRequested()) return;
        host.screenSize = window.Size();

        if (options.headless) {
            Frame::Step(kHeadlessFrame);
            // Nobody sees it, so one pixel will do: that still finds a shader that does not compile.
            painter.Capture(DrawList::Current(), {1, 1});
        } else {
            const bool paused = !window.HasFocus() && !settings.runInBackground && frame != 0;
            if (!paused) Frame::Step(std::min(elapsed, kLongestFrame), elapsed);
            painter.Paint(DrawList::Current(), host.screenSize);
            window.Present();
            if (paused) continue;
        }
        if (++frame % kFramesBetweenNetworkChecks == 0) host.internetReachable = IsNetworkUp();
    }
}

}  // namespace

void Play(const PlayerOptions& options) {
    Window window("Kavel", Application::Host().screenSize,
                  options.headless ? Window::Mode::Headless : Window::Mode::Shown);
    Painter painter;
    DescribeHost(options, window);
    InstallDecoders();
    std::optional<SoundDevice> sound;
    if (!options.headless) sound.emplace();
    UseJavaClassPath(ShippedClassPath(Application::Host().streamingAssetsPath));

    const ScopeExit shutDown([] { Frame::Shutdown(); });
    OpenFirstScene(options.scene);
    RunFrames(options, window, painter);
    if (!options.screenshot.empty()) {
        painter.Capture(DrawList::Current(), Application::Host().screenSize).SavePng(options.screenshot);
    }
}
