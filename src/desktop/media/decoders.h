#pragma once

namespace Desktop {

/// Gives the engine its decoders for .ogg, .mp3 and .mp4. Call it before anything is loaded.
void InstallDecoders();

}  // namespace Desktop
