#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Where a scene object is, in space and in the hierarchy. Every object has exactly one. Main thread only.
class Transform : public Component {
public:
    KAVEL_FIELDS(Transform, localPosition_, localRotation_, localScale_)

    const Vector3& LocalPosition() const { return localPosition_; }
    const Quaternion& LocalRotation() const { return localRotation_; }
    const Vector3& LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    virtual void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The scale in the world, as nearly as one vector can say it under rotated parents.
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(const Vector3& point, const Vector3& up = {0, 1, 0});

    const Matrix4& LocalToWorld() const {
        if (worldDirty_) UpdateWorld();
        return localToWorld_;
    }
    Matrix4 WorldToLocal() const { return Inverse(LocalToWorld()); }
    Vector3 TransformPoint(const Vector3& local) const { return Engine::TransformPoint(LocalToWorld(), local); }
    Vector3 InverseTransformPoint(const Vector3& world) const { return Engine::TransformPoint(WorldToLocal(), world); }

    /// Differs from an earlier reading when this transform, or one above it, has changed since.
    std::uint32_t WorldVersion() const {
        LocalToWorld();
        return worldVersion_;
    }
    /// Differs from an earlier reading when any parent, sibling order or activation in the process has changed.
    static std::uint64_t HierarchyVersion();

    Ref<Transform> Parent() const { return parent_; }
    /// Makes the object the last child; no parent makes it a root. Throws `ArgumentError` for a parent that lies below
    /// it. An object that is being destroyed stays where it is.
    void SetParent(Ref<Transform> parent, bool keepWorldPosition = true);
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// For a walk that changes nothing in the hierarchy. One that may destroy or re-parent goes over a copy.
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws `IndexError`.
    Transform& Child(int index) const;
    /// The object below this one at a path of names such as "Bar/Fill", active or not.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    /// An index outside the siblings means the nearest end.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

protected:
    void OnFieldsChanged() override;
    /// Called once the parent or its rectangle has changed, for a transform whose position follows from those.
    virtual void FollowParent() {}

private:
    friend class SceneObject;
    friend class RectTransform;

    static std::vector<Transform*>& Roots();
    static void NoteHierarchyChange();

    std::vector<Transform*>& Siblings() const { return parent_ != nullptr ? parent_->children_ : Roots(); }
    void Link(Transform* parent);
    void Unlink();
    void MarkWorldDirty();
    void UpdateWorld() const;

    Vector3 localPosition_{0};
    Quaternion localRotation_;
    Vector3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4 localToWorld_;
    mutable std::uint32_t worldVersion_ = 0;
    mutable bool worldDirty_ = true;
};

}  // namespace Engine
