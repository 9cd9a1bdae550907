/*
 * Gives components their instance ids and ties them to an owner through a weak reference.
 */
#include "framework/net/entity/component.h"

#include "framework/net/entity/entity.h"
#include "framework/net/entity/id_generater.h"

namespace NetMessage {

Component::Component() : instanceId_(IdGenerater::GenerateInstanceId()) {}

void Component::SetIsFromPool(bool isFromPool) {
    isFromPool_ = isFromPool;
    // Only a disposed component gets a new id; a fresh one keeps its own.
    if (isFromPool && IsDisposed()) instanceId_ = IdGenerater::GenerateInstanceId();
}

void Component::SetOwner(Component* owner) {
    ownerLife_ = owner != nullptr ? owner->shared_from_this() : nullptr;
    owner_ = owner;
    // `GetOwner` reads both fields set above, so it has to follow them.
    entity_ = GetOwner<class Entity>();
    OnOwnerChanged();
}

}  // namespace NetMessage
