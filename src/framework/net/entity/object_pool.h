#pragma once

#include <deque>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "framework/net/entity/component.h"

namespace NetMessage {

/// The recycled components of one class, oldest first.
class ComponentQueue : public Component {
public:
    explicit ComponentQueue(std::string typeName) : TypeName(std::move(typeName)) {}

    const std::string TypeName;

    /// Becomes the component's owner.
    void Enqueue(std::shared_ptr<Component> component);
    /// Both throw when the queue is empty.
    std::shared_ptr<Component> Dequeue();
    std::shared_ptr<Component> Peek() const;
    std::size_t Count() const { return queue_.size(); }

    /// Disposes what is queued.
    void Dispose() override;

private:
    std::deque<std::shared_ptr<Component>> queue_;
};

class ObjectPool : public Component {
public:
    std::string Name;

    /// The oldest recycled component of the class, or a new one.
    std::shared_ptr<Component> Fetch(const ComponentType& type);
    template <class T>
    std::shared_ptr<T> Fetch() {
        return std::static_pointer_cast<T>(Fetch(ComponentType::Of<T>()));
    }

    void Recycle(std::shared_ptr<Component> component);
    /// Disposes and forgets every recycled component.
    void Clear();

private:
    std::unordered_map<std::type_index, std::shared_ptr<ComponentQueue>> queues_;
};

namespace NetworkHelper {

/// The pool of the process.
NetMessage::ObjectPool& ObjectPool();

}  // namespace NetworkHelper
}  // namespace NetMessage
