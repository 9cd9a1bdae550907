/*
 * Blends colours between keys that the constructor has put in order of time. Reading accepts a
 * single colour or a list, and both end in that constructor.
 */
#include "engine/animation/gradient.h"

#include <algorithm>

#include "engine/base/field_io.h"

namespace Engine {

Gradient::Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
    std::erase_if(keys_, [](const GradientKey& key) { return !std::isfinite(key.time); });
    std::ranges::stable_sort(keys_, {}, &GradientKey::time);
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    if (!(time >= keys_.front().time)) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;

    // The first key later than `time`, so the two times differ and the division holds. Between
    // keys at 0 and 2, time 0.5 blends by 0.25.
    const auto to = std::ranges::upper_bound(keys_, time, {}, &GradientKey::time);
    const auto from = to - 1;
    return Lerp(from->color, to->color, (time - from->time) / (to->time - from->time));
}

void Gradient::Read(const Json& json, ReadContext& context) {
    std::vector<GradientKey> keys;
    if (json.IsString()) {
        // One key at time 0 is enough, because the colour is level on both sides of it.
        ReadValue(keys.emplace_back().color, json, context);
    } else {
        for (const Json& item : json.Items()) {
            context.Within(ToText(keys.size()), [&] {
                if (item.Items().size() != 2) context.Fail("a key is [time, colour]");
                GradientKey& key = keys.emplace_back();
                key.time = item.Items()[0].AsFloat();
                ReadValue(key.color, item.Items()[1], context);
            });
        }
    }
    *this = Gradient(std::move(keys));
}

}  // namespace Engine
