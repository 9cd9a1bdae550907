/*
 * Converts move curves between the JSON of a skill file, the stored keyframes and the engine's
 * `Curve`. Reading goes through `Deserialize` and playing through `GetCure`, which supplies a
 * usable curve even where none is stored.
 */
#include "framework/battle/format/ani_cure.h"

using namespace Engine;

namespace Kavel::BattleSkill {

std::optional<BAEvent_KeyFrame> BAEvent_KeyFrame::Deserialize(JsonNode node) {
    if (node.json == nullptr || node.json->IsNull()) return std::nullopt;
    BAEvent_KeyFrame keyframe;
    Keys::Read(keyframe, node);
    return keyframe;
}

BAEvent_KeyFrame BAEvent_KeyFrame::New(const CurveKey& key) {
    // Filled by position: the tangents come first here, while `CurveKey` starts with time and
    // value.
    return {key.inTangent, key.outTangent, key.time, key.value, key.tangentMode};
}

bool BAEvent_KeyFrame::IsSame(const BAEvent_KeyFrame* keyframe) const {
    return keyframe == nullptr || Keys::Same(*this, *keyframe);
}

OptionalCure BAEvent_AniCure::Deserialize(JsonNode node) {
    if (node.json == nullptr || node.json->IsNull()) return std::nullopt;
    BAEvent_AniCure cure;
    const Json* keyframes = Kavel::Tools::FixJsonData(node, "keyframes");
    // A missing list gives an empty curve, not none. `GetCure` treats the two alike, but `IsSame`
    // tells them apart.
    if (keyframes == nullptr) return cure;
    if (!keyframes->IsArray()) return std::nullopt;
    cure.keyframes.reserve(keyframes->Items().size());
    for (const Json& item : keyframes->Items()) {
        // Null items are dropped, so the result may be shorter than the list.
        if (const auto keyframe = BAEvent_KeyFrame::Deserialize(item)) cure.keyframes.push_back(*keyframe);
    }
    return cure;
}

BAEvent_AniCure BAEvent_AniCure::New(const Curve& curve) {
    BAEvent_AniCure cure;
    for (const CurveKey& key : curve.Keys()) cure.keyframes.push_back(BAEvent_KeyFrame::New(key));
    return cure;
}

Curve BAEvent_AniCure::GetCure(const OptionalCure& cure) {
    // Each key is time, value, in tangent, out tangent. The two tangents facing each other are 1,
    // so progress 0.5 gives 0.5; the outer ones do not shape the stretch from 0 to 1.
    if (!cure || cure->keyframes.size() < 2) return Curve({{0, 0, -1, 1}, {1, 1, 1, -1}});
    std::vector<CurveKey> keys;
    keys.reserve(cure->keyframes.size());
    for (const BAEvent_KeyFrame& key : cure->keyframes) {
        keys.push_back({key.time, key.value, key.inTangent, key.outTangent, key.tangentMode});
    }
    return Curve(std::move(keys));
}

bool BAEvent_AniCure::IsSame(const OptionalCure& cureA, const OptionalCure& cureB) {
    if (!cureA || !cureB) return !cureA && !cureB;
    return Keys::SameInAnyOrder(cureA->keyframes, cureB->keyframes, Keys::Same<BAEvent_KeyFrame>);
}

Json Keys::Codec<OptionalCure>::Write(const OptionalCure& cure) {
    // `Deserialize` reads null back as none, so a missing curve survives a round trip.
    if (!cure) return nullptr;
    Json::Array keyframes;
    for (const BAEvent_KeyFrame& keyframe : cure->keyframes) Keys::Write(keyframe, keyframes.emplace_back());
    return Json::Object{{"keyframes", std::move(keyframes)}};
}

}  // namespace Kavel::BattleSkill
