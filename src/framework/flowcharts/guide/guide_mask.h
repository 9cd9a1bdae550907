#pragma once

#include <memory>

#include "engine/content/asset_handle.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

/// Cuts a window round a tutorial's target into the image on its object. It sets "_MaskRect" (x, y, width and height as
/// fractions of the image) and "_MaskTex" of the image's material, which all users of that material share.
class GuideMask : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> target;
    Engine::AssetHandle maskSp;  ///< Optional: the sprite that gives the window its shape. Released with the component.
    float TOUCH_SIZE_SCALE = 1;  ///< The window's size over the target's.

    KAVEL_FIELDS(GuideMask, target, TOUCH_SIZE_SCALE)

    /// Closes the window now, and opens it 100 ms later, when the target has been laid out.
    void setTarget(Engine::Ref<Engine::RectTransform> newTarget, Engine::AssetHandle maskHandle, float scale);
    void ResetMaterial();

private:
    void OnDestroy() override;

    std::shared_ptr<Engine::Material> ImageMaterial() const;
    Engine::Task<> LayOut();
};
