#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/net/websocket/web_socket_types.h"
#include "engine/net/websocket/web_socket_url.h"

namespace Engine::Detail {

/// Fragments whose bytes lie end to end, so that a frame's traffic changes threads in one swap.
struct FragmentBatch {
    Bytes data;
    std::vector<WebSocketFragment> fragments;

    void Add(ByteView bytes, WebSocketMessageType type, bool endOfMessage) {
        data.insert(data.end(), bytes.begin(), bytes.end());
        fragments.push_back({bytes.size(), type, endOfMessage});
    }
    void Clear() {
        data.clear();
        fragments.clear();
    }
    std::size_t Weight() const { return data.size() + fragments.size() * sizeof(WebSocketFragment); }
};

/// One WebSocket connection, run on the network thread. One other thread calls it.
class WebSocketTransport {
public:
    struct Ending {
        int status = WebSocketStatus::kAbnormal;
        std::string reason;  ///< The peer's, or what went wrong.
    };

    struct News {
        bool opened = false;
        bool congested = false;    ///< So much waits to be sent that the sender should hold back.
        bool moreWaiting = false;  ///< Received fragments were left behind.
        std::optional<Ending> ending;
    };

    /// Starts connecting. `wake` is called on the network thread when there is news, once for each `Collect`.
    static std::shared_ptr<WebSocketTransport> Open(WebSocketUrl url, std::function<void()> wake);
    virtual ~WebSocketTransport() = default;

    /// Moves what has been received into `received`, provided that it is empty. Reading pauses while too much waits.
    virtual News Collect(FragmentBatch& received) = 0;
    /// Queues a binary message, and returns whether the connection is congested now.
    virtual bool Send(ByteView message) = 0;
    /// Both of these first send what is queued, and give up on a peer that takes too long.
    virtual void Close(int status, std::string reason) = 0;
    virtual void Abort() = 0;
};

}  // namespace Engine::Detail
