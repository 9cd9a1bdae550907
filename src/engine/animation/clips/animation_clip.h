#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Curves that drive the stored fields of components: an ".anim" file, see docs/motion.md.
class AnimationClip : public Asset {
public:
    struct Track {
        std::string path;       ///< From the animated object; empty for that object itself.
        std::string component;  ///< Empty for the scene object, whose one field is "active".
        std::string field;      ///< With a lane where it has several: "alpha", "color.a", "localRotation.z".
        Curve curve;

        KAVEL_FIELDS(Track, path, component, field, curve)
    };

    bool loop = false;
    std::vector<Track> tracks;

    KAVEL_FIELDS(AnimationClip, loop, tracks)

    /// The time of the last key.
    float Length() const;

    void OnLoaded(ReadContext& context) override;
};

/// A clip tied to the objects at and below a root. Tracks whose object or component is missing are left out.
class BoundClip {
public:
    BoundClip(std::shared_ptr<const AnimationClip> clip, Transform& root);

    const AnimationClip& Clip() const { return *clip_; }
    float Length() const { return length_; }
    /// Writes the clip's values at `time` into the objects, whose callbacks run. A looping clip wraps the time.
    void Sample(double time);

private:
    struct Target {
        Curve curve;
        Ref<Component> component;  ///< For "active", the object's transform.
        void* value = nullptr;
        const std::type_info* type = nullptr;
        std::size_t firstLane = 0;
        std::size_t laneCount = 0;
        std::size_t firstOfField = 0;  ///< The target that keeps `eulerAngles` for all lanes of one rotation.
        Vector3 eulerAngles;
    };

    bool Write(Target& target, float value);

    std::shared_ptr<const AnimationClip> clip_;
    float length_;
    std::vector<Target> targets_;
};

}  // namespace Engine
