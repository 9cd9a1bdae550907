/*
 * Keeps the tree of transforms and works out world matrices on demand. A setter changes a local
 * value and marks the transform and those below it dirty; the next read recomputes the matrix,
 * ancestors first. Setters for world values convert into the parent's space and then use the local
 * ones. Re-parenting goes through Unlink and Link, which keep parent_ in step with the parent's
 * child list or the shared list of roots.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/base/immortal.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct Hierarchy {
    std::vector<Transform*> roots;
    std::uint64_t version = 1;
};

}  // namespace

KAVEL_REGISTER(Transform)

std::vector<Transform*>& Transform::Roots() { return Immortal<Hierarchy>().roots; }
std::uint64_t Transform::HierarchyVersion() { return Immortal<Hierarchy>().version; }
void Transform::NoteHierarchyChange() { ++Immortal<Hierarchy>().version; }

void Transform::SetLocalPosition(const Vector3& position) {
    // An equal value marks nothing, so it does not raise WorldVersion.
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    MarkWorldDirty();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkWorldDirty();
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

Vector3 Transform::LossyScale() const {
    const Quaternion unturn = Inverse(Rotation());
    // Turns a world axis back by the world rotation and reads its own component. This keeps the
    // sign that a length would lose: a root with an x scale of -2 gives -2.
    const auto along = [&](int axis) { return (unturn * Vector3(LocalToWorld()[axis]))[axis]; };
    return {along(0), along(1), along(2)};
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    if (!NearlyEqual(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

void Transform::MarkWorldDirty() {
    if (std::exchange(worldDirty_, true)) return;  // Everything below a dirty transform is dirty already.
    for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::UpdateWorld() const {
    localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
    // Reading the parent's matrix cleans the parent first, so a clean transform has clean
    // ancestors. MarkWorldDirty needs this to stop early.
    if (parent_ != nullptr) localToWorld_ = parent_->LocalToWorld() * localToWorld_;
    worldDirty_ = false;
    ++worldVersion_;
}

void Transform::OnFieldsChanged() { MarkWorldDirty(); }

void Transform::Link(Transform* parent) {
    parent_ = parent;
    Siblings().push_back(this);
    NoteHierarchyChange();
    MarkWorldDirty();
}

void Transform::Unlink() {
    auto& siblings = Siblings();
    const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
    // One step further before base() gives the element itself: with b found in [a, b, c], it
    // points at b, not c.
    if (found != siblings.rend()) siblings.erase(std::next(found).base());
    parent_ = nullptr;
    NoteHierarchyChange();
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPosition) {
    Transform* const oldParent = parent_;
    Transform* const newParent = parent.Get();
    if (newParent == oldParent || Owner().IsBeingDestroyed()) return;
    // IsChildOf counts the transform itself, so this refuses it as its own parent too. In a cycle,
    // walks up the parents would never end.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        throw ArgumentError(Format("'{0}' can't become a child of itself", Name()), "parent");
    }

    // World values must be read while the old parent still counts.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Unlink();
    Link(newParent);
    FollowParent();
    if (keepWorldPosition) {
        SetPosition(position);
        SetRotation(rotation);
        // With a unit scale, LossyScale tells what the parents contribute: to keep 6 under a
        // parent of 2, it reads 2, and the local scale becomes 3. The rotation has to be set by
        // then, as LossyScale depends on it.
        SetLocalScale(Vector3(1));
        SetLocalScale(SafeDivide(scale, LossyScale()));
    }

    Owner().RefreshActivation();
    Owner().NotifyAllBelow(&Component::OnParentChanged);
    if (oldParent != nullptr) oldParent->Owner().Notify(&Component::OnChildrenChanged);
    if (newParent != nullptr) newParent->Owner().Notify(&Component::OnChildrenChanged);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsChildOf(ancestor));
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw IndexError(Format("'{0}' has no child {1}", Name(), index));
    return *children_[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // If the rest of the path fails here, a later sibling of the same name gets its turn.
        if (const auto found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    if (Owner().IsBeingDestroyed()) return;
    auto& siblings = Siblings();
    const int from = SiblingIndex();
    const int to = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    siblings.erase(siblings.begin() + from);
    // The index counts after the removal: moving a to 1 in [a, b, c] gives [b, a, c].
    siblings.insert(siblings.begin() + to, this);
    NoteHierarchyChange();
    if (parent_ != nullptr) parent_->Owner().Notify(&Component::OnChildrenChanged);
}

}  // namespace Engine
