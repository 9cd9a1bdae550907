#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/skeleton/skeleton.h"

namespace Engine {

/// The stored settings from which a component makes its skeleton.
struct SkeletonSetup {
    std::shared_ptr<SkeletonData> data;
    std::string animation;  ///< Played on track 0 from the start; may be empty.
    bool loop = true;

    KAVEL_FIELDS(SkeletonSetup, data, animation, loop)

    /// Makes `skeleton`, unless it has been made from this data already. `inPixels` is for a canvas.
    Skeleton& Ensure(std::optional<Skeleton>& skeleton, bool inPixels) const;
};

}  // namespace Engine
