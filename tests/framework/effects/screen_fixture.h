#pragma once

#include <string>

#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas/canvas.h"
#include "support/near.h"
#include "support/world.h"

namespace Testing {

/// An overlay canvas at order 100 on a screen of 720 x 1280, a unit to a pixel: its origin is the pixel (360, 640).
class ScreenFixture : public World {
protected:
    static constexpr Engine::Vector2 kMiddle{360, 640};

    /// Spawns a template under the canvas. Its JSON has ' for ".
    Engine::Ref<Engine::SceneObject> Add(std::string_view json) const {
        return Spawn(Engine::Replace(json, "'", "\""), canvas->GetTransform());
    }

    /// The same for one rectangle of 100 x 100 in the middle, with these components. Gives its `T`.
    template <class T>
    Engine::Ref<T> AddWith(const std::string& components) const {
        return Add("{'name': 'Node', 'rect': {}, 'components': [" + components + "]}")->GetComponent<T>();
    }

    /// The component on the active object of that name.
    template <class T>
    static Engine::Ref<T> On(std::string_view name) {
        return Engine::FindObject(name)->GetComponent<T>();
    }

    Engine::Ref<Engine::Canvas> canvas = Spawn(R"({"name": "Screen", "rect": {},
                  "components": [{"type": "CanvasScaler"}, {"type": "Canvas", "sortingOrder": 100}]})")
                                             ->GetComponent<Engine::Canvas>();
};

}  // namespace Testing
