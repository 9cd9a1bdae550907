#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/scene_object.h"

/// Main thread only.
namespace Framework {
namespace Utility {

/// At the end of the frame, unless `immediate` is set or the application no longer plays.
void DestroyObject(Engine::Ref<Engine::Object> instance, bool immediate = false);
/// From the last child to the first.
void DestroyAllChild(Engine::Ref<Engine::Transform> transform, bool immediate = false);

/// "512.00 Byte", "1.50 K", "2.00 M", "1.00 G".
std::string CountSize(std::int64_t Size);
/// The second number of the application's version, or its only one. Throws `FormatError`.
int AppVersion();

// For the game-logic modules to try their calls into the core.
void BattleTest1(int a, int b, int c);
void BattleTest2();
int BattleTest3(int a, int b, int c);
inline bool OpenBattleXYAreaShake() { return true; }

}  // namespace Utility

namespace SceneObjectExtension {

template <class T>
Engine::Ref<T> GetOrAddComponent(Engine::Ref<Engine::SceneObject> sceneObject) {
    const Engine::Ref<T> existing = sceneObject->GetComponent<T>();
    return existing ? existing : sceneObject->AddComponent<T>();
}

Engine::Ref<Engine::Component> GetOrAddComponent(Engine::Ref<Engine::SceneObject> sceneObject,
                                                 const Engine::TypeInfo& type);

}  // namespace SceneObjectExtension
}  // namespace Framework
