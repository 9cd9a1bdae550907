/*
 * Creates scene objects, switches them on and off, tells their components of changes and takes
 * them down. A change of activity first settles the flags of the subtree in `UpdateActiveFlags`
 * and only then lets the components concerned `Refresh`. Destruction ends the components with
 * their callbacks, then takes the object out of the hierarchy and makes references false, and
 * leaves the memory in `remains` until `FinishDestruction`. Callbacks may change the tree
 * meanwhile, so the loops that run them work on copies or check again after a call.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/immortal.h"

namespace Engine {

// Activates nothing: `CreateActive` does that at once, and `ObjectBuilder` when it wakes its tree.
SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent)
    : name_(std::move(name)), transform_(transform.get()), rectTransform_(dynamic_cast<RectTransform*>(transform_)) {
    // A transform has no callbacks, so it stays off the frame's lists.
    transform_->started_ = true;
    transform_->droppedSteps_ = 0xFF;
    Attach(std::move(transform));
    transform_->Link(parent);
    transform_->FollowParent();
}

Ref<SceneObject> SceneObject::CreateActive(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto* object = new SceneObject(std::move(name), std::move(transform), parent);  // Owned by the hierarchy.
    object->RefreshActivation();
    if (parent != nullptr) parent->Owner().Notify(&Component::OnChildrenChanged);
    return object;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    return CreateActive(std::move(name), std::make_unique<Transform>(), parent.Get());
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Ref<Transform> parent) {
    return CreateActive(std::move(name), std::make_unique<RectTransform>(), parent.Get());
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw ArgumentError("A layer is a number from 0 to 31", "layer");
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivation();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
    const SceneObject* parent = ParentObject();
    const bool active = activeSelf_ && !dormant_ && !doomed_ && (parent == nullptr || parent->activeInHierarchy_);
    // An unchanged flag ends the descent, as the flags below depend on it and need no update.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    Transform::NoteHierarchyChange();
    for (const auto& component : components_) affected.push_back(component.get());
    for (Transform* child : transform_->children_) child->Owner().UpdateActiveFlags(affected);
}

void SceneObject::RefreshActivation() {
    // Every flag is right before the first callback runs, and each component looks at the state as it is in its turn.
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
}

Ref<Component> SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) throw MissingArgumentError("component");
    if (!IsAlive()) throw MissingReferenceError(Format("'{0}' has been destroyed", name_));
    // A transform is refused because `transform_` and `rectTransform_` point to the one from the
    // constructor.
    if (dynamic_cast<Transform*>(component.get()) != nullptr) {
        throw InvalidOperationError(Format("'{0}' keeps the transform that it was made with", name_));
    }
    Component& added = *component;
    Attach(std::move(component));
    added.Refresh();
    return added;
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : components_) {
        if (component->IsAlive() && type.isInstance(*component)) return component.get();
    }
    return {};
}

std::vector<Component*> SceneObject::ComponentsAtAndBelow() const {
    std::vector<Component*> components;
    Walk(true, [&](SceneObject& object) {
        for (const auto& component : object.components_) components.push_back(component.get());
        return true;
    });
    return components;
}

// The index moves on only if the component is still in its place. Of A, B and C, when B removes
// itself at index 1, C moves there and is told next. A doomed object stops the loop.
void SceneObject::Notify(void (Component::*callback)()) {
    for (std::size_t i = 0; i < components_.size() && !doomed_;) {
        Component& component = *components_[i];
        if (component.created_ && !component.ended_) component.Call(callback);
        if (i < components_.size() && components_[i].get() == &component) ++i;  // Else the rest have moved up.
    }
}

void SceneObject::NotifyAllBelow(void (Component::*callback)()) {
    for (Component* component : ComponentsAtAndBelow()) {
        // Looked at in its turn, since an earlier callback may have ended it.
        if (component->created_ && !component->ended_) component->Call(callback);
    }
}

void SceneObject::Dismantle(std::vector<std::unique_ptr<Object>>& remains) {
    doomed_ = true;
    while (!transform_->children_.empty()) transform_->children_.back()->Owner().Dismantle(remains);
    for (const auto& component : components_) {
        component->EndLife();  // Silent by now: this is for one that a callback of the destruction added.
        component->Retire();
    }
    // Takes this object off its parent's list, without which the loop over `children_` in the
    // parent's call would not end.
    transform_->Unlink();
    Retire();
    // Ownership passes from the hierarchy to `remains` here; the components go along in
    // `components_`.
    remains.emplace_back(this);
}

void SceneObject::Remove(Component& component, std::vector<std::unique_ptr<Object>>& remains) {
    // A component whose life has ended is skipped, so a second request does nothing.
    if (&component == transform_ || component.ended_) return;
    component.EndLife();
    if (!IsAlive()) return;  // Its callback destroyed the whole object.
    component.Retire();
    // Looked up only now, because the callback may have shifted the places.
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    remains.push_back(std::move(*place));
    components_.erase(place);
}

std::vector<Ref<SceneObject>> RootObjects() {
    std::vector<Ref<SceneObject>> roots;
    for (const Transform* root : SceneObject::Roots()) {
        if (!root->Owner().dormant_) roots.emplace_back(root->Owner());
    }
    return roots;
}

/// What waits to be destroyed, and what is destroyed and waits to be freed.
class Destruction {
public:
    std::vector<Ref<Object>> deferred;
    std::vector<std::unique_ptr<Object>> remains;

    void Destroy(Component& component) { component.Owner().Remove(component, remains); }

    void Destroy(SceneObject& object) {
        if (object.doomed_) return;
        // The assignment also yields true, which keeps the walk going. With all marked, nothing
        // here can become active again, and `RefreshActivation` switches the subtree off.
        object.Walk(true, [](SceneObject& below) { return below.doomed_ = true; });
        object.RefreshActivation();
        // These lives end before `Dismantle` makes references false, so `OnDestroy` can still
        // reach the rest of the subtree.
        for (Component* component : object.ComponentsAtAndBelow()) component->EndLife();
        if (!object.IsAlive()) return;  // A callback destroyed an object above it.
        // Read before `Dismantle`, which unlinks the object.
        SceneObject* parent = object.ParentObject();
        object.Dismantle(remains);
        if (parent != nullptr) parent->Notify(&Component::OnChildrenChanged);
    }
};

void Destroy(Ref<Object> object) {
    if (object) Immortal<Destruction>().deferred.push_back(object);
}

// Callbacks run and references turn false at once, but the memory stays until `FinishDestruction`,
// so a component may call this on itself.
void DestroyImmediate(Ref<Object> object) {
    if (const auto sceneObject = object.As<SceneObject>()) return Immortal<Destruction>().Destroy(*sceneObject);
    if (const auto component = object.As<Component>()) Immortal<Destruction>().Destroy(*component);
}

void Detail::FinishDestruction() {
    auto& destruction = Immortal<Destruction>();
    // Callbacks and destructors may destroy more.
    while (!destruction.deferred.empty() || !destruction.remains.empty()) {
        // The batch is swapped out first, so that callbacks can queue more without upsetting this
        // loop; the outer loop then picks that up.
        for (const Ref<Object>& object : std::exchange(destruction.deferred, {})) DestroyImmediate(object);
        for (auto& object : std::exchange(destruction.remains, {})) object.reset();
    }
}

}  // namespace Engine
