#pragma once

#include "engine/animation/skeleton/skeleton_setup.h"
#include "engine/graphics/renderer.h"

namespace Engine {

/// Animates a skeleton in game time and draws it in the world.
class SkeletonAnimation : public Renderer {
public:
    SkeletonSetup skeleton;

    KAVEL_FIELDS(SkeletonAnimation, skeleton, color_)

    /// Made on first use, and anew after `skeleton.data` has changed.
    Skeleton& GetSkeleton() { return skeleton.Ensure(instance_, false); }

private:
    void Update() override { GetSkeleton().AdvanceByFrame(); }
    void LateUpdate() override;
    void Rebuild(Batch& batch) override;

    Color color_ = Color::White();
    std::optional<Skeleton> instance_;
    Mesh mesh_;
};

}  // namespace Engine
