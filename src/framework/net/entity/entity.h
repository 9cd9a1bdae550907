#pragma once

#include <vector>

#include "framework/net/entity/component_factory.h"

namespace NetMessage {

/// A component that holds at most one component of each class.
class Entity : public Component {
public:
    /// Makes and builds the component, from the pool if this entity came from there. Throws when one is held already.
    template <class T, class... Args>
    std::shared_ptr<T> AddComponent(Args... args) {
        RefuseSecond(typeid(T));
        auto component = ComponentFactory::CreateWithOwner<T, Args...>(this, std::move(args)..., IsFromPool());
        componentDict_.emplace_back(&typeid(T), component);
        return component;
    }

    /// Null when none of exactly that class was added.
    Component* GetComponent(const std::type_info& type) const;
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(GetComponent(typeid(T)));
    }

private:
    void RefuseSecond(const std::type_info& type) const;

    std::vector<std::pair<const std::type_info*, std::shared_ptr<Component>>> componentDict_;
};

}  // namespace NetMessage
