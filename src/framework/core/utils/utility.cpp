/*
 * Offers small helpers for destroying objects, printing sizes, reading the version and finding or
 * adding a component. DestroyAllChild goes through DestroyObject for each child, so both follow
 * the same rule on when an object goes.
 */
#include "framework/core/utils/utility.h"

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/base/text.h"

using namespace Engine;

namespace Framework {

void Utility::DestroyObject(Ref<Object> instance, bool immediate) {
    immediate || !Application::IsPlaying() ? DestroyImmediate(instance) : Destroy(instance);
}

void Utility::DestroyAllChild(Ref<Transform> transform, bool immediate) {
    // Walks a copy, since destroying children may change the list that it was taken from.
    const std::vector<Ref<Transform>> children(transform->Children().rbegin(), transform->Children().rend());
    for (const Ref<Transform>& child : children) {
        if (child) DestroyObject(child->Owner(), immediate);
    }
}

std::string Utility::CountSize(std::int64_t Size) {
    constexpr std::pair<double, const char*> kUnits[] = {{0x1p30, "G"}, {0x1p20, "M"}, {0x1p10, "K"}};
    const auto bytes = static_cast<double>(Size);
    for (const auto& [unit, name] : kUnits) {
        // Units run from large to small, so the first that fits wins: 1536 gives "1.50 K".
        // Rounding comes after the choice, so 1048575 prints as "1024.00 K". Negative sizes fit no
        // unit and print as bytes.
        if (bytes >= unit) return Format("{0:F2} {1}", bytes / unit, name);
    }
    return Format("{0:F2} Byte", Size);
}

int Utility::AppVersion() {
    const std::vector<std::string> parts = Split(Application::Host().version, '.');
    // "1.27.3" gives 27, and a plain "27" gives 27 too.
    if (const auto number = ParseNumber<int>(parts[parts.size() > 1 ? 1 : 0])) return *number;
    throw FormatError(Format("The application version '{0}' has no number", Application::Host().version));
}

void Utility::BattleTest1(int a, int b, int c) { Console::Log(Format("BattleTest1 222 {0} {1} {2}", a, b, c)); }
void Utility::BattleTest2() { Console::Log("BattleTest2 222"); }

int Utility::BattleTest3(int a, int b, int c) {
    Console::Log(Format("BattleTest3 222 {0} {1} {2}", a, b, c));
    return 300;
}

Ref<Component> SceneObjectExtension::GetOrAddComponent(Ref<SceneObject> sceneObject, const TypeInfo& type) {
    const Ref<Component> existing = sceneObject->GetComponent(type);
    return existing ? existing : sceneObject->AddComponent(type);
}

}  // namespace Framework
