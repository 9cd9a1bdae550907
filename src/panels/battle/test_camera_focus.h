#pragma once

#include <vector>

#include "panels/battle/camera_panel.h"
#include "panels/tuning/camera_focus.h"
#include "panels/tuning/const.h"

/// Plays the camera's focus on one slot and its return, so that their curves and targets can be tuned by eye.
class TestCameraFocus : public Panels::CameraPanel {
public:
    static constexpr const char* FocusPointSpritePath = "Team/team_teambg03";
    static constexpr const char* NormalPointSpritePath = "Team/team_teambg01";

    /// The near layer and the two ground layers. The first ground layer holds the markers of the slots, from
    /// "LeftComp/1" to "RightComp/10".
    std::vector<Engine::Ref<Engine::RectTransform>> focusRectTrs;
    BattleAdjust::FocusChangeData focusChangeDataNear{1};
    BattleAdjust::FocusChangeData focusChangeDataGround{0};

    Engine::Curve focusPosXCure = BattleAdjust::Const::DefaultCure();
    Engine::Curve focusPosYCure = BattleAdjust::Const::DefaultCure();
    Engine::Curve focusScaleCure = BattleAdjust::Const::DefaultCure();
    Engine::Curve resumePosXCure = BattleAdjust::Const::DefaultCure();
    Engine::Curve resumePosYCure = BattleAdjust::Const::DefaultCure();
    Engine::Curve resumeScaleCure = BattleAdjust::Const::DefaultCure();
    float focusForwardDuration = 0.3f;
    float focusResumeDuration = 0.3f;

    /// Values for a tool to hand to `FocusChangeData::Update`. The panel does not read them.
    float focusNearSize = BattleAdjust::Const::FocusNearSize;
    float focusNearStartX = BattleAdjust::Const::FocusNearStartX;
    Engine::Vector2 focusNearOffset = BattleAdjust::Const::FocusNearOffset;
    float focusGroundSize = BattleAdjust::Const::FocusGroundSize;
    float focusGroundStartX = BattleAdjust::Const::FocusGroundStartX;
    Engine::Vector2 focusGroundOffset = BattleAdjust::Const::FocusGroundOffset;

    bool focusIsLeft = false;
    int focusPosIndex = 2;

    KAVEL_FIELDS(TestCameraFocus, focusRectTrs, focusChangeDataNear, focusChangeDataGround, focusPosXCure,
                 focusPosYCure, focusScaleCure, resumePosXCure, resumePosYCure, resumeScaleCure, focusForwardDuration,
                 focusResumeDuration, focusNearSize, focusNearStartX, focusNearOffset, focusGroundSize,
                 focusGroundStartX, focusGroundOffset, focusIsLeft, focusPosIndex)

    /// Moves to the focus, or back to rest, from wherever the layers are.
    void Play(bool isPlayForward);
    /// Leaves the layers where they are.
    void Stop() { isPlay_ = isWaitOver_ = false; }
    void Clear() {}
    /// Writes the keys of the six curves to the log.
    void Log() const;

private:
    void Start() override;
    void Update() override;
    void OnGui() override;

    Engine::Ref<Engine::RectTransform> FocusLayer(std::size_t index) const;
    /// Gives the focused slot its own marker if `showFocus`, and all others the normal one.
    void ShowMarkers(bool showFocus);

    std::vector<BattleAdjust::FocusData> focusDataList_;
    BattleAdjust::BattleCameraFocusMode focusMode_ = BattleAdjust::BattleCameraFocusMode::None;
    float playTime_ = 0;
    float duration_ = 0;
    bool isPlay_ = false;
    bool isPlayForward_ = false;
    bool isWaitOver_ = false;
};
