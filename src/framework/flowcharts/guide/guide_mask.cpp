/*
 * Turns the place of a target on screen into shader values for the mask on this object's image.
 * `setTarget` stores its arguments and starts `LayOut`, which clears the material, waits, and only
 * then measures both rectangles. `OnDestroy` clears the material again, since it can outlive the
 * component, and releases the sprite.
 */
#include "framework/flowcharts/guide/guide_mask.h"

#include "engine/async/main_loop.h"
#include "engine/ui/visuals/image.h"

using namespace Engine;

namespace {

constexpr double kSettleSeconds = 0.1;

// Measures along the axes from corners 0, 1 and 3, so it fits only a transform that is not
// rotated.
Rect WorldRect(const RectTransform& transform) {
    const auto corners = transform.WorldCorners();
    return {corners[0].x, corners[0].y, corners[3].x - corners[0].x, corners[1].y - corners[0].y};
}

}  // namespace

KAVEL_REGISTER(GuideMask)

void GuideMask::setTarget(Ref<RectTransform> newTarget, AssetHandle maskHandle, float scale) {
    TOUCH_SIZE_SCALE = scale;
    target = newTarget;
    maskSp = std::move(maskHandle);
    LayOut().Forget();
}

void GuideMask::ResetMaterial() {
    if (const auto material = ImageMaterial()) {
        material->SetTexture("_MaskTex", nullptr);
        material->SetVector("_MaskRect", Vector4(0));
    }
}

void GuideMask::OnDestroy() {
    ResetMaterial();
    std::exchange(maskSp, {}).Release();
}

std::shared_ptr<Material> GuideMask::ImageMaterial() const {
    const Ref<Image> image = GetComponent<Image>();
    return image ? image->GetMaterial() : nullptr;
}

Task<> GuideMask::LayOut() {
    const Ref self{this};
    ResetMaterial();
    const std::shared_ptr<Material> material = ImageMaterial();
    co_await Delay(kSettleSeconds, Clock::Real);  // A tutorial may have paused the game.
    // The component, the target or the transform may have gone during the wait.
    if (!self || !material || !target || !Owner().GetRectTransform()) co_return;

    const Rect whole = WorldRect(*Owner().GetRectTransform());
    if (whole.Size().x == 0 || whole.Size().y == 0) co_return;
    const Rect aim = WorldRect(*target);
    Vector2 size = aim.Size() * TOUCH_SIZE_SCALE;
    if (const auto shape = maskSp.Asset<Sprite>()) {
        material->SetTexture("_MaskTex", shape->texture);
        // The width stays and the height follows the sprite's proportions: 120 wide with a 64 by
        // 32 sprite gives 60.
        if (const Vector2 drawn = shape->rect.Size(); drawn.x != 0) size.y = size.x * drawn.y / drawn.x;
    }
    // Centres the window: a target 100 wide at scale 1.2 gives 120, which starts 10 before its
    // edge.
    const Vector2 corner = aim.Min() + (aim.Size() - size) / 2.f;
    material->SetVector("_MaskRect", Vector4((corner - whole.Min()) / whole.Size(), size / whole.Size()));
}
