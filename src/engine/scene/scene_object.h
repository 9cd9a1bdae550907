#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/transform.h"

namespace Engine {

/// A named node of the scene that owns its components and its children. It lives until it is destroyed, by itself,
/// with its parent or by a scene load. Main thread only.
class SceneObject final : public Object {
public:
    /// A new active object, as the parent's last child or as a root.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});
    /// The same with a `RectTransform`, as everything under a canvas has.
    static Ref<SceneObject> CreateRect(std::string name, Ref<Transform> parent = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    /// Throws `ArgumentError` outside 0 to 31.
    void SetLayer(int layer);
    std::string ToString() const override { return name_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Takes effect while the object is a root.
    void KeepAcrossScenes() { keptAcrossScenes_ = true; }
    bool IsKeptAcrossScenes() const { return keptAcrossScenes_; }
    /// True from the first callback of its destruction on.
    bool IsBeingDestroyed() const { return doomed_; }

    Transform& GetTransform() const { return *transform_; }
    /// Empty when the object has a plain transform.
    Ref<RectTransform> GetRectTransform() const { return rectTransform_; }

    /// On an active object `OnCreate` and `OnEnable` run inside this call.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        auto component = std::make_unique<T>();
        const Ref<T> added(component.get());
        AddComponent(std::move(component));
        return added;
    }
    Ref<Component> AddComponent(const TypeInfo& type) { return AddComponent(type.Create<Component>()); }
    /// Adds a component whose fields the caller has set already.
    Ref<Component> AddComponent(std::unique_ptr<Component> component);

    /// The transform comes first. For a walk that adds and destroys nothing.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// `T` is a component class or an interface. Searches go in the order components were added, this object first.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (const auto found = Ref<T>::Cast(component.get())) return found;
        }
        return {};
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    /// Objects above this one count only while they are active in the hierarchy, unless `includeInactive`.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* at = this; at != nullptr; at = at->ParentObject()) {
            if (!includeInactive && at != this && !at->activeInHierarchy_) continue;
            if (const auto found = at->GetComponent<T>()) return found;
        }
        return {};
    }

    /// Depth first. A child that is switched off is skipped with all below it, unless `includeInactive`.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> found;
        Walk(includeInactive, [&](SceneObject& object) { return !(found = object.GetComponent<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Walk(includeInactive, [&](SceneObject& object) { return object.AppendComponents(found), true; });
        return found;
    }

    /// Visits this object and those below it, depth first, for as long as `visit` returns true. `visit` must leave the
    /// hierarchy as it is.
    template <class Visitor>
    bool Walk(bool includeInactive, Visitor&& visit) const {
        if (!visit(transform_->Owner())) return false;
        for (const Transform* child : transform_->Children()) {
            const SceneObject& object = child->Owner();
            if ((includeInactive || object.activeSelf_) && !object.Walk(includeInactive, visit)) return false;
        }
        return true;
    }

private:
    friend class Component;
    friend class Transform;
    friend class RectTransform;
    friend class ObjectBuilder;
    friend class Destruction;
    friend std::vector<Ref<SceneObject>> RootObjects();

    SceneObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

    static Ref<SceneObject> CreateActive(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    static const std::vector<Transform*>& Roots() { return Transform::Roots(); }

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (const auto match = Ref<T>::Cast(component.get())) found.push_back(match);
        }
    }

    SceneObject* ParentObject() const { return transform_->parent_ ? &transform_->parent_->Owner() : nullptr; }
    /// A snapshot that callbacks can't upset. Its pointers are good until the frame ends.
    std::vector<Component*> ComponentsAtAndBelow() const;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivation();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    void Notify(void (Component::*callback)());
    void NotifyAllBelow(void (Component::*callback)());
    /// Ends the object and what is below it, and hands their memory to `remains`.
    void Dismantle(std::vector<std::unique_ptr<Object>>& remains);
    void Remove(Component& component, std::vector<std::unique_ptr<Object>>& remains);

    std::string name_;
    std::string tag_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_;
    RectTransform* rectTransform_;
    std::shared_ptr<const Object> origin_;  ///< The template of a copy, kept for the templates that it refers to.
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false;  ///< The root of a template, or of a copy that is not whole yet: never active.
    bool keptAcrossScenes_ = false;
    bool doomed_ = false;
};

/// The roots of the scene, in order. Templates are not among them.
std::vector<Ref<SceneObject>> RootObjects();

/// Destroys a scene object or a component at the end of the frame. Nothing happens for an empty reference, a transform
/// (it goes with its object) or an asset (it goes with its last user).
void Destroy(Ref<Object> object);
/// The same at once: callbacks run, and references become false, inside this call.
void DestroyImmediate(Ref<Object> object);

namespace Detail {
/// For the frame loop: carries out the deferred destructions, then frees what was destroyed.
void FinishDestruction();
}  // namespace Detail

template <class T>
Ref<T> Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace Engine
