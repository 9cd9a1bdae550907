#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/graphics/texture.h"
#include "engine/scene/asset.h"

namespace Engine {

/// One animation of a skeleton.
struct SkeletonClip {
    /// Positions and the rotation are added to the bone's own, scales multiply it. A curve without keys does nothing.
    struct BoneKeys {
        std::string bone;
        Curve x, y, rotation, scaleX, scaleY;
        Curve alpha;  ///< Of the bone's images and of those below it.
        std::size_t boneIndex = 0;

        KAVEL_FIELDS(BoneKeys, bone, x, y, rotation, scaleX, scaleY, alpha)
    };

    std::string name;
    float duration = 0;  ///< In seconds; no less than the time of the last key.
    std::vector<BoneKeys> bones;

    KAVEL_FIELDS(SkeletonClip, name, duration, bones)
};

/// Bones, the images on them and their animations: a ".skeleton" file, see docs/motion.md. Lengths are in pixels, and
/// angles in degrees counter-clockwise.
class SkeletonData : public Asset {
public:
    struct BoneSetup {
        std::string name;
        std::string parent;  ///< An earlier bone; empty for a root.
        Vector2 position{0};
        float rotation = 0;
        Vector2 scale{1};
        std::optional<std::size_t> parentIndex;

        KAVEL_FIELDS(BoneSetup, name, parent, position, rotation, scale)
    };

    struct Picture {
        std::string bone;
        Rect region;          ///< In the texture's pixels, from its bottom left. Left out: all of it.
        Vector2 position{0};  ///< Of its centre, from the bone.
        float rotation = 0;
        Vector2 size{0};  ///< Left out: the region's.
        Color color = Color::White();
        std::size_t boneIndex = 0;
        Rect uv{0, 0, 1, 1};

        KAVEL_FIELDS(Picture, bone, region, position, rotation, size, color)
    };

    std::shared_ptr<Texture> texture;  ///< None: the images are plain colours.
    float pixelsPerUnit = 100;         ///< Outside a canvas.
    std::vector<BoneSetup> bones;
    std::vector<Picture> images;  ///< From back to front.
    std::vector<SkeletonClip> animations;

    KAVEL_FIELDS(SkeletonData, texture, pixelsPerUnit, bones, images, animations)

    /// Null when there is none.
    const SkeletonClip* FindAnimation(std::string_view name) const;
    std::optional<std::size_t> FindBone(std::string_view name) const;

    void OnLoaded(ReadContext& context) override;
};

}  // namespace Engine
