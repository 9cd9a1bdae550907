/*
 * Keeps a component's skeleton while its data stays the same, and otherwise builds a new one in
 * its place.
 */
#include "engine/animation/skeleton/skeleton_setup.h"

namespace Engine {

Skeleton& SkeletonSetup::Ensure(std::optional<Skeleton>& skeleton, bool inPixels) const {
    if (skeleton && (data ? &skeleton->Data() == data.get() : skeleton->Data().bones.empty())) return *skeleton;
    Skeleton& made = skeleton.emplace(data, inPixels || !data ? 1 : 1 / data->pixelsPerUnit);
    if (data && !animation.empty()) made.State().SetAnimation(0, animation, loop);
    // A step of zero poses the bones at once, with the animation already set.
    made.Advance(0);
    return made;
}

}  // namespace Engine
