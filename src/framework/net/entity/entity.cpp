#include "framework/net/entity/entity.h"

#include "engine/base/errors.h"

namespace NetMessage {

Component* Entity::GetComponent(const std::type_info& type) const {
    // Telling two different classes apart compares their names, so the addresses get the first try.
    for (const auto& [held, component] : componentDict_) {
        if (held == &type) return component.get();
    }
    for (const auto& [held, component] : componentDict_) {
        if (*held == type) return component.get();
    }
    return nullptr;
}

void Entity::RefuseSecond(const std::type_info& type) const {
    if (GetComponent(type) == nullptr) return;
    throw Engine::InvalidOperationError("AddComponent, component already exist, component: " + Engine::TypeName(type));
}

}  // namespace NetMessage
