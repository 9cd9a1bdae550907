#pragma once

#include <vector>

namespace Engine {

class Json;
class ReadContext;

/// Tangents are slopes, in value a second. An infinite one on either side of a segment makes it a step.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    int tangentMode = 0;  ///< How an editor keeps the tangents; it has no effect on the curve's value.

    bool operator==(const CurveKey&) const = default;
};

/// A number over time: cubic Hermite segments between keys, level before the first key and after the last.
class Curve {
public:
    Curve() = default;
    /// Sorts the keys by time. Keys whose time is not a finite number are dropped.
    explicit Curve(std::vector<CurveKey> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return keys_; }
    bool IsEmpty() const { return keys_.empty(); }
    /// The time of the last key; 0 without keys.
    float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    /// A number, or a list of keys: [time, value] with straight lines to its neighbours, [time, value, "step"] that
    /// holds until the next key, or [time, value, in-tangent, out-tangent].
    void Read(const Json& json, ReadContext& context);

    bool operator==(const Curve&) const = default;

private:
    std::vector<CurveKey> keys_;
};

}  // namespace Engine
