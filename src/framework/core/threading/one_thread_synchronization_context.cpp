#include "framework/core/threading/one_thread_synchronization_context.h"

#include <memory>
#include <utility>

#include "engine/async/main_loop.h"

namespace Utils {

OneThreadSynchronizationContext& OneThreadSynchronizationContext::Instance() {
    static OneThreadSynchronizationContext instance;
    return instance;
}

void OneThreadSynchronizationContext::Post(std::function<void()> callback) {
    if (Engine::MainLoop::IsMainThread()) return callback();
    auto* node = new Node{std::move(callback), newestFirst_.load()};
    while (!newestFirst_.compare_exchange_weak(node->next, node)) {
    }
}

void OneThreadSynchronizationContext::Post(std::function<void(const std::any&)> callback, std::any state) {
    Post([callback = std::move(callback), state = std::move(state)] { callback(state); });
}

void OneThreadSynchronizationContext::Update() {
    while (true) {
        if (oldestFirst_ == nullptr) {
            for (Node* node = newestFirst_.exchange(nullptr); node != nullptr;) {
                Node* older = std::exchange(node->next, oldestFirst_);
                oldestFirst_ = std::exchange(node, older);
            }
            if (oldestFirst_ == nullptr) return;
        }
        const std::unique_ptr<Node> node(std::exchange(oldestFirst_, oldestFirst_->next));
        node->callback();
    }
}

}  // namespace Utils
