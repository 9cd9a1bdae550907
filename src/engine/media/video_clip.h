#pragma once

#include "engine/media/decoder.h"
#include "engine/scene/asset.h"

namespace Engine {

/// A video that stays encoded until it is played. Content: an .mp4 file.
class VideoClip : public Asset {
public:
    VideoClip(VideoSource source, Vector2Int size) : source_(std::move(source)), size_(size) {}

    int Width() const { return size_.x; }
    int Height() const { return size_.y; }
    const VideoSource& Source() const { return source_; }

private:
    VideoSource source_;
    Vector2Int size_;
};

}  // namespace Engine
