#pragma once

#include <deque>
#include <typeinfo>
#include <unordered_map>

#include "engine/net/proto.h"

namespace NetMessage {

/// Message objects for reuse, oldest first. They come back as they were left. Main thread only.
class MessagePool {
public:
    static MessagePool& Instance();

    std::shared_ptr<Engine::ProtoMessage> Fetch(Engine::MessageType type);
    template <class Generated>
    std::shared_ptr<Generated> Fetch() {
        return std::static_pointer_cast<Generated>(Fetch(Engine::MessageTypeOf<Generated>()));
    }

    void Recycle(std::shared_ptr<Engine::ProtoMessage> message);

private:
    /// By the address of the type record: a protocol module that is loaded anew brings other classes of the same names.
    std::unordered_map<const std::type_info*, std::deque<std::shared_ptr<Engine::ProtoMessage>>> queues_;
};

}  // namespace NetMessage
