/*
 * Turns the bone names in loaded skeleton data into indices, fills in values that were left out
 * and rejects entries that break the rules. OnLoaded drives this, handing each bone, image and
 * animation to its own helper. Name lookups are linear and give the first match, which the helpers
 * use to detect duplicates.
 */
#include "engine/animation/skeleton/skeleton_data.h"

#include <algorithm>

namespace Engine {
namespace {

std::size_t RequireBone(const SkeletonData& data, const std::string& name) {
    const auto index = data.FindBone(name);
    if (!index) throw ContentError(Format("There is no bone '{0}'", name));
    return *index;
}

// The lookup gives the first bone of a name, so another index means a duplicate. Requiring the
// parent to come earlier also rules out cycles and a bone that is its own parent.
void LinkBone(SkeletonData& data, std::size_t index) {
    SkeletonData::BoneSetup& bone = data.bones[index];
    if (data.FindBone(bone.name) != index) throw ContentError("An earlier bone has the same name");
    if (bone.parent.empty()) return;
    bone.parentIndex = RequireBone(data, bone.parent);
    if (bone.parentIndex >= index) throw ContentError("A parent must come before its children");
}

void LinkImage(const SkeletonData& data, SkeletonData::Picture& image) {
    image.boneIndex = RequireBone(data, image.bone);
    if (data.texture) {
        const Vector2 whole = data.texture->Size();
        // Filled in before the uv and the size, which both derive from it. In a 256 by 128
        // texture, a 64 by 32 region at the origin gets a uv from (0, 0) to (0.25, 0.25).
        if (image.region == Rect()) image.region = Rect::FromMinMax({0, 0}, whole);
        image.uv = Rect::FromMinMax(image.region.Min() / whole, image.region.Max() / whole);
    }
    if (image.size == Vector2(0)) image.size = image.region.Size();
}

void LinkAnimation(const SkeletonData& data, SkeletonClip& clip) {
    // This compares addresses, so the clip must be the data's own element, not a copy.
    if (data.FindAnimation(clip.name) != &clip) throw ContentError("An earlier animation has the same name");
    if (clip.duration < 0) throw ContentError("The duration is negative");
    for (SkeletonClip::BoneKeys& keys : clip.bones) {
        keys.boneIndex = RequireBone(data, keys.bone);
        for (const Curve* curve : {&keys.x, &keys.y, &keys.rotation, &keys.scaleX, &keys.scaleY, &keys.alpha}) {
            // A duration of 1 with a last key at 1.5 becomes 1.5.
            clip.duration = std::max(clip.duration, curve->EndTime());
        }
    }
}

}  // namespace

KAVEL_JSON_ASSET(SkeletonData, ".skeleton")

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonClip::name);
    return found != animations.end() ? &*found : nullptr;
}

std::optional<std::size_t> SkeletonData::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &BoneSetup::name);
    if (found == bones.end()) return std::nullopt;
    return found - bones.begin();
}

void SkeletonData::OnLoaded(ReadContext& context) {
    // SkeletonSetup::Ensure divides by it.
    if (pixelsPerUnit <= 0) context.Fail("pixelsPerUnit must be above 0");
    for (std::size_t i = 0; i < bones.size(); ++i) {
        context.Within(Format("bones/{0}", i), [&] { LinkBone(*this, i); });
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        context.Within(Format("images/{0}", i), [&] { LinkImage(*this, images[i]); });
    }
    for (std::size_t i = 0; i < animations.size(); ++i) {
        context.Within(Format("animations/{0}", i), [&] { LinkAnimation(*this, animations[i]); });
    }
}

}  // namespace Engine
