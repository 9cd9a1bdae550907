#pragma once

#include <memory>

#include "engine/ui/visuals/image.h"

/// Animates an on/off switch: the thumb slides, the track fills, and at the end the sprite changes. Each part is
/// optional. Main thread only.
class SwitchToggle : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Thumb;
    Engine::Vector3 ThumbClosePos{0}, ThumbOpenPos{0};
    Engine::Ref<Engine::Image> FillImg;
    Engine::Ref<Engine::Image> SwitchSpriteImg;
    std::shared_ptr<Engine::Sprite> NormalSprite;
    std::shared_ptr<Engine::Sprite> SelectedSprite;
    float AnimDuring = 0;
    bool CurrentState = false;
    bool IsDirty = false;  ///< While it moves.

    KAVEL_FIELDS(SwitchToggle, Thumb, ThumbClosePos, ThumbOpenPos, FillImg, SwitchSpriteImg, NormalSprite,
                 SelectedSprite, AnimDuring, CurrentState, IsDirty)

    /// A switch that is still moving takes only the rest of its time.
    void OnChangeToggle(bool state);

private:
    void LateUpdate() override;

    float t = 0;
};
