#pragma once

#include "framework/widgets/drag/ui_item_drag_animation.h"

/// Children on an endless ring, drawn as a front row and a back row and scaled by their distance from the focus at the
/// front. A child named "RootSpine" outlives reloads and stands inside the ring, behind the front row.
class UIRoundAnimation : public UIItemDragAnimation {
public:
    /// The heights of the back row and of the front row, from left to right.
    Engine::Curve BackCurve;
    Engine::Curve TopCurve;
    Engine::Curve TopCurveX = Engine::Curve::Constant(1);  ///< Multiplies x in the front row.
    Engine::Curve ScaleCurve = Engine::Curve::Linear(0, 0, 1, 1);
    float MinScale = 0.5f;
    int TopNum = 5;         ///< Children in the front row.
    float TopScaleCoe = 1;  ///< Children within so many widths of the focus have their full size.
    std::function<void(UIRoundAnimation&)> OnStartCallback;
    std::function<void(int index, float distance)> UpdateChildCallback;

    KAVEL_FIELDS(UIRoundAnimation, BackCurve, TopCurve, TopCurveX, ScaleCurve, MinScale, TopNum, TopScaleCoe)

    /// Replaces the children. In the intro the first grows in the focus, and the others fan out from the back.
    void ReloadData(int num, bool runInitAnimation);
    bool SetOffset(float offset) override;
    /// Turns the shorter way.
    float SetFocus(int index, bool isAnimation) override;
    /// Whether `index` was the last to be asked for, and has arrived.
    bool CheckFocus(int index) const { return index == targetFocus_ && index == GetFocus(); }

    Engine::Ref<Engine::RectTransform> GetSpineRoot() const { return kept_.As<Engine::RectTransform>(); }
    void SetSpineRoot(Engine::Ref<Engine::RectTransform> root) { kept_ = root; }
    void UpdateSpineSiblingIndex(int siblingIndex);

protected:
    void OnCreate() override;
    void Start() override;
    void DragEnd() override;
    void Update() override;

private:
    float Wrap(float x) const { return Engine::Repeat(x, m_RoundLength); }
    void LayOut();
    /// `x` is the way round the ring from the focus.
    void Place(int index, float x);
    Engine::Vector2 PointAt(float fromLeft) const;
    float ScaleAt(float distance) const;
    void SortChildren();
    void ShowIntro(float progress);

    Engine::Ref<Engine::Transform> kept_;
    float backBeginX_ = 0;  ///< The length of the front row.
    float introTime_ = 0;
    int targetFocus_ = 0;
    bool runInitAnimation_ = false;
    bool inIntro_ = false;
};
