/*
 * Turns a C++ type into a one-letter flag, and a flag into the value of its field. The letters
 * stand in the table, in the chain of tests and in the constructors, so a new type needs all
 * three.
 */
#include "framework/startup/bindings/inspector_parameter.h"

using namespace Engine;

namespace Framework {

// Looked up by exact type: `Transform` gives "T", but `Ref<Transform>` or a derived type finds
// nothing.
const std::map<std::type_index, std::string> InspectorParameter::DELEGATE_MAP = {
    {typeid(bool), "B"},          {typeid(int), "I"},      {typeid(std::uint32_t), "X"}, {typeid(std::int64_t), "L"},
    {typeid(std::uint64_t), "A"}, {typeid(float), "F"},    {typeid(double), "D"},        {typeid(std::string), "S"},
    {typeid(SceneObject), "O"},   {typeid(Transform), "T"}};

std::string InspectorParameter::CastFlag(const std::type_info& type) {
    return DELEGATE_MAP.contains(type) ? DELEGATE_MAP.at(type) : std::string();
}

Value InspectorParameter::GetObjectValue() const {
    if (useFlag == "B") return boolValue;
    if (useFlag == "I") return intValue;
    if (useFlag == "X") return uintValue;
    if (useFlag == "L") return longValue;
    if (useFlag == "A") return ulongValue;
    if (useFlag == "F") return floatValue;
    if (useFlag == "S") return stringValue;
    if (useFlag == "O") return sceneObject;
    if (useFlag == "T") return transform;
    return {};
}

}  // namespace Framework
