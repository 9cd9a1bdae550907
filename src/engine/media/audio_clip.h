#pragma once

#include <memory>

#include "engine/media/decoder.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A sound, decoded whole when it is loaded. Content: an .ogg or .mp3 file.
class AudioClip : public Asset {
public:
    explicit AudioClip(Samples samples) : samples_(std::make_shared<const Samples>(std::move(samples))) {}

    /// In seconds.
    double Length() const { return static_cast<double>(samples_->FrameCount()) / samples_->rate; }
    const std::shared_ptr<const Samples>& GetSamples() const { return samples_; }

private:
    std::shared_ptr<const Samples> samples_;
};

}  // namespace Engine
