#pragma once

#include <vector>

#include "framework/widgets/drag/ui_drag_animation_base.h"

struct ParallaxData {
    float Speed = 0;
    Engine::Ref<Engine::RectTransform> Transform;
};

/// Slides its children, anchored at its left by their left edges, each as fast as lets all reach their ends together.
class UIParallaxAnimation : public UIDragAnimationBase {
public:
    float ParallaxWidth = 0;  ///< Of the main layer, which follows the finger.
    float ScreenWidth = 0;
    int MainIndex = -1;  ///< -1: the first layer that is `ParallaxWidth` wide.

    KAVEL_FIELDS(UIParallaxAnimation, ParallaxWidth, ScreenWidth, MainIndex)

    const std::vector<ParallaxData>& GetAllParallaxData() const { return layers_; }
    /// -1 when there is none.
    int GetMainIndex() const;
    ParallaxData createParallaxData(Engine::Ref<Engine::RectTransform> child) const;
    /// True when any layer is at one of its ends.
    bool SetOffset(float offset) override;

    /// Brings a point of a layer to the middle of the screen, at once for a time of 0. Without a layer it is the main
    /// one; an index counts from the end, where the last is 1.
    void Focus(Engine::Vector2 pos, float time);
    void Focus(Engine::Ref<Engine::RectTransform> level, Engine::Vector2 pos, float time);
    void Focus(int index, Engine::Vector2 pos, float time);
    /// Pans from one point of the main layer to another.
    void Roam(float beginX, float endX, float time);

protected:
    void Start() override;

private:
    const ParallaxData* Layer(std::int64_t position) const;
    float DistanceToMiddle(const ParallaxData& layer, float x) const;
    void FocusLayer(const ParallaxData* layer, float x, float time);

    std::vector<ParallaxData> layers_;
};
