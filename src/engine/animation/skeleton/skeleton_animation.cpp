/*
 * Marks the renderer dirty after a pose change, and on a rebuild refills one kept mesh with the
 * tinted images.
 */
#include "engine/animation/skeleton/skeleton_animation.h"

namespace Engine {

KAVEL_REGISTER(SkeletonAnimation)

void SkeletonAnimation::LateUpdate() {
    if (GetSkeleton().TakePoseChange()) MarkDirty();
}

void SkeletonAnimation::Rebuild(Batch& batch) {
    mesh_.Clear();
    GetSkeleton().AddTo(mesh_, color_);
    batch.Add(mesh_, {GetMaterial(), GetSkeleton().Data().texture});
}

}  // namespace Engine
