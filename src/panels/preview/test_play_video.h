#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "framework/startup/video/play_video.h"

/// Drives a `PlayVideo` into the raw image on its object, with buttons that follow the player's status. It shows
/// nothing until it has loaded the template that holds its clip.
class TestPlayVideo : public Engine::Component {
public:
    enum class VideoStatus { None, Error, Completed, Playing, Pause, PlayOver };
    enum class ButtonType { Play = 1, Pause, Resume, Stop, AddSpeed };

    static constexpr const char* DynamicAssetPath = "Video/BattleSkill/morvit1_00.mp4";
    static constexpr const char* DynamicContentObjectAssetPath = "Prefabs/Effect/SkillTemp/Video/morvit1_00.prefab";

    VideoStatus status = VideoStatus::None;
    bool autoPlay = false;
    float speed = 1;
    bool isVideoAssetFromUrl = false;  ///< Plays the file in the application's folder, not the one in the packages.

    KAVEL_FIELDS(TestPlayVideo, status, autoPlay, speed, isVideoAssetFromUrl)

    std::vector<ButtonType> GetShowButtonTypes() const;
    Engine::Task<> LoadAsync();
    /// Plays the template's clip as soon as it is there.
    Engine::Routine IE_WaitPlay();
    /// Acts when it is pressed. `AddSpeed` hands `speed` to the player as it is.
    void DrawButton(ButtonType buttonType);
    static bool DrawButtonGUI(std::string_view title);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGui() override;

    bool IsInit() const { return videoClip_ != nullptr; }
    void PlayByPath();

    Engine::Ref<Framework::PlayVideo> playVideoCom_;
    std::shared_ptr<Engine::VideoClip> videoClip_;
};

KAVEL_ENUM(TestPlayVideo::VideoStatus, None, Error, Completed, Playing, Pause, PlayOver)
