/*
 * Keeps a field for each kind of value side by side, and a flag beside them. A constructor fills
 * one field and sets the matching flag; reading goes by the flag alone, so code that assigns a
 * field directly must set the flag as well.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>

#include "engine/modules/value.h"
#include "engine/scene/scene_object.h"

namespace Framework {

/// One authored value, with a one-letter flag that says which field holds it.
struct InspectorParameter {
    int intValue = 0;
    std::uint32_t uintValue = 0;
    std::int64_t longValue = 0;
    std::uint64_t ulongValue = 0;
    bool boolValue = false;
    std::string stringValue;
    float floatValue = 0;
    // While it is empty, no field counts and `GetObjectValue` gives none.
    std::string useFlag;
    Engine::Ref<Engine::SceneObject> sceneObject;
    Engine::Ref<Engine::Transform> transform;

    KAVEL_FIELDS(InspectorParameter, intValue, uintValue, longValue, ulongValue, boolValue, stringValue, floatValue,
                 useFlag, sceneObject, transform)

    static const std::map<std::type_index, std::string> DELEGATE_MAP;

    InspectorParameter() = default;
    // The argument's type picks the flag: `5` gives "I", `5u` gives "X" and `5.0f` gives "F". A
    // double such as `5.0` does not compile, as it converts equally well to bool, int and float.
    explicit InspectorParameter(bool value) : boolValue(value), useFlag("B") {}
    explicit InspectorParameter(int value) : intValue(value), useFlag("I") {}
    explicit InspectorParameter(std::uint32_t value) : uintValue(value), useFlag("X") {}
    explicit InspectorParameter(std::int64_t value) : longValue(value), useFlag("L") {}
    explicit InspectorParameter(std::uint64_t value) : ulongValue(value), useFlag("A") {}
    explicit InspectorParameter(float value) : floatValue(value), useFlag("F") {}
    explicit InspectorParameter(std::string value) : stringValue(std::move(value)), useFlag("S") {}
    // Without this overload a literal would become a bool, because the built-in conversion from
    // pointer to bool beats the one to `std::string`. The pointer must not be null.
    explicit InspectorParameter(const char* value) : InspectorParameter(std::string(value)) {}
    explicit InspectorParameter(Engine::Ref<Engine::SceneObject> value) : useFlag("O"), sceneObject(value) {}
    explicit InspectorParameter(Engine::Ref<Engine::Transform> value) : useFlag("T"), transform(value) {}
    /// Stores only the flag.
    explicit InspectorParameter(const std::type_info& type) : useFlag(CastFlag(type)) {}

    /// Empty for a type that has no flag.
    static std::string CastFlag(const std::type_info& type);
    /// None for a flag without a field, which "D" is too.
    Engine::Value GetObjectValue() const;
};

}  // namespace Framework
