/*
 * Keeps the one decoder that the host installed. The pointer is atomic, so loading threads can ask
 * for it without a lock.
 */
#include "engine/media/decoder.h"

#include "engine/base/errors.h"

namespace Engine {
namespace {

constinit std::atomic<const MediaDecoder*> installed = nullptr;

}  // namespace

void MediaDecoder::Install(const MediaDecoder& decoder) { installed = &decoder; }

const MediaDecoder& MediaDecoder::For(const std::string& name) {
    const MediaDecoder* decoder = installed;
    if (decoder == nullptr) throw ContentError(name + ": This host can't decode sound or video");
    return *decoder;
}

}  // namespace Engine
