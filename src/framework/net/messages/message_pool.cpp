/*
 * Reuses message objects through one queue per class, and makes a new object when the queue of the
 * wanted class is empty.
 */
#include "framework/net/messages/message_pool.h"

#include "engine/base/errors.h"
#include "engine/base/immortal.h"

using namespace Engine;

namespace NetMessage {

MessagePool& MessagePool::Instance() { return Immortal<MessagePool>(); }

std::shared_ptr<ProtoMessage> MessagePool::Fetch(MessageType type) {
    if (type == nullptr) throw MissingArgumentError("type");
    auto& queue = queues_[&typeid(*type)];
    if (queue.empty()) return Proto::New(type);
    auto oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

void MessagePool::Recycle(std::shared_ptr<ProtoMessage> message) {
    if (!message) throw MissingArgumentError("message");
    // The object's own class is the key, matching the one that `Fetch` reads from `*type`.
    const ProtoMessage& recycled = *message;
    queues_[&typeid(recycled)].push_back(std::move(message));
}

}  // namespace NetMessage
