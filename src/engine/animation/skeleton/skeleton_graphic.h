#pragma once

#include "engine/animation/skeleton/skeleton_setup.h"
#include "engine/ui/canvas/graphic.h"

namespace Engine {

/// Animates a skeleton in game time and draws it on a canvas, a pixel to a unit, with its origin at the pivot.
class SkeletonGraphic : public Graphic {
public:
    SkeletonSetup skeleton;

    KAVEL_FIELDS(SkeletonGraphic, skeleton)

    /// Made on first use, and anew after `skeleton.data` has changed.
    Skeleton& GetSkeleton() { return skeleton.Ensure(instance_, true); }

    std::shared_ptr<Texture> MainTexture() const override { return skeleton.data ? skeleton.data->texture : nullptr; }

private:
    void Update() override { GetSkeleton().AdvanceByFrame(); }
    void LateUpdate() override;
    void PopulateMesh(Mesh& mesh) override { GetSkeleton().AddTo(mesh, GetColor()); }

    std::optional<Skeleton> instance_;
};

}  // namespace Engine
