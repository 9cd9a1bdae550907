/*
 * Marks the graphic's vertices dirty when the skeleton's pose has changed.
 */
#include "engine/animation/skeleton/skeleton_graphic.h"

namespace Engine {

KAVEL_REGISTER(SkeletonGraphic)

void SkeletonGraphic::LateUpdate() {
    if (GetSkeleton().TakePoseChange()) MarkVerticesDirty();
}

}  // namespace Engine
