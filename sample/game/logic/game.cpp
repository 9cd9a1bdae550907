#include "logic/game.h"

#include "engine/async/main_loop.h"
#include "engine/base/application.h"
#include "engine/ui/controls/button.h"
#include "framework/net/net_entity.h"
#include "framework/startup/boot/asset_package_helper.h"
#include "framework/startup/boot/bootstrap.h"
#include "framework/startup/console/debug_tool.h"
#include "framework/startup/screens/loading.h"
#include "logic/content.h"
#include "tables/tables.h"

using namespace Engine;
using namespace Framework;

namespace Sample {
namespace {

constexpr double kEntryVideoSeconds = 1.6;

Ref<Game> current;

/// On a fast connection the game logic starts before the loading screen is up.
Task<Ref<Loading>> TakeOverLoadingScreen() {
    const double giveUp = Time::Now() + 5;
    while (!Bootstrap::LoadingComponent() && !Time::HasReached(giveUp)) co_await NextFrame();
    const Ref<Loading> loading = Bootstrap::LoadingComponent();
    loading->progress->SetValue(1);
    loading->progressTip->SetText("100%");
    loading->message->SetText("正在进入游戏  Entering the game");
    loading->ShowAutoPatch();
    co_return loading;
}

/// The start-up puts the channel's characters into the loading screen one after another, and then removes the splash. A
/// screen taken away before that leaves a character that is still loading without its place, which the start-up
/// reports as an error. A start-up whose loading screen failed halfway never removes the splash: then this gives up.
Task<> LoadingScreenFilled() {
    const Ref<RectTransform> splashSlot = GameEntry::Instance()->SplashSlot;
    const double giveUp = Time::Now(Clock::Unscaled) + 10;
    while (splashSlot && splashSlot->ChildCount() != 0 && !Time::HasReached(giveUp, Clock::Unscaled)) {
        co_await NextFrame();
    }
}

Task<> PlayEntryVideos(Ref<Loading> loading) {
    co_await loading->ReadyShowEntryAni(0);
    loading->rawImage->Owner().SetActive(true);
    loading->ShowEntryAni(0);
    co_await Delay(kEntryVideoSeconds);
}

}  // namespace

void Game::Startup() {
    NetMessage::NetEntity& net = NetMessage::NetEntity::Instance();
    if (!net.gameNetworkComponent) net.Build();  // It outlives a restart.
    current = SceneObject::Create("Game")->AddComponent<Game>();
    current->Run().Forget();
}

Ref<Game> Game::Current() { return current; }

void Game::Update() { NetMessage::NetEntity::Instance().Update(); }

Task<> Game::Run() {
    const Ref self{this};
    const std::string scene = std::exchange(Application::Host().requestedScene, {});
    const Task<> prepared =
        WhenAll({Tables::Load(), AssetPackageHelper::LoadEntryAsset(), Bootstrap::LoadSymbolText()});
    const Ref<Loading> loading = co_await TakeOverLoadingScreen();
    if (scene.empty()) co_await PlayEntryVideos(loading);
    co_await prepared;
    co_await LoadingScreenFilled();
    co_await (scene.empty() ? self->ShowHome() : self->ShowScene(scene));
    Destroy(loading->Owner());
}

Task<Ref<SceneObject>> Game::Show(std::string path) {
    const Ref self{this};
    const auto content = co_await Load<Template>(std::move(path));
    if (!self) throw CancelledError();
    DestroyImmediate(shown_);
    shown_ = SceneObject::Create("Shown", GetTransform());  // Keeps what is added later out of the content's canvas.
    content->Instantiate(shown_->GetTransform());
    AssetPackageHelper::UnloadUnusedAssets();
    co_return shown_;
}

Task<> Game::ShowHome() {
    co_await Show("Prefabs/UI/Home.prefab");
    DebugTool::open = true;
    Console::Log("Sample: showing home");
}

Task<> Game::ShowScene(std::string name) {
    const Ref<SceneObject> scene = co_await Show("Prefabs/Scenes/" + name + ".prefab");
    DebugTool::open = false;
    const Ref<SceneObject> back = co_await Spawn("Prefabs/UI/Back.prefab", scene->GetTransform());
    back->GetComponentInChildren<Button>()->onClick.Subscribe([] { Current()->ShowHome().Forget(); });
    Console::Log("Sample: showing " + name);
}

void Game::Restart() {
    DebugTool::open = false;
    DestroyImmediate(Owner());
    GameEntry::Instance()->ReStart();
}

}  // namespace Sample
