#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/embedded.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Director;

/// What a clip's behaviour is told about its clip.
struct ClipContext {
    double duration = 0;  ///< In seconds. It can be 0.
    Ref<Object> binding;  ///< What the director binds to the clip's track.

    /// The binding as a `T`, or the `T` of a bound scene object; empty when there is none.
    template <class T>
    Ref<T> Bound() const {
        if (const auto bound = binding.As<T>()) return bound;
        const auto object = binding.As<SceneObject>();
        return object ? object->GetComponent<T>() : nullptr;
    }
};

/// What one clip does during one play of a timeline. A clip that is reached starts once, has at least one frame and
/// ends once, however short it is. A failure in a callback is reported as unhandled, and the timeline goes on.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    virtual void OnGraphStart(const ClipContext&) {}
    virtual void OnClipStart(const ClipContext&) {}
    /// The delta is the part of the frame that lies within the clip: a clip's deltas add up to its duration.
    virtual void PrepareFrame(const ClipContext&, double /*delta*/) {}
    virtual void ProcessFrame(const ClipContext&, double /*delta*/) {}
    /// At the clip's end, or when the timeline is stopped within it.
    virtual void OnClipEnd(const ClipContext&) {}
    virtual void OnGraphStop(const ClipContext&) {}
};

/// The authored settings of a kind of clip. Subclasses list their fields and are registered.
class ClipAsset : public Object {
public:
    KAVEL_FIELDS(ClipAsset)

    /// Called for each clip whenever a director starts to play.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(const Director& director) const = 0;
};

/// A clip asset's reference to something in the scene, by a name that `Director::Resolve` looks up.
struct ExposedReference {
    std::string name;

    void Read(const Json& json, ReadContext& context) { ReadValue(name, json, context); }
};

/// Clips laid out on named tracks: a ".timeline" file, see docs/motion.md.
class Timeline : public Asset {
public:
    struct Clip {
        double start = 0;
        double duration = 0;
        Embedded<ClipAsset> asset;

        KAVEL_FIELDS(Clip, start, duration, asset)
    };

    struct Track {
        std::string name;
        std::vector<Clip> clips;

        KAVEL_FIELDS(Track, name, clips)
    };

    double duration = 0;  ///< The timeline lasts at least this long, and until its last clip ends.
    std::vector<Track> tracks;

    KAVEL_FIELDS(Timeline, duration, tracks)

    void OnLoaded(ReadContext& context) override;
};

}  // namespace Engine
