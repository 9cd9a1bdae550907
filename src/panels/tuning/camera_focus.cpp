/*
 * Turns a focus mode into a position and zoom for a layer, and eases the layer there. One table
 * ties each mode to its field and its signs, and the tools, `FocusChangeData` and, through
 * `Target`, `FocusData` all rely on it. Each step of a move is computed afresh from the sampled
 * start and the current target, so a target that changes in mid-move takes effect at the next
 * `Update`.
 */
#include "panels/tuning/camera_focus.h"

#include <algorithm>

#include "panels/tuning/const.h"

using namespace Engine;

namespace BattleAdjust {
namespace {

constexpr int kNearLevel = 1;

struct Aim {
    BattleCameraFocusMode mode;
    // A pointer to member lets one row serve both for writing a target and for reading it back in
    // `Target`.
    FocusChangeInfo FocusChangeData::* target;
    float side;     // The layers move away from the side that is looked at.
    Vector2 extra;  // The signs of the extra offset, for the left side.
};

using enum BattleCameraFocusMode;
constexpr Aim kAims[] = {
    {Left, &FocusChangeData::focusLeft, 1, {0, 1}},
    {LeftFront, &FocusChangeData::focusLeftFront, 1, {-1, 1}},
    {LeftFrontUp, &FocusChangeData::focusLeftFrontUp, 1, {-1, -1}},
    {LeftBack, &FocusChangeData::focusLeftBack, 1, {1, 1}},
    {Right, &FocusChangeData::focusRight, -1, {0, 1}},
    {RightFront, &FocusChangeData::focusRightFront, -1, {-1, 1}},
    {RightFrontUp, &FocusChangeData::focusRightFrontUp, -1, {-1, -1}},
    {RightBack, &FocusChangeData::focusRightBack, -1, {1, 1}},
};

const Aim* FindAim(BattleCameraFocusMode mode) {
    const Aim* aim = std::ranges::find(kAims, mode, &Aim::mode);
    return aim != std::end(kAims) ? aim : nullptr;
}

}  // namespace

Vector2 Tools::GetCameraFocusOffset(BattleCameraFocusMode focusMode, int farLevel) {
    return farLevel == kNearLevel ? GetCameraFocusOffset(focusMode, Const::FocusNearStartX, Const::FocusNearOffset)
                                  : GetCameraFocusOffset(focusMode, Const::FocusGroundStartX, Const::FocusGroundOffset);
}

Vector2 Tools::GetCameraFocusOffset(BattleCameraFocusMode focusMode, float startX, Vector2 offset) {
    const Aim* aim = FindAim(focusMode);
    if (aim == nullptr) return Vector2(0);
    // Near `LeftFront` gives (30 - 15, 15) = (15, 15), and ground `RightBack` gives (-(90 + 30),
    // 40) = (-120, 40). The side mirrors x only.
    return {aim->side * (startX + aim->extra.x * offset.x), aim->extra.y * offset.y};
}

float Tools::GetCameraFocusScale(BattleCameraFocusMode focusMode, int farLevel) {
    // Together with the zero offset this equals a default `FocusChangeInfo`: no focus means the
    // layer at rest.
    if (focusMode == None) return 1;
    return farLevel == kNearLevel ? Const::FocusNearSize : Const::FocusGroundSize;
}

void FocusChangeInfo::Update(const RectTransform& rectTransform) {
    pos = Vector2(rectTransform.LocalPosition());
    // x stands for both axes, since `Show` writes one zoom to x and y.
    scale = rectTransform.LocalScale().x;
}

FocusChangeData::FocusChangeData(int farLevel) : focusFarLevel(farLevel) {
    for (const Aim& aim : kAims) {
        (this->*aim.target).pos = Tools::GetCameraFocusOffset(aim.mode, farLevel);
        (this->*aim.target).scale = Tools::GetCameraFocusScale(aim.mode, farLevel);
    }
}

void FocusChangeData::Update(float size, float startX, Vector2 offset) {
    for (const Aim& aim : kAims) {
        (this->*aim.target).pos = Tools::GetCameraFocusOffset(aim.mode, startX, offset);
        (this->*aim.target).scale = size;
    }
}

FocusChangeInfo FocusChangeData::Target(BattleCameraFocusMode focusMode) const {
    const Aim* aim = FindAim(focusMode);
    return aim != nullptr ? this->*aim->target : FocusChangeInfo();
}

void FocusData::Update(BattleCameraFocusMode focusMode, float pro, const Curve& cureX, const Curve& cureY,
                       const Curve& cureScale) {
    const FocusChangeInfo target = changeData_->Target(focusMode);
    // The exact target is shown, because a curve need not end at 1. Sampling it then makes it the
    // start of the next move.
    if (pro >= 1) {
        Show(target);
        return Sample();
    }
    // The start stays fixed during a move. Sampling at every step would ease from a point already
    // on its way.
    if (!lastInfo_) Sample();
    Show({LerpUnclamped(lastInfo_->pos.x, target.pos.x, cureX.Evaluate(pro)),
          LerpUnclamped(lastInfo_->pos.y, target.pos.y, cureY.Evaluate(pro)),
          LerpUnclamped(lastInfo_->scale, target.scale, cureScale.Evaluate(pro))});
}

void FocusData::Show(const FocusChangeInfo& state) {
    focusRectTr_->SetLocalPosition({state.pos, focusRectTr_->LocalPosition().z});
    focusRectTr_->SetLocalScale({state.scale, state.scale, focusRectTr_->LocalScale().z});
}

}  // namespace BattleAdjust
