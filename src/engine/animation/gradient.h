#pragma once

#include <vector>

#include "engine/base/math.h"

namespace Engine {

class Json;
class ReadContext;

struct GradientKey {
    float time = 0;
    Color color;
};

/// A colour over time: straight blends between keys, level before the first key and after the last.
class Gradient {
public:
    Gradient() = default;
    /// Sorts the keys by time. Keys whose time is not a finite number are dropped.
    explicit Gradient(std::vector<GradientKey> keys);

    /// White for a gradient without keys.
    Color Evaluate(float time) const;

    /// One colour as a text, or a list of [time, colour].
    void Read(const Json& json, ReadContext& context);

private:
    std::vector<GradientKey> keys_;
};

}  // namespace Engine
