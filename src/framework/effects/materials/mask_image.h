#pragma once

#include <memory>

#include "engine/ui/visuals/image.h"

/// Gives the image on its object a copy of a material, with a mask of its own as "_MaskTex". Main thread only.
class MaskImage : public Engine::Component {
public:
    std::shared_ptr<Engine::Texture> MaskTexture;
    Engine::Ref<Engine::Image> Image;  ///< The one on this object.

    KAVEL_FIELDS(MaskImage, MaskTexture, _effectMat, Image)

    /// Left empty, it becomes the material that the image starts with. A new one shows after `Refresh`.
    const std::shared_ptr<Engine::Material>& EffectMat() const { return _effectMat; }
    void SetEffectMat(std::shared_ptr<Engine::Material> material) { _effectMat = std::move(material); }

    /// Makes the copy anew. Without a `MaskTexture` it keeps the material's own mask.
    void Refresh();
    /// Hands `MaskTexture`, or none, to the copy.
    void RefreshMask();

private:
    void OnCreate() override;

    std::shared_ptr<Engine::Material> _effectMat;
    std::shared_ptr<Engine::Material> _localMat;
};
