#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton/animation_state.h"
#include "engine/graphics/mesh.h"

namespace Engine {

/// Where a bone is in its skeleton's world, which is the local space of the object that shows the skeleton.
struct Bone {
    Vector2 worldPosition{0};
    Vector2 worldX{1, 0};
    Vector2 worldY{0, 1};
    float alpha = 1;

    /// The angle of the bone's x axis, in degrees counter-clockwise.
    float WorldRotation() const;
    Vector2 ToWorld(Vector2 local) const { return worldPosition + worldX * local.x + worldY * local.y; }
};

/// One posed and animated instance of skeleton data. Its component owns it. Main thread only.
class Skeleton {
public:
    /// No data gives a skeleton without bones or animations. `scale` turns the data's pixels into the object's units.
    Skeleton(std::shared_ptr<const SkeletonData> data, float scale);

    const SkeletonData& Data() const { return *state_.data_; }
    AnimationState& State() { return state_; }
    const AnimationState& State() const { return state_; }

    /// Null when there is none. The bone follows the pose, and keeps its last one when the skeleton is gone.
    std::shared_ptr<const Bone> FindBone(std::string_view name) const;

    /// Applies on top of the state's own.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }
    /// While on, the component does not advance the skeleton each frame.
    bool ManualStepping() const { return manualStepping_; }
    void SetManualStepping(bool manual) { manualStepping_ = manual; }

    /// Moves the animations on by `delta` times the time scales, and poses the bones.
    void Advance(double delta);

    // For the component.
    /// By the frame's game time, unless stepping is manual.
    void AdvanceByFrame();
    /// Whether the pose has changed since the last call. It first takes up an animation that was set meanwhile.
    bool TakePoseChange();
    /// Adds a quad for each image.
    void AddTo(Mesh& mesh, Color tint) const;

private:
    struct LocalPose {
        Vector2 position;
        float rotation;
        Vector2 scale;
        float alpha;
    };

    void Pose();
    void Apply(const TrackEntry& entry);

    AnimationState state_;
    std::vector<LocalPose> locals_;
    std::shared_ptr<std::vector<Bone>> bones_;
    float scale_;
    float timeScale_ = 1;
    bool manualStepping_ = false;
    bool posed_ = false;
};

}  // namespace Engine
