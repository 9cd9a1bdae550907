/*
 * Runs the client's start as a batch of task groups and then calls the game logic's entry point.
 * Startup makes a new cancellation source and lets RunBatch fill the task manager from kGroups;
 * the tasks work on the shared State, where the last one leaves the loaded module for
 * CallEntryPoint. A run keeps its own copy of the start token and tests it after a wait, before it
 * touches what a newer run may own by then. Init goes first, as it sets up the engine and the
 * logging of unobserved failures.
 */
#include "framework/startup/boot/bootstrap.h"

#include "engine/async/cancellable.h"
#include "engine/base/application.h"
#include "engine/base/immortal.h"
#include "engine/scene/resources.h"
#include "framework/core/logs/log_handler.h"
#include "framework/core/tasks/task_helper.h"
#include "framework/core/tasks/task_manager.h"
#include "framework/core/utils/utility.h"
#include "framework/startup/boot/asset_package_helper.h"
#include "framework/startup/console/debug_tool.h"
#include "framework/startup/modules/module_loading.h"
#include "framework/startup/platform/runtime_info.h"
#include "framework/startup/sdk/sdk_proxy.h"
#include "framework/startup/shipped/framework_language_manager.h"

using namespace Engine;

namespace Framework::Bootstrap {
namespace {

struct State {
    Ref<GameEntry> gameEntry;
    const Module* hotfixAssembly = nullptr;  ///< From the last task to the entry call.
    /// Cancelled by a restart: what is left of this start then ends quietly, its batch with it.
    CancellationSource start;
    /// Ends the wait for the loading screen. The batch's own token won't do: it is cancelled at a good end too.
    CancellationSource giveUp;
    ScopedSubscription unobservedFailures;
};

State& Run() { return Immortal<State>(); }

void LogUnobservedFailure(const std::exception_ptr& failure) {
    // An exception_ptr can be read only by throwing it again, so it is thrown and caught on the
    // spot.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::System().E(error);
    } catch (...) {
        Log::System().E(MessageOf(failure));
    }
}

void LoadDebugTool(const GameEntry& gameEntry) {
    // Set before the return, so that a build without GM turns the flag off as well.
    LogHandler::IsGM = gameEntry.UseGM;
    if (!gameEntry.UseGM) return;
    const Ref<SceneObject> console = Resources::LoadTemplate("DebugTool")->Instantiate();
    console->SetName("DebugTool");
    console->KeepAcrossScenes();
    if (const auto tool = console->GetComponent<DebugTool>()) tool->ListenTo(LogHandler::logMessageReceivedThreaded());
}

/// Asks until there is an answer; the user starts each retry.
Task<> LoadChannelVersion(Ref<GameEntry> gameEntry, CancellationToken token) {
    Log::Startup().I("Bootstrap.LoadChannelVersion");
    SdkProxy::TrackEvent(SdkProxy::EvtFetchVersion);
    if (!co_await FrameworkLanguageManager::Instance()->LoadLanguageConfig(token)) {
        co_return Log::Startup().E("Bootstrap LoadLanguageConfig Fail {0}", gameEntry->MultLanguage);
    }
    while (true) {
        token.ThrowIfCancelled();  // A restart may have ended this start during the last wait.
        // Not awaited, so the query below does not wait for the spinner to load. TryDestroyNetWait
        // also stops one that has not come up yet, so a quick answer leaves no spinner behind.
        Detail::TryShowNetWait().Forget();
        RuntimeInfo::ErrorType error{};
        try {
            error = co_await WithCancellation(RuntimeInfo::GetChannelVersionWithErrorCode(token), token);
        } catch (const CancelledError&) {
            TryDestroyNetWait();  // The spinner covered this query, and goes with it.
            throw;
        }
        TryDestroyNetWait();
        if (error == RuntimeInfo::ErrorType::NONE) break;
        const std::string tip =
            error == RuntimeInfo::ErrorType::NETWORK
                ? RuntimeInfo::GetLanguageByLandId("common_code_211")
                : Format("{0}({1})", RuntimeInfo::GetLanguageByLandId("common_code_212"), Utility::AppVersion());
        // Holds the loop until the user closes the box, so a lasting failure does not query
        // without pause. A restart ends this wait with a CancelledError, which leaves the loop.
        co_await ShowTip(tip, gameEntry, token);
    }
    SdkProxy::SetRechargeUrl(RuntimeInfo::RequireChannelVersion().rechargeCbUrl);
    Log::Startup().I("LOADTIME|Bootstrap.LoadChannelVersion");
}

Task<> OnTaskLoadInnerPackage(CancellationToken) { return AssetPackageHelper::LoadInnerPackage(); }
Task<> OnTaskLoadPlatformConfig(CancellationToken token) { co_await RuntimeInfo::LoadPlatformConfig(token); }
Task<> OnTaskShowSplash(CancellationToken) { return Detail::TryShowSplash(Run().gameEntry); }

Task<> OnTaskLoadChannelVersion(CancellationToken token) {
    co_await LoadChannelVersion(Run().gameEntry, token);
    SdkProxy::TrackEvent(SdkProxy::EvtInitVersion);
    // The package loaders are in the next group, which starts only when this task has ended, so
    // they find the address set.
    AssetPackageHelper::SetDownloadURL(RuntimeInfo::RequireChannelVersion().assetUrl);
}

// Lets go of the replacement instead of awaiting it, so the group of the package loaders does not
// last longer because of the loading screen. This leaves giveUp as the means to end it when the
// batch fails.
Task<> OnTaskShowLoading(CancellationToken) {
    co_return Detail::ReplaceSplashWithLoading(Run().giveUp.Token()).Forget();
}
// The package loaders end by themselves when a restart destroys their packages.
Task<> OnTaskLoadMainAssetPackageVersion(CancellationToken) { return AssetPackageHelper::LoadMainPackage(); }
Task<> OnTaskLoadDBAssetPackageVersion(CancellationToken) { return AssetPackageHelper::LoadDBPackage(); }
Task<> OnTaskLoadAssemblyAssetPackageVersion(CancellationToken) { return AssetPackageHelper::LoadAssemblyPackage(); }

Task<> OnTaskLoadAssemblyAsDll(CancellationToken token) {
    const Module* module = co_await Detail::LoadAssemblyAsDll();
    token.ThrowIfCancelled();  // The module is not that of the start that runs now.
    Run().hotfixAssembly = module;
}

struct BootTask {
    const char* name;
    const char* watch;
    Task<> (*body)(CancellationToken);
};

/// The groups run one after another, and the tasks of a group together.
const std::vector<std::vector<BootTask>> kGroups = {
    {{"加载内置资源包", "OnTaskLoadInnerPackage", OnTaskLoadInnerPackage},
     {"加载cfg配置", "OnTaskLoadPlatformConfig", OnTaskLoadPlatformConfig}},
    {{"显示启动页", "OnTaskShowSplash", OnTaskShowSplash},
     {"获取渠道版本", "OnTaskLoadChannelVersion", OnTaskLoadChannelVersion}},
    {{"显示加载页", "OnTaskShowLoading", OnTaskShowLoading},
     {"加载主资源包", "OnTaskLoadMainAssetPackageVersion", OnTaskLoadMainAssetPackageVersion},
     {"加载配置资源包", "OnTaskLoadDBAssetPackageVersion", OnTaskLoadDBAssetPackageVersion},
     {"加载dll资源包", "OnTaskLoadAssemblyAssetPackageVersion", OnTaskLoadAssemblyAssetPackageVersion}},
    {{"加载dll", "OnTaskLoadAssemblyAsDll", OnTaskLoadAssemblyAsDll}},
};

Task<> RunBatch(CancellationToken start) {
    TaskManager& manager = TaskManager::Instance();
    manager.Reset();
    for (const auto& tasks : kGroups) {
        TaskManager::TaskGroup group(false);
        for (const BootTask& task : tasks) {
            group.AddTask(
                task.name,
                [task](auto, CancellationToken token) {
                    return TaskHelper::WithWatch(task.watch, [task, token] { return task.body(token); });
                },
                true, 1);
        }
        manager.AddTask(group);
    }
    // A module of an earlier run must not reach CallEntryPoint: if this batch loads none, the null
    // makes it throw.
    Run().hotfixAssembly = nullptr;
    // Made anew, since a failed run leaves the old source cancelled, and before StartTask, as
    // OnTaskShowLoading takes its token while the batch runs.
    Run().giveUp = CancellationSource(start);
    const ScopedSubscription failing = manager.OnError.Subscribe([](const auto&) { Run().giveUp.Cancel(); });
    co_await TaskHelper::StartTask(Detail::OnProgressChanged, start);
    if (!start.IsCancelled()) manager.Reset();  // Else the manager is the next start's already.
}

void CallEntryPoint() {
    // A missing module and a missing type are thrown inside the try, so they get the same log line
    // as a failure within Startup itself.
    try {
        if (Run().hotfixAssembly == nullptr) throw InvalidOperationError("No game-logic module was loaded");
        const ModuleType* context = Run().hotfixAssembly->FindType("GameAppContext");
        if (context == nullptr) throw KeyNotFoundError("The game-logic module has no GameAppContext");
        if (const ModuleMethod* startup = context->FindMethod("Startup")) startup->Invoke();
    } catch (...) {
        Log::Startup().E("Start hotfix fail");
        throw;
    }
    Run().hotfixAssembly = nullptr;
    SdkProxy::TrackEvent(SdkProxy::EvtCallHotfix);
}

Task<> StartupAsync(Ref<GameEntry> gameEntry) {
    Run().gameEntry = gameEntry;
    // The token is copied out because a restart replaces the source in State. Asking the shared
    // source later would give the state of the newer run, and this one would go on as if still
    // wanted.
    const CancellationToken start = (Run().start = CancellationSource()).Token();
    AssetPackageHelper::Initialize();
    TaskHelper::ModuleName = "Bootstrap";
    co_await TaskHelper::WithWatch("ALL_TASK", [start] { return RunBatch(start); });
    // A run that was replaced has to stop here, or it would call the entry point with whatever
    // module the newer run has loaded so far.
    if (!start.IsCancelled()) CallEntryPoint();
}

}  // namespace

void Init(Ref<GameEntry> gameEntry) {
    Log::Startup().I("Bootstrap.Init");
    Run().unobservedFailures = UnobservedTaskFailure().Subscribe(LogUnobservedFailure);
    SdkProxy::TrackEvent(SdkProxy::EvtOpenGame);
    RuntimeInfo::NeverSleep(true);
    ApplicationSettings& settings = Application::Settings();
    settings.backgroundLoadingPriority = LoadingPriority::Low;
    settings.runInBackground = true;
    settings.targetFrameRate = gameEntry->FrameRate;
    LoadDebugTool(*gameEntry);
}

void Startup(Ref<GameEntry> gameEntry) { StartupAsync(gameEntry).Forget(); }

void ReStart(Ref<GameEntry> gameEntry) {
    Log::Startup().I("Bootstrap.ReStart()");
    // Cancelled before anything is destroyed, so code that wakes up because its screen or package
    // went finds its token cancelled already. Startup comes last, as it initializes the packages
    // that Destroy has just taken down.
    Run().start.Cancel();
    Detail::DestroyScreens();
    AssetPackageHelper::Destroy();
    Startup(gameEntry);
}

}  // namespace Framework::Bootstrap
