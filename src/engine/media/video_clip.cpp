/*
 * Imports a video by keeping its encoded bytes and opening a reader just long enough to learn the
 * frame size. A file that can't be opened thus fails at import.
 */
#include "engine/media/video_clip.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> ImportVideo(Bytes file, ImportContext& context) {
    const VideoSource source{context.File(), std::make_shared<const Bytes>(std::move(file))};
    const std::atomic<bool> abandoned = false;
    return std::make_shared<VideoClip>(source, MediaDecoder::For(source.name).OpenVideo(source, abandoned)->Size());
}

}  // namespace

KAVEL_AT_LOAD(Importers::Add<VideoClip>(".mp4", ImportVideo))

}  // namespace Engine
