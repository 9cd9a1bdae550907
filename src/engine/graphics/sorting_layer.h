#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace Engine {

class Json;
class ReadContext;

/// The coarsest key of the drawing order. "Default" is drawn first, and the other layers over it in the order of their
/// names. Cheap to copy and to compare. Main thread only.
class SortingLayer {
public:
    SortingLayer() = default;
    explicit SortingLayer(std::string_view name);

    const std::string& Name() const;
    void Read(const Json& json, ReadContext& context);

    bool operator==(const SortingLayer&) const = default;
    std::strong_ordering operator<=>(const SortingLayer& other) const;

private:
    const std::string* name_ = nullptr;  // Null for "Default".
};

}  // namespace Engine
