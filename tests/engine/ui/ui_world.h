#pragma once

#include "engine/base/application.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/visuals/image.h"
#include "support/near.h"
#include "support/pointer.h"
#include "support/world.h"

namespace Testing {

/// An overlay canvas over a screen of 720 by 1280, a pixel to the unit.
class UiWorld : public World {
protected:
    /// A rectangle that is placed from the lower left corner of its parent, by default the canvas.
    Engine::Ref<Engine::SceneObject> Box(Engine::Rect rect, Engine::Ref<Engine::SceneObject> parent = {},
                                         std::string name = "Box") const {
        const auto box =
            Engine::SceneObject::CreateRect(std::move(name), (parent ? *parent : canvas->Owner()).GetTransform());
        box->GetRectTransform()->SetAnchorMin({0, 0});
        box->GetRectTransform()->SetAnchorMax({0, 0});
        box->GetRectTransform()->SetOffsets(rect.Min(), rect.Max());
        return box;
    }

    /// A box with an image, which the pointer can hit.
    Engine::Ref<Engine::SceneObject> Panel(Engine::Rect rect, Engine::Ref<Engine::SceneObject> parent = {},
                                           std::string name = "Panel") const {
        const auto box = Box(rect, parent, std::move(name));
        box->AddComponent<Engine::Image>();
        return box;
    }

    /// Left, bottom, width and height in the world, which under an overlay is the screen.
    static Engine::Vector4 Place(Engine::Ref<Engine::SceneObject> object) {
        const auto corners = object->GetRectTransform()->WorldCorners();
        return {Engine::Vector2(corners[0]), Engine::Vector2(corners[2] - corners[0])};
    }

    /// The batch that the last frame drew first over the cameras.
    static const Engine::Batch& Drawn() { return *Engine::DrawList::Current().Passes().back().items.at(0).batch; }

    Engine::Ref<Engine::Canvas> canvas = Engine::SceneObject::CreateRect("Canvas")->AddComponent<Engine::Canvas>();
};

inline auto IsAt(float left, float bottom, float width, float height) {
    return Near(Engine::Vector4(left, bottom, width, height));
}

}  // namespace Testing
