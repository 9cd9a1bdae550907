/*
 * Turns keys from content into a smooth, straight or stepped function of time. Reading first marks
 * open tangents with values that are not finite. Once the constructor has sorted the keys, the
 * straight ones are replaced by real slopes, while those of steps stay infinite for Evaluate to
 * recognise.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/field_io.h"

namespace Engine {
namespace {

/// Marks a tangent that is to point at the neighbouring key.
constexpr float kStraight = std::numeric_limits<float>::quiet_NaN();
constexpr float kStep = std::numeric_limits<float>::infinity();

// Two keys at the same time would divide by zero, so their slope counts as 0.
float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time != from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

CurveKey ReadKey(const Json& json, const ReadContext& context) {
    const Json::Array& parts = json.Items();
    const bool step = parts.size() == 3 && parts[2] == Json("step");
    if (parts.size() != 2 && parts.size() != 4 && !step) {
        context.Fail(R"(a key is [time, value], [time, value, "step"] or [time, value, in, out])");
    }
    const float time = parts[0].AsFloat();
    const float value = parts[1].AsFloat();
    if (parts.size() == 4) return {time, value, parts[2].AsFloat(), parts[3].AsFloat()};
    // A step marks only the way out of its key; the segment that leads to the key can still be
    // straight.
    return {time, value, kStraight, step ? kStep : kStraight};
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::erase_if(keys_, [](const CurveKey& key) { return !std::isfinite(key.time); });
    std::ranges::stable_sort(keys_, {}, &CurveKey::time);
}

Curve Curve::Constant(float value) { return Curve({CurveKey{0, value}}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written as a negation so that a time that is not a number ends here too, and does not reach
    // the search.
    if (!(time >= keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // The time lies between the first key and the last here, so `next` is neither the first key
    // nor the end. Among keys at one time the last becomes `from`, which keeps `span` above zero.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
    const CurveKey& from = next[-1];
    const CurveKey& to = *next;
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;

    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // The first term eases between the values, the second bends the path by the tangents. From (0,
    // 0) to (2, 4) with both slopes 2, time 1 gives t = 0.5 and 2 + 0 = 2, on the straight line.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * u * (from.outTangent * u - to.inTangent * t);
}

void Curve::Read(const Json& json, ReadContext& context) {
    if (json.IsNumber()) {
        *this = Constant(json.AsFloat());
        return;
    }
    std::vector<CurveKey> keys;
    for (const Json& item : json.Items()) {
        context.Within(ToText(keys.size()), [&] { keys.push_back(ReadKey(item, context)); });
    }
    *this = Curve(std::move(keys));
    // This has to follow the sorting, since slopes are taken to the neighbours in time and not in
    // the file. The outer sides of the first and last key have no neighbour and get 0.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        CurveKey& key = keys_[i];
        if (std::isnan(key.inTangent)) key.inTangent = i > 0 ? Slope(keys_[i - 1], key) : 0;
        if (std::isnan(key.outTangent)) key.outTangent = i + 1 < keys_.size() ? Slope(key, keys_[i + 1]) : 0;
    }
}

}  // namespace Engine
