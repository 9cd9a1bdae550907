/*
 * Works out a rectangle and a local position from the anchors, the pivot, the anchored position
 * and the size delta. Setters, direct field writes and a changed parent rectangle all lead to
 * `FollowParent`, which passes a new rectangle down to the children before the object's own
 * components hear of it.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_object.h"

namespace Engine {

KAVEL_REGISTER(RectTransform)

Rect RectTransform::ParentRect() const {
    // Without a parent rectangle an empty one is used, so the anchors then have no effect.
    const RectTransform* parent = parent_ != nullptr ? parent_->Owner().GetRectTransform().Get() : nullptr;
    return parent != nullptr ? parent->rect_ : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Set(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    FollowParent();
}

void RectTransform::FollowParent() {
    const Rect parent = ParentRect();
    // The base version, as the override would work `anchoredPosition_` out anew.
    Transform::SetLocalPosition(Vector3(AnchorPoint(parent) + anchoredPosition_, LocalPosition().z));

    // With a parent 400 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 400 *
    // 0.5 + 20 = 220.
    const Vector2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    if (rect == rect_) return;
    rect_ = rect;
    // By index, as a component that is told may change the children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->FollowParent();
    Owner().Notify(&Component::OnRectChanged);
}

void RectTransform::OnFieldsChanged() {
    Transform::OnFieldsChanged();
    FollowParent();
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    if (position == LocalPosition()) return;
    anchoredPosition_ = Vector2(position) - AnchorPoint(ParentRect());
    Transform::SetLocalPosition(position);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta_ = max - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    FollowParent();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int lane = static_cast<int>(axis);
    Vector2 sizeDelta = sizeDelta_;
    // The size formula of `FollowParent` solved for the size delta: 250 in a parent of 400 with
    // anchors at 0 and 0.5 needs 50.
    sizeDelta[lane] = size - ParentRect().Size()[lane] * (anchorMax_ - anchorMin_)[lane];
    SetSizeDelta(sizeDelta);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = rect_.Min();
    const Vector2 max = rect_.Max();
    return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max.x, max.y, 0}),
            TransformPoint({max.x, min.y, 0})};
}

}  // namespace Engine
