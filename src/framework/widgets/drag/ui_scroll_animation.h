#pragma once

#include "framework/widgets/drag/ui_item_drag_animation.h"

/// Children in a straight row with two ends, scaled and lifted by their distance from the focus in the middle.
class UIScrollAnimation : public UIItemDragAnimation {
public:
    int AdaptNum = 0;  ///< Children across the view.
    float ScaleWidthPercent = 1;
    float MaxScale = 1;  ///< In the focus.
    float MinScale = 1;
    float MaxY = 0;  ///< Away from the focus.

    KAVEL_FIELDS(UIScrollAnimation, AdaptNum, ScaleWidthPercent, MaxScale, MinScale, MaxY)

    void SetStartCallback(std::function<void()> action) { startCallback_ = std::move(action); }
    /// Earlier children stay under the view, where they are.
    void ReloadData(int num);
    bool SetOffset(float offset) override;
    float SetFocus(int index, bool isAnimation) override;

protected:
    void Start() override;

private:
    void LayOut();
    void Place(int index, float x);

    std::function<void()> startCallback_;
};
