/*
 * Keeps recycled components for reuse, in one queue for each class. A recycled component is owned
 * by its queue until it is fetched, and a fetched one is marked as pooled whether it was reused or
 * newly made. Clearing the pool ends the queues and, through them, what they hold.
 */
#include "framework/net/entity/object_pool.h"

#include "engine/base/errors.h"
#include "engine/base/immortal.h"

namespace NetMessage {
namespace {

struct SharedPool {
    SharedPool() { pool->Name = "Network"; }

    std::shared_ptr<ObjectPool> pool = std::make_shared<ObjectPool>();
};

// Takes the pool mark off first, so that `Dispose` runs on a component that no longer counts as
// pooled.
void Discard(Component& component) {
    component.SetIsFromPool(false);
    component.Dispose();
}

}  // namespace

void ComponentQueue::Enqueue(std::shared_ptr<Component> component) {
    if (!component) throw Engine::MissingArgumentError("component");
    component->SetOwner(this);
    queue_.push_back(std::move(component));
}

std::shared_ptr<Component> ComponentQueue::Dequeue() {
    // `Peek` throws on an empty queue, so the pop below always has an element to remove.
    auto oldest = Peek();
    queue_.pop_front();
    return oldest;
}

std::shared_ptr<Component> ComponentQueue::Peek() const {
    if (queue_.empty()) throw Engine::InvalidOperationError("No " + TypeName + " is queued");
    return queue_.front();
}

void ComponentQueue::Dispose() {
    if (IsDisposed()) return;
    Component::Dispose();
    while (!queue_.empty()) Discard(*Dequeue());
}

std::shared_ptr<Component> ObjectPool::Fetch(const ComponentType& type) {
    const auto found = queues_.find(type.info);
    // A queue stays in the map after its last component is fetched, hence the test of its count as
    // well.
    auto component = found != queues_.end() && found->second->Count() != 0 ? found->second->Dequeue() : type.create();
    component->SetIsFromPool(true);
    return component;
}

void ObjectPool::Recycle(std::shared_ptr<Component> component) {
    if (!component) throw Engine::MissingArgumentError("component");
    // `typeid` of a reference gives the object's own class, not `Component`.
    const Component& recycled = *component;
    auto& queue = queues_[typeid(recycled)];
    if (!queue) {
        queue = std::make_shared<ComponentQueue>(Engine::TypeName(typeid(recycled)));
        queue->SetOwner(this);
    }
    queue->Enqueue(std::move(component));
}

void ObjectPool::Clear() {
    // The map is emptied before anything is disposed, so a component recycled meanwhile goes into
    // a new queue and leaves this walk undisturbed.
    for (const auto& [type, queue] : std::exchange(queues_, {})) Discard(*queue);
}

ObjectPool& NetworkHelper::ObjectPool() { return *Engine::Immortal<SharedPool>().pool; }

}  // namespace NetMessage
