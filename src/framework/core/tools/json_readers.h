#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/json.h"

/// Tolerant readers of an object's keys, which never throw. The default stands in for a missing node, a node that is no
/// object, a missing key and JSON null. A value of another kind gives the type's zero: "12" in quotes, or 7.5, is the
/// integer 0. Any thread.
namespace Kavel::Tools {

/// A JSON node, or none.
struct JsonNode {
    JsonNode(const Engine::Json* node) : json(node) {}
    JsonNode(const Engine::Json& node) : json(&node) {}
    JsonNode(std::nullptr_t) {}

    const Engine::Json* json = nullptr;
};

const Engine::Json* FixJsonData(JsonNode node, std::string_view key, const Engine::Json* defaultValue = nullptr);
int FixJsonDataToInt(JsonNode node, std::string_view key, int defultValue = 0);
float FixJsonDataToFloat(JsonNode node, std::string_view key, float defultValue = 0);
double FixJsonDataToDouble(JsonNode node, std::string_view key, double defultValue = 0);
std::uint8_t FixJsonDataToByte(JsonNode node, std::string_view key, std::uint8_t defultValue = 0);
bool FixJsonDataToBool(JsonNode node, std::string_view key, bool defultValue = false);
/// A value that is no string gives its JSON text.
std::string FixJsonDataToString(JsonNode node, std::string_view key, std::string_view defultValue = {});

}  // namespace Kavel::Tools
