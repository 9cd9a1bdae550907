/*
 * Works on a copy of the source material, so that setting the mask leaves the source untouched.
 */
#include "framework/effects/materials/mask_image.h"

KAVEL_REGISTER(MaskImage)

void MaskImage::OnCreate() {
    Image = GetComponent<Engine::Image>();
    // Taken before `Refresh` replaces the image's material with the copy.
    if (!_effectMat) _effectMat = Image->GetMaterial();
    Refresh();
}

void MaskImage::Refresh() {
    if (_effectMat && Image) {
        _localMat = _effectMat->Copy();
        Image->SetMaterial(_localMat);
    }
    if (MaskTexture) RefreshMask();
}

void MaskImage::RefreshMask() {
    static const Engine::PropertyId MaskTex("_MaskTex");
    if (_localMat) _localMat->SetTexture(MaskTex, MaskTexture);
}
