/*
 * Turns a screen size into pixels per canvas unit, for a fixed scale or a reference resolution.
 */
#include "engine/ui/canvas/canvas_scaler.h"

#include <algorithm>

#include "engine/base/application.h"

namespace Engine {

KAVEL_REGISTER(CanvasScaler)

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    const Vector2 ratio = SafeDivide(screenSize, referenceResolution);
    // For 1080 x 2560 over 720 x 1280 the ratios are 1.5 and 2; the smaller keeps the whole
    // reference visible.
    const float factor = mode == ScaleMode::ConstantPixelSize ? constantScale : std::min(ratio.x, ratio.y);
    return factor > 0 ? factor : 1;
}

float CanvasScaler::ScaleFactor() const { return ScaleFactorFor(Application::Host().screenSize); }

}  // namespace Engine
