/*
 * Turns the tracks of a clip into writes to component fields. `PropertyOf` resolves a track's
 * names to a field and a range of lanes; `OnLoaded` uses it to reject bad tracks, and `BoundClip`
 * to find the address it will write to. `Sample` then evaluates each curve and hands the number to
 * `Write`, which reports whether the field changed, so that a component is notified only when its
 * value differs.
 */
#include "engine/animation/clips/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Curves give floats, so an on/off value needs a threshold: 0.5 is on, 0.49 is off.
constexpr float kOnFrom = 0.5f;

/// What a track drives. Without a type, whether the scene object is active.
struct Property {
    const TypeInfo* type = nullptr;
    const FieldInfo* field = nullptr;
    std::size_t firstLane = 0;
    std::size_t laneCount = 1;
};

/// A letter for each lane: empty for a single number, none for a type that can't be animated.
std::optional<std::string_view> LanesOf(const std::type_info& type) {
    if (type == typeid(float) || type == typeid(int) || type == typeid(bool)) return "";
    if (type == typeid(Vector2)) return "xy";
    if (type == typeid(Vector3) || type == typeid(Quaternion)) return "xyz";
    if (type == typeid(Vector4)) return "xyzw";
    if (type == typeid(Color)) return "rgba";
    return std::nullopt;
}

Property PropertyOf(const AnimationClip::Track& track) {
    if (track.component.empty()) {
        if (track.field != "active") throw ContentError("Without a component the field must be \"active\"");
        return {};
    }
    const TypeInfo* type = Types::Find(track.component, typeid(Component));
    if (type == nullptr) throw ContentError(Format("There is no component type '{0}'", track.component));

    // Without a dot, `substr` takes the whole name and the track drives every lane. With one, a
    // single letter must follow: "color.a" has its dot at 5 and a size of 7, and 'a' is lane 3 of
    // "rgba".
    const std::size_t dot = track.field.find('.');
    const FieldInfo* field = type->FindField(std::string_view(track.field).substr(0, dot));
    const auto lanes = field != nullptr ? LanesOf(*field->type) : std::nullopt;
    if (lanes && dot == std::string::npos) return {type, field, 0, std::max<std::size_t>(lanes->size(), 1)};
    if (lanes && dot + 2 == track.field.size()) {
        if (const std::size_t lane = lanes->find(track.field.back()); lane != lanes->npos)
            return {type, field, lane, 1};
    }
    throw ContentError(Format("A {0} has no '{1}' that can be animated", type->name, track.field));
}

template <class T>
bool Assign(void* field, const T& value) {
    return std::exchange(*static_cast<T*>(field), value) != value;
}

}  // namespace

KAVEL_JSON_ASSET(AnimationClip, ".anim")

float AnimationClip::Length() const {
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.curve.EndTime());
    return length;
}

void AnimationClip::OnLoaded(ReadContext& context) {
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        context.Within(Format("tracks/{0}", i), [&] {
            // Called only for the error it throws on a bad name; binding resolves the track again.
            PropertyOf(tracks[i]);
            if (tracks[i].curve.IsEmpty()) context.Fail("The curve has no keys");
        });
    }
}

BoundClip::BoundClip(std::shared_ptr<const AnimationClip> clip, Transform& root)
    : clip_(std::move(clip)), length_(clip_->Length()) {
    for (const AnimationClip::Track& track : clip_->tracks) {
        const Property property = PropertyOf(track);
        const Ref<Transform> node = track.path.empty() ? Ref(root) : root.Find(track.path);
        if (!node) continue;
        if (property.type == nullptr) {
            targets_.push_back({track.curve, node});
            continue;
        }
        const Ref<Component> component = node->Owner().GetComponent(*property.type);
        if (!component) continue;

        void* value = property.field->address(*component);
        // When no earlier target has this address, the search gives the size of the list, which is
        // the index this target is about to get, so it refers to itself. If x, y and z of one
        // rotation become targets 4, 5 and 6, all three refer to 4.
        const auto first = std::ranges::find(targets_, value, &Target::value) - targets_.begin();
        const Quaternion* rotation = property.field->In<Quaternion>(*component);
        targets_.push_back({track.curve, component, value, property.field->type, property.firstLane, property.laneCount,
                            static_cast<std::size_t>(first), rotation != nullptr ? ToEuler(*rotation) : Vector3()});
    }
}

void BoundClip::Sample(double time) {
    // A loop 2 seconds long shows second 1 at time 5. The length check avoids a remainder by zero,
    // which is not a number.
    const auto moment = static_cast<float>(clip_->loop && length_ > 0 ? std::fmod(time, length_) : time);
    for (Target& target : targets_) {
        // The component may have gone since binding, even through a callback of an earlier target.
        if (!target.component) continue;
        const float value = target.curve.Evaluate(moment);
        if (target.value == nullptr) {
            target.component->Owner().SetActive(value >= kOnFrom);
        } else if (Write(target, value)) {
            target.component->NotifyFieldsChanged();
        }
    }
}

bool BoundClip::Write(Target& target, float value) {
    if (*target.type == typeid(bool)) return Assign(target.value, value >= kOnFrom);
    if (*target.type == typeid(int)) return Assign(target.value, RoundToInt(value));

    const std::size_t endLane = target.firstLane + target.laneCount;
    if (*target.type == typeid(Quaternion)) {
        // The angles are kept between samples, because reading them back from a quaternion can
        // give another set for the same rotation. A lane without a track keeps the angle it had at
        // binding.
        Vector3& angles = targets_[target.firstOfField].eulerAngles;
        for (std::size_t lane = target.firstLane; lane < endLane; ++lane) angles[static_cast<int>(lane)] = value;
        return Assign(target.value, FromEuler(angles));
    }
    bool changed = false;
    for (std::size_t lane = target.firstLane; lane < endLane; ++lane) {
        // Lanes are consecutive floats, so lane 3 of a color lies 12 bytes in.
        changed |= Assign(static_cast<std::byte*>(target.value) + lane * sizeof(float), value);
    }
    return changed;
}

}  // namespace Engine
