#include "engine/ui/gui/gui.h"
#include "panels/preview/test_play_video.h"

using namespace Engine;

namespace Sample {

/// Edits the speed setting of the video panel on its object, in quarters. The panel's own button applies it.
class VideoSpeedSlider : public Component {
    void OnGui() override {
        float& speed = GetComponent<TestPlayVideo>()->speed;
        speed = std::round(Gui::Slider({330, 100, 360, 40}, speed, 0.25f, 4) * 4) / 4;
    }
};

KAVEL_REGISTER(VideoSpeedSlider)

}  // namespace Sample
