#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/scene/rect_transform.h"
#include "panels/tuning/formation.h"

/// The battle camera focuses on a slot by moving and zooming the layers of the canvas.
namespace BattleAdjust {
namespace Tools {

/// Far level 1 is the near layer; every other level is ground.
Engine::Vector2 GetCameraFocusOffset(BattleCameraFocusMode focusMode, int farLevel);
Engine::Vector2 GetCameraFocusOffset(BattleCameraFocusMode focusMode, float startX, Engine::Vector2 offset);
float GetCameraFocusScale(BattleCameraFocusMode focusMode, int farLevel);

}  // namespace Tools

/// A layer's place and zoom.
struct FocusChangeInfo {
    FocusChangeInfo() = default;
    FocusChangeInfo(float x, float y, float scale) : pos(x, y), scale(scale) {}
    explicit FocusChangeInfo(const Engine::RectTransform& rectTransform) { Update(rectTransform); }

    Engine::Vector2 pos{0};
    float scale = 1;

    KAVEL_FIELDS(FocusChangeInfo, pos, scale)

    void Update(const Engine::RectTransform& rectTransform);
};

/// A layer's target for each focus mode.
struct FocusChangeData {
    explicit FocusChangeData(int farLevel = 0);

    int focusFarLevel;
    FocusChangeInfo focusLeft, focusLeftFront, focusLeftFrontUp, focusLeftBack;
    FocusChangeInfo focusRight, focusRightFront, focusRightFrontUp, focusRightBack;

    KAVEL_FIELDS(FocusChangeData, focusFarLevel, focusLeft, focusLeftFront, focusLeftFrontUp, focusLeftBack, focusRight,
                 focusRightFront, focusRightFrontUp, focusRightBack)

    /// Lays all eight targets anew.
    void Update(float size, float startX, Engine::Vector2 offset);
    /// The place of rest for a mode that has no target.
    FocusChangeInfo Target(BattleCameraFocusMode focusMode) const;
};

/// Moves one layer. It follows later changes of `changeData`, which must outlive it. Main thread only.
class FocusData {
public:
    FocusData(Engine::Ref<Engine::RectTransform> focusRectTr, const FocusChangeData& changeData)
        : focusRectTr_(focusRectTr), changeData_(&changeData) {}

    /// Makes the layer's present state the start of the next move.
    void Sample() { lastInfo_.emplace(*focusRectTr_); }
    /// Shows the move towards the mode's target at progress `pro`. From 1 on the layer is there, whatever the curves.
    void Update(BattleCameraFocusMode focusMode, float pro, const Engine::Curve& cureX, const Engine::Curve& cureY,
                const Engine::Curve& cureScale);

private:
    void Show(const FocusChangeInfo& state);

    Engine::Ref<Engine::RectTransform> focusRectTr_;
    const FocusChangeData* changeData_;
    std::optional<FocusChangeInfo> lastInfo_;
};

}  // namespace BattleAdjust
