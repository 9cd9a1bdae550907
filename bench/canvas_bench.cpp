#include <vector>

#include "engine/scene/frame.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/visuals/image.h"
#include "measure.h"

namespace {

using namespace Engine;

/// A screen of a thousand plain images, which are the cheapest graphics to rebuild.
const std::vector<Ref<Image>>& Images() {
    static const std::vector<Ref<Image>> images = [] {
        const auto canvas = SceneObject::CreateRect("Canvas")->AddComponent<Canvas>();
        const auto sprite = std::make_shared<Sprite>(Texture::Solid({255, 255, 255, 255}));
        std::vector<Ref<Image>> made;
        for (int i = 0; i < 1000; ++i) {
            const auto image = SceneObject::CreateRect("Image", canvas->GetTransform())->AddComponent<Image>();
            image->SetSprite(sprite);
            image->GetRectTransform().SetAnchoredPosition(Vector2(i % 25 - 12, i / 25 - 20) * 28.f);
            image->GetRectTransform().SetSizeDelta({24, 24});
            made.push_back(image);
        }
        Frame::Step(1.0 / 60);
        return made;
    }();
    return images;
}

void StillFrame(benchmark::State& state) {
    Images();
    for (auto _ : state) Frame::Step(1.0 / 60);
}

void RebuildingFrame(benchmark::State& state) {
    const auto& images = Images();
    for (auto _ : state) {
        for (const auto& image : images) image->MarkVerticesDirty();
        Frame::Step(1.0 / 60);
    }
}

KAVEL_SOLO_RATIO("canvas-still", 0.1, StillFrame, RebuildingFrame)

}  // namespace
