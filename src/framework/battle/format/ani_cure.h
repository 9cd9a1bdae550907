#pragma once

#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "framework/battle/format/keys.h"

namespace Kavel::BattleSkill {

using Kavel::Tools::JsonNode;

struct BAEvent_KeyFrame {
    float inTangent = 0;
    float outTangent = 0;
    float time = 0;
    float value = 0;
    int tangentMode = 0;

    KAVEL_FIELDS(BAEvent_KeyFrame, inTangent, outTangent, time, value, tangentMode)

    static std::optional<BAEvent_KeyFrame> Deserialize(JsonNode node);
    static BAEvent_KeyFrame New(const Engine::CurveKey& key);

    BAEvent_KeyFrame Clone() const { return *this; }
    /// True for no keyframe too.
    bool IsSame(const BAEvent_KeyFrame* keyframe) const;
};

struct BAEvent_AniCure;
using OptionalCure = std::optional<BAEvent_AniCure>;

/// The progress of a move, as a skill file stores it.
struct BAEvent_AniCure {
    std::vector<BAEvent_KeyFrame> keyframes;

    /// None without a node, or when its keyframes are no list.
    static OptionalCure Deserialize(JsonNode node);
    static BAEvent_AniCure New(const Engine::Curve& curve);
    /// With fewer than two keyframes, the straight line from 0 to 1.
    static Engine::Curve GetCure(const OptionalCure& cure);
    /// The order of the keyframes does not matter.
    static bool IsSame(const OptionalCure& cureA, const OptionalCure& cureB);

    BAEvent_AniCure Clone() const { return *this; }
};

template <>
struct Keys::Codec<OptionalCure> {
    static OptionalCure Read(JsonNode node, std::string_view key, const OptionalCure& /*default*/) {
        return BAEvent_AniCure::Deserialize(Kavel::Tools::FixJsonData(node, key));
    }
    static Engine::Json Write(const OptionalCure& cure);
    static constexpr auto Same = BAEvent_AniCure::IsSame;
};

}  // namespace Kavel::BattleSkill
