#pragma once

#include "engine/scene/scene_object.h"

namespace Kavel {

/// Gives a component one instance, on an object of its own that is made on demand and kept across scenes. One that is
/// placed in a scene is not looked for. Main thread only.
template <class T>
class SingletonMono : public Engine::Component {
public:
    static Engine::Ref<T> Instance() { return CreateInstance(); }

    static Engine::Ref<T> CreateInstance() {
        if (!ms_instance) {
            const auto object = Engine::SceneObject::Create(Engine::TypeName(typeid(T)));
            object->KeepAcrossScenes();
            auto component = std::make_unique<T>();
            ms_instance = component.get();  // Before `OnCreate`, which may ask for it.
            object->AddComponent(std::move(component));
        }
        return ms_instance;
    }

private:
    static inline Engine::Ref<T> ms_instance;
};

}  // namespace Kavel
