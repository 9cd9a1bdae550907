#pragma once

#include <memory>

#include "engine/ui/controls/toggle.h"
#include "engine/ui/visuals/image.h"
#include "engine/ui/visuals/text.h"

// Components that show the state of a toggle. Main thread only.

/// Swaps an image's sprite, from when it starts.
class ImgStatusHelper : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> NormalImg;
    std::shared_ptr<Engine::Sprite> SelectImg;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Image> target;  ///< Left empty, it becomes the one on this object.

    KAVEL_FIELDS(ImgStatusHelper, NormalImg, SelectImg, toggle, target)

private:
    void Start() override;
};

/// Changes a text's colour and size, from when it starts.
class TextStatusColorHelper : public Engine::Component {
public:
    Engine::Color NormalColor;
    int NormalSize = 0;
    Engine::Color SelectColor;
    int SelectSize = 0;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Text> target;  ///< Left empty, it becomes the one on this object.

    KAVEL_FIELDS(TextStatusColorHelper, NormalColor, NormalSize, SelectColor, SelectSize, toggle, target)

private:
    void Start() override;
};

/// Swaps an image's sprite with the toggle on its own object.
class ToggleSpriteSetter : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;
    bool IsAwakeSetting = false;  ///< Also shows the state that the toggle is created with.
    std::shared_ptr<Engine::Sprite> SelectedSprite;
    std::shared_ptr<Engine::Sprite> UnselectedSprite;

    KAVEL_FIELDS(ToggleSpriteSetter, image, IsAwakeSetting, SelectedSprite, UnselectedSprite)

private:
    void OnCreate() override;
};
