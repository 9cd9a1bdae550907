/*
 * Each follower copies a position to its own object in every update, and leaves it there once the
 * source is gone.
 */
#include "framework/battle/timeline/followers.h"

using namespace Engine;

KAVEL_REGISTER(SceneObjectFollower)
KAVEL_REGISTER(SpineBoneFollower)

void SceneObjectFollower::Update() {
    if (target) GetTransform().SetPosition(target->GetTransform().Position());
}

// `skelAnim` must be set by now: without a bone, `Update` does nothing.
void SpineBoneFollower::Start() {
    if (skelAnim) bone = skelAnim->GetSkeleton().FindBone(jointBoneName);
}

void SpineBoneFollower::Update() {
    if (!bone || !skelAnim) return;
    GetTransform().SetPosition(skelAnim->GetTransform().TransformPoint(Vector3(bone->worldPosition, 0)));
    // Only z follows: a bone at 30 degrees gives 120.
    GetTransform().SetEulerAngles({0, 0, bone->WorldRotation() + 90});
}
