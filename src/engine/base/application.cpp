/*
 * One shared state backs all the accessors; the host, the settings and the event are handed out by
 * reference, the playing flag only by value.
 */
#include "engine/base/application.h"

#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/immortal.h"

namespace Engine {
namespace {

struct State {
    HostInfo host;
    ApplicationSettings settings;
    Event<> quitting;
    std::atomic<bool> playing = true;
};

}  // namespace

void HostInfo::SetFolders(const std::string& shipped, const std::string& writable) {
    dataPath = JoinPath(shipped, "Assets");
    streamingAssetsPath = shipped;
    persistentDataPath = writable;
    temporaryCachePath = JoinPath(writable, "tmp");
}

HostInfo& Application::Host() { return Immortal<State>().host; }
ApplicationSettings& Application::Settings() { return Immortal<State>().settings; }
bool Application::IsPlaying() { return Immortal<State>().playing; }
Event<>& Application::Quitting() { return Immortal<State>().quitting; }

void Application::StopPlaying() {
    // Only the first call gets true from the exchange, so a repeated or nested call raises
    // nothing. The flag falls first, so listeners already see `IsPlaying` as false.
    if (Immortal<State>().playing.exchange(false)) Guarded([] { Quitting().Raise(); });
}

}  // namespace Engine
