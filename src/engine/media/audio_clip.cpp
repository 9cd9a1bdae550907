/*
 * Registers one importer for both sound formats, which has the host's decoder unpack the whole
 * file at import.
 */
#include "engine/media/audio_clip.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> ImportSound(Bytes file, ImportContext& context) {
    return std::make_shared<AudioClip>(MediaDecoder::For(context.File()).DecodeSound(context.File(), file));
}

}  // namespace

KAVEL_AT_LOAD(Importers::Add<AudioClip>(".ogg", ImportSound))
KAVEL_AT_LOAD(Importers::Add<AudioClip>(".mp3", ImportSound))

}  // namespace Engine
