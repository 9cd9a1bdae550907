#pragma once

#include <string>

#include "engine/base/enum.h"
#include "engine/base/event.h"
#include "engine/base/math.h"

namespace Engine {

enum class Platform { Linux, Android, IPhone, Web };
KAVEL_ENUM(Platform, Linux, Android, IPhone, Web)

enum class LoadingPriority { Low, Normal, High };

/// What the host knows about the application and the device. It fills this in before the first frame, and keeps the
/// screen and the network up to date.
struct HostInfo {
    std::string version = "1.0.0";
    Platform platform = Platform::Linux;

    std::string dataPath;             ///< The application's own folder.
    std::string streamingAssetsPath;  ///< The data that ships with the application.
    std::string persistentDataPath;   ///< Writable, and kept between runs.
    std::string temporaryCachePath;

    /// A scene that the user asked for and that does not ship with the application: the game logic may open it.
    std::string requestedScene;

    Vector2Int screenSize{720, 1280};  ///< In pixels.
    bool internetReachable = true;

    std::string textEncoding = "UTF-8";  ///< The platform's default text encoding, by the name that it reports.
    std::string deviceIdentifier;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 1;
    int systemMemoryMegabytes = 0;
    std::string graphicsDeviceName;
    int graphicsMemoryMegabytes = 0;

    /// Sets the four folders from the shipped and the writable one.
    void SetFolders(const std::string& shipped, const std::string& writable);
    bool IsMobile() const { return platform == Platform::Android || platform == Platform::IPhone; }
};

/// What the game asks of the host, which reads it every frame.
struct ApplicationSettings {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleepSetting = -2;

    int targetFrameRate = 60;
    bool runInBackground = false;
    int sleepTimeout = kSystemSleepSetting;
    LoadingPriority backgroundLoadingPriority = LoadingPriority::Normal;
};

/// Main thread only, except that any thread may read what the host set before the first frame.
namespace Application {

HostInfo& Host();
ApplicationSettings& Settings();

/// True until the application shuts down.
bool IsPlaying();
/// Raised once when the application shuts down, before the scene is destroyed: the time to stop worker threads.
Event<>& Quitting();
/// Ends `IsPlaying` and raises `Quitting`. Hosts call `Frame::Shutdown`, which calls this.
void StopPlaying();

}  // namespace Application
}  // namespace Engine
