/*
 * Assembles a tree under a dormant root, so that none of it is active before it is handed over.
 * Objects and components are added one by one or by `Copy`, and then `Wake`, `WakeChildren` or
 * `GiveTo` passes the tree on. `Wake` and `GiveTo` clear `root_`, which leaves the destructor
 * nothing to destroy; `WakeChildren` leaves it the emptied root.
 */
#include "engine/scene/object_builder.h"

namespace Engine {
namespace {

const TypeInfo& TypeOf(const Component& component) { return Types::Of(typeid(component)); }

}  // namespace

SceneObject& ObjectBuilder::AddObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto* object = new SceneObject(std::move(name), std::move(transform), parent);  // Owned by the hierarchy.
    // Every call after the first needs a parent, as one without replaces `root_`.
    if (parent == nullptr) {
        object->dormant_ = true;
        root_ = object;
    }
    return *object;
}

Component& ObjectBuilder::AddComponent(SceneObject& object, const TypeInfo& type) { return *object.AddComponent(type); }

void ObjectBuilder::CopyObjects(SceneObject& original, Transform* parent) {
    SceneObject& copy = AddObject(original.name_, TypeOf(original.GetTransform()).Create<Transform>(), parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.origin_ = original.origin_;
    copies_[&original] = &copy;
    for (const auto& component : original.components_) {
        // The copy was made with its transform, and `SceneObject::AddComponent` refuses a second.
        const bool isTransform = component.get() == original.transform_;
        copies_[component.get()] = isTransform ? copy.transform_ : &AddComponent(copy, TypeOf(*component));
    }
    for (Transform* child : original.transform_->Children()) CopyObjects(child->Owner(), copy.transform_);
}

void ObjectBuilder::Copy(SceneObject& original, std::shared_ptr<const Object> origin) {
    CopyObjects(original, nullptr);
    if (origin) root_->origin_ = std::move(origin);
    const Engine::CopyOf copyOf = [this](Object* object) { return CopyOf(object); };
    // Fields come after the whole tree exists, since a reference may point to an object further on
    // in it.
    for (Component* component : original.ComponentsAtAndBelow()) {
        TypeOf(*component).CopyFields(*CopyOf(component), *component, copyOf);
    }
}

Object* ObjectBuilder::CopyOf(Object* original) const {
    const auto found = copies_.find(original);
    return found != copies_.end() ? found->second : nullptr;
}

void ObjectBuilder::PlaceTransforms() {
    root_->Walk(true, [](SceneObject& object) { return object.transform_->NotifyFieldsChanged(), true; });
}

Ref<SceneObject> ObjectBuilder::Wake(Transform* parent) {
    SceneObject& root = *root_;
    PlaceTransforms();
    root.transform_->SetParent(parent, false);
    // Cleared before the tree wakes: from here on the scene owns it, and the builder must not
    // destroy it.
    root_ = {};
    root.dormant_ = false;
    root.RefreshActivation();
    return root;
}

void ObjectBuilder::WakeChildren() {
    PlaceTransforms();
    // All are in place and flagged active before the first callback, so that they can find each other.
    std::vector<Component*> affected;
    // A copy, because `SetParent` takes each child off the list.
    for (Transform* child : std::vector(root_->transform_->Children())) {
        // Without the dormant root above it the child would count as active, so it carries the
        // flag itself during the move.
        child->Owner().dormant_ = true;
        child->SetParent({}, false);
        child->Owner().dormant_ = false;
        child->Owner().origin_ = root_->origin_;
        child->Owner().UpdateActiveFlags(affected);
    }
    for (Component* component : affected) component->Refresh();
}

void ObjectBuilder::GiveTo(Template& owner, std::vector<std::shared_ptr<Template>> referred) {
    PlaceTransforms();
    owner.root_ = std::exchange(root_, {});
    owner.referred_ = std::move(referred);
}

}  // namespace Engine
