#pragma once

#include <any>
#include <atomic>
#include <functional>

namespace Utils {

/// Carries callbacks from any thread to the main thread. Nothing runs the waiting ones but `Update`, which
/// `NetEntity::Update` calls.
class OneThreadSynchronizationContext {
public:
    static OneThreadSynchronizationContext& Instance();

    /// On the main thread the callback runs at once; on any other it waits in the queue.
    void Post(std::function<void()> callback);
    void Post(std::function<void(const std::any&)> callback, std::any state);

    /// Runs the waiting callbacks in order until there are none. A failure reaches the caller, and the callbacks
    /// behind it go on waiting. Main thread only.
    void Update();

private:
    struct Node {
        std::function<void()> callback;
        Node* next;
    };

    OneThreadSynchronizationContext() = default;

    std::atomic<Node*> newestFirst_ = nullptr;  ///< Any thread pushes here, without a lock.
    Node* oldestFirst_ = nullptr;               ///< Taken over by the main thread.
};

}  // namespace Utils
