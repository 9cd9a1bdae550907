#pragma once

#include <string>

#include "framework/core/singletons/u_singleton.h"

namespace Framework {

class Loading;

enum class PackagePlayMode { EditorSimulate, Offline, Host };
KAVEL_ENUM(PackagePlayMode, EditorSimulate, Offline, Host)

/// The start scene's entry object. Its switches configure the run, its slots receive the boot screens, and its creation
/// and first frame start the client. Main thread only.
class GameEntry : public USingleton<GameEntry> {
public:
    PackagePlayMode EPlayMode = PackagePlayMode::EditorSimulate;  ///< Becomes `Host` when the object is created.
    bool UseInnerNet = false;
    bool UseGM = true;  ///< A developer build, with daily log files and the log console.
    bool UseSdk = false;
    std::string MultLanguage;  ///< The supported languages, such as "cn,en".
    int FrameRate = 60;
    bool UseSafeArea = false;
    bool UseDebug = false;  ///< Holds only inside an editor.
    bool ReloadPackEditorFileList = false;
    Engine::Ref<Engine::RectTransform> LoadingSlot, SplashSlot, MessageSlot, NetWaitSlot;

    KAVEL_FIELDS(GameEntry, EPlayMode, UseInnerNet, UseGM, UseSdk, MultLanguage, FrameRate, UseSafeArea, UseDebug,
                 ReloadPackEditorFileList, LoadingSlot, SplashSlot, MessageSlot, NetWaitSlot)

    Engine::Ref<Loading> LoadingComponent() const;
    /// Runs the start-up again. A start that is still loading its packages ends quietly.
    void ReStart();

private:
    void OnCreate() override;
    void Start() override;
};

namespace RuntimeInfo {
/// Whether the application is shutting down, or has lost its entry object.
bool IsAppStopRun();
}  // namespace RuntimeInfo

}  // namespace Framework
