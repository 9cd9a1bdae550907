#pragma once

#include "engine/scene/search.h"
#include "framework/core/logs/log.h"

/// Gives a component one instance: the one that is placed in the scene, or else a new one that is kept across scenes.
/// Main thread only.
template <class T>
class USingleton : public Engine::Component {
public:
    static Engine::Ref<T> Instance() {
        if (!instance) FindOrMake();
        return instance;
    }

    /// Whether there is an instance, without making one.
    static bool Exists() { return instance || !Engine::FindComponents<T>().empty(); }

protected:
    USingleton() = default;

    void OnDestroy() override {
        if (instance == this) instance = {};
    }

    static inline Engine::Ref<T> instance;

private:
    static void FindOrMake() {
        Framework::Logger& log = Framework::Log::Startup();
        if (const auto placed = Engine::FindComponents<T>(); !placed.empty()) {
            instance = placed.front();
            placed.size() > 1 ? log.E("More than 1!") : log.D("Exist instance: " + instance->Name());
            return;
        }
        const std::string name = Engine::TypeName(typeid(T));
        log.D("Instance Name: " + name);
        auto object = Engine::FindObject(name);
        if (!object) object = Engine::SceneObject::Create(name);
        object->KeepAcrossScenes();
        instance = object->AddComponent<T>();
        log.D("Add New Singleton " + name + " in Game!");
    }
};
