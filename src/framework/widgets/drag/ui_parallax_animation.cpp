/*
 * Pans a stack of layers sideways, the wider ones faster. Start turns each child that has a rect
 * into a layer with a speed, and SetOffset then moves all of them by one offset, scaled by those
 * speeds. The Focus overloads and Roam turn a point on a layer into such an offset, for SetOffset
 * at once or ScrollTo over time. Before Start has filled the layers they find none and do nothing.
 */
#include "framework/widgets/drag/ui_parallax_animation.h"

#include <algorithm>

using namespace Engine;

KAVEL_REGISTER(UIParallaxAnimation)

void UIParallaxAnimation::Start() {
    for (const Transform* child : GetTransform().Children()) {
        if (const auto rect = child->Owner().GetRectTransform()) layers_.push_back(createParallaxData(rect));
    }
    SetOffset(0);
}

ParallaxData UIParallaxAnimation::createParallaxData(Ref<RectTransform> child) const {
    // With a screen of 1000 and a ParallaxWidth of 3000, a child 2000 wide gets 1000 / 2000 = 0.5.
    // The floor of 0 keeps a child narrower than the screen from moving backwards.
    return {std::max(0.f, Ratio(child->Size().x - ScreenWidth, ParallaxWidth - ScreenWidth)), child};
}

bool UIParallaxAnimation::SetOffset(float offset) {
    bool atEdge = false;
    for (const auto& [speed, layer] : layers_) {
        if (!layer) continue;
        const float leftmost = std::min(ScreenWidth - layer->Size().x, 0.f);
        const float x = Clamp(layer->AnchoredPosition().x + speed * offset, leftmost, 0.f);
        layer->SetAnchoredPosition({x, layer->AnchoredPosition().y});
        atEdge |= x == leftmost || x == 0;
    }
    return atEdge;
}

int UIParallaxAnimation::GetMainIndex() const {
    if (MainIndex >= 0) return MainIndex;
    const auto found = std::ranges::find_if(layers_, [&](const ParallaxData& layer) {
        return layer.Transform && std::abs(layer.Transform->Size().x - ParallaxWidth) < 1;
    });
    return found == layers_.end() ? -1 : static_cast<int>(found - layers_.begin());
}

const ParallaxData* UIParallaxAnimation::Layer(std::int64_t position) const {
    return position >= 0 && position < std::ssize(layers_) && layers_[position].Transform ? &layers_[position]
                                                                                          : nullptr;
}

float UIParallaxAnimation::DistanceToMiddle(const ParallaxData& layer, float x) const {
    return ScreenWidth * 0.5f - x - layer.Transform->AnchoredPosition().x;
}

void UIParallaxAnimation::Focus(Vector2 pos, float time) { FocusLayer(Layer(GetMainIndex()), pos.x, time); }

void UIParallaxAnimation::Focus(Ref<RectTransform> level, Vector2 pos, float time) {
    // For an unknown level the search ends at the layer count, a position for which Layer gives
    // null.
    FocusLayer(Layer(std::ranges::find(layers_, level, &ParallaxData::Transform) - layers_.begin()), pos.x, time);
}

void UIParallaxAnimation::Focus(int index, Vector2 pos, float time) {
    FocusLayer(Layer(std::ssize(layers_) - index), pos.x, time);
}

void UIParallaxAnimation::FocusLayer(const ParallaxData* layer, float x, float time) {
    const ParallaxData* main = Layer(GetMainIndex());
    if (layer == nullptr || main == nullptr) return;
    // Where the main layer has speed 1, a layer of speed 0.5 that must travel 100 needs an offset
    // of 200.
    const float offset = DistanceToMiddle(*layer, x) * Ratio(main->Speed, layer->Speed);
    if (time > 0) {
        ScrollTo(offset, time);
    } else {
        SetOffset(offset);
    }
}

void UIParallaxAnimation::Roam(float beginX, float endX, float time) {
    const ParallaxData* main = Layer(GetMainIndex());
    if (main == nullptr) return;
    SetOffset(DistanceToMiddle(*main, beginX));
    // The distance is measured anew here, because SetOffset has just moved the layer.
    ScrollTo(DistanceToMiddle(*main, endX), time);
}
