/*
 * Makes components, either new or from the object pool. The `CreateWithOwner` forms differ only in
 * the number of build arguments and all lead to `Detail::CreateAndBuild`, which creates, sets the
 * owner and builds, in this order.
 */
#pragma once

#include "framework/net/entity/object_pool.h"

namespace NetMessage::ComponentFactory {

inline std::shared_ptr<Component> Create(const ComponentType& type, bool fromPool) {
    return fromPool ? NetworkHelper::ObjectPool().Fetch(type) : type.create();
}

template <class T>
std::shared_ptr<T> Create(bool fromPool) {
    // The cast is unchecked and relies on the component being exactly what `ComponentType::Of<T>`
    // describes.
    return std::static_pointer_cast<T>(Create(ComponentType::Of<T>(), fromPool));
}

namespace Detail {

template <class T, class... Args>
std::shared_ptr<T> CreateAndBuild(Component* owner, bool fromPool, Args... args) {
    auto component = Create<T>(fromPool);
    // Comes before the build, so `OnBuild` can already use the owner and whatever `OnOwnerChanged`
    // derived from it.
    component->SetOwner(owner);
    component->Build(std::move(args)...);
    return component;
}

}  // namespace Detail

/// Makes a component, gives it its owner and builds it from the arguments.
template <class T>
std::shared_ptr<T> CreateWithOwner(Component* owner, bool fromPool) {
    return Detail::CreateAndBuild<T>(owner, fromPool);
}

// The argument types are deduced and must match the component's `IBuild` exactly, or `Build` does
// nothing. A string literal arrives as `const char*`, which does not reach an
// `IBuild<std::string>`.
template <class T, class A>
std::shared_ptr<T> CreateWithOwner(Component* owner, A a, bool fromPool) {
    return Detail::CreateAndBuild<T>(owner, fromPool, std::move(a));
}

template <class T, class A, class B>
std::shared_ptr<T> CreateWithOwner(Component* owner, A a, B b, bool fromPool) {
    return Detail::CreateAndBuild<T>(owner, fromPool, std::move(a), std::move(b));
}

template <class T, class A, class B, class C>
std::shared_ptr<T> CreateWithOwner(Component* owner, A a, B b, C c, bool fromPool) {
    return Detail::CreateAndBuild<T>(owner, fromPool, std::move(a), std::move(b), std::move(c));
}

}  // namespace NetMessage::ComponentFactory
