#include "framework/startup/boot/game_entry.h"

#include "engine/base/application.h"
#include "framework/startup/boot/bootstrap.h"

using namespace Engine;

namespace Framework {

KAVEL_REGISTER(GameEntry)

void GameEntry::OnCreate() {
    instance = this;
    UseDebug = false;
    UseSafeArea = true;
    EPlayMode = PackagePlayMode::Host;
    Bootstrap::Init(this);
}

void GameEntry::Start() { Bootstrap::Startup(this); }
void GameEntry::ReStart() { Bootstrap::ReStart(this); }
Ref<Loading> GameEntry::LoadingComponent() const { return Bootstrap::LoadingComponent(); }

// Not through `Instance`, which would make a new entry object, and with it start the client again.
bool RuntimeInfo::IsAppStopRun() { return !Application::IsPlaying() || !GameEntry::Exists(); }

}  // namespace Framework
