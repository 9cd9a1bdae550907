#include "framework/core/tools/json_readers.h"

#include <cmath>

using Engine::Json;

namespace Kavel::Tools {

const Json* FixJsonData(JsonNode node, std::string_view key, const Json* defaultValue) {
    const Json* value = node.json != nullptr ? node.json->Find(key) : nullptr;
    return value != nullptr && !value->IsNull() ? value : defaultValue;
}

int FixJsonDataToInt(JsonNode node, std::string_view key, int defultValue) {
    const Json* value = FixJsonData(node, key);
    return value != nullptr ? value->TryInteger<int>().value_or(0) : defultValue;
}

float FixJsonDataToFloat(JsonNode node, std::string_view key, float defultValue) {
    const Json* value = FixJsonData(node, key);
    if (value == nullptr) return defultValue;
    const float number = value->IsNumber() ? static_cast<float>(value->AsDouble()) : 0;
    return std::isfinite(number) ? number : 0;
}

double FixJsonDataToDouble(JsonNode node, std::string_view key, double defultValue) {
    const Json* value = FixJsonData(node, key);
    return value == nullptr ? defultValue : value->IsNumber() ? value->AsDouble() : 0;
}

std::uint8_t FixJsonDataToByte(JsonNode node, std::string_view key, std::uint8_t defultValue) {
    const Json* value = FixJsonData(node, key);
    return value != nullptr ? value->TryInteger<std::uint8_t>().value_or(0) : defultValue;
}

bool FixJsonDataToBool(JsonNode node, std::string_view key, bool defultValue) {
    const Json* value = FixJsonData(node, key);
    return value != nullptr ? value->IsBool() && value->AsBool() : defultValue;
}

std::string FixJsonDataToString(JsonNode node, std::string_view key, std::string_view defultValue) {
    const Json* value = FixJsonData(node, key);
    return value == nullptr ? std::string(defultValue) : value->IsString() ? value->AsString() : value->Dump();
}

}  // namespace Kavel::Tools
