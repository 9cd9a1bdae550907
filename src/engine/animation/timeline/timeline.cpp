/*
 * Checks the clips of a loaded timeline, since a playback uses each clip's asset without a null
 * check; an error is placed by track name and clip index, as in tracks/Camera/clips/0.
 */
#include "engine/animation/timeline/timeline.h"

namespace Engine {

KAVEL_JSON_ASSET(Timeline, ".timeline")

void Timeline::OnLoaded(ReadContext& context) {
    for (const Track& track : tracks) {
        for (std::size_t i = 0; i < track.clips.size(); ++i) {
            const Clip& clip = track.clips[i];
            context.Within(Format("tracks/{0}/clips/{1}", track.name, i), [&] {
                if (!clip.asset.object) context.Fail("The clip has no asset");
                if (clip.start < 0 || clip.duration < 0) context.Fail("A start or a duration can't be negative");
            });
        }
    }
}

}  // namespace Engine
