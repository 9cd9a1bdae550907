#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/async/main_loop.h"
#include "engine/base/errors.h"
#include "framework/core/logs/log.h"

namespace Framework::utils {

/// An unbounded pool whose generator gives a `Made`: a `T`, or a task of one. Any thread, but for `Preload`; the pool
/// owns its objects until they are handed out, and a running preload shares them.
///
/// A task-making generator is called on the main thread, where tasks live. `Get` on another thread, when the pool is
/// empty, has the main loop make the object and blocks until it is made, or the generator fails or abandons its task,
/// so its task is done when it returns: the main loop must be running, and the main thread must not be waiting for
/// that thread.
template <class T, class Made>
class BasicObjectPool {
public:
    BasicObjectPool(std::function<Made()> objectGenerator, std::function<void(T)> objectDestroy) {
        if (!objectGenerator) throw Engine::MissingArgumentError("objectGenerator");
        if (!objectDestroy) throw Engine::MissingArgumentError("objectDestroy");
        bag_->objectGenerator = std::move(objectGenerator);
        bag_->objectDestroy = std::move(objectDestroy);
    }

    /// A pooled object, or else a new one.
    Made Get() {
        if constexpr (kGeneratorWaits) {
            return Engine::MainLoop::IsMainThread() ? GetAsync(bag_) : GetElsewhere(bag_);
        } else {
            std::optional<T> pooled = bag_->Take();
            return pooled ? std::move(*pooled) : bag_->objectGenerator();
        }
    }

    void Return(T item) { bag_->Put(std::move(item)); }
    /// The number of pooled objects.
    int Count() const { return bag_->Count(); }

    void Cleanup() {
        while (std::optional<T> item = bag_->Take()) bag_->objectDestroy(std::move(*item));
    }

    /// Walks a snapshot; the objects stay pooled.
    void ForEach(const std::function<void(const T&)>& handler) const {
        for (const T& item : bag_->Snapshot()) handler(item);
    }

    /// Fills the pool in the background, making at most `threshold` objects a frame. It may outlive the pool.
    /// Throws `ArgumentError` for a threshold below 1. Main thread only.
    void Preload(int preloadCount, int threshold) {
        if (threshold < 1) throw Engine::ArgumentError("The threshold must be at least 1", "threshold");
        PreloadCore(bag_, preloadCount, threshold).Forget();
    }

private:
    static constexpr bool kGeneratorWaits = !std::is_same_v<T, Made>;

    struct Bag {
        std::mutex mutex;
        std::vector<T> objects;
        std::function<Made()> objectGenerator;
        std::function<void(T)> objectDestroy;

        std::optional<T> Take() {
            const std::scoped_lock lock(mutex);
            if (objects.empty()) return std::nullopt;
            std::optional<T> item(std::move(objects.back()));
            objects.pop_back();
            return item;
        }
        void Put(T item) {
            const std::scoped_lock lock(mutex);
            objects.push_back(std::move(item));
        }
        int Count() {
            const std::scoped_lock lock(mutex);
            return static_cast<int>(objects.size());
        }
        std::vector<T> Snapshot() {
            const std::scoped_lock lock(mutex);
            return objects;
        }
    };

    static Engine::Task<T> GetAsync(std::shared_ptr<Bag> bag) {
        if (std::optional<T> pooled = bag->Take()) co_return std::move(*pooled);
        co_return co_await bag->objectGenerator();
    }

    static constexpr const char* kAbandoned = "The pool's generator abandoned its task: no object was made";

    /// Where another thread waits for what the main loop makes for it: an object, the generator's failure, or neither
    /// when the generator's task was abandoned. Both threads go through its mutex.
    struct Handoff {
        std::mutex mutex;
        std::condition_variable ended;
        std::optional<T> made;
        std::exception_ptr failure;
        bool done = false;

        /// The first end counts.
        void End(std::optional<T> item, std::exception_ptr error) {
            {
                const std::scoped_lock lock(mutex);
                if (done) return;
                made = std::move(item);
                failure = std::move(error);
                done = true;
            }
            ended.notify_one();
        }

        /// The failure is taken out, so that this thread alone holds it; an abandonment's is made here.
        T Wait() {
            std::exception_ptr error;
            {
                std::unique_lock lock(mutex);
                ended.wait(lock, [this] { return done; });
                if (made) return std::move(*made);
                error = std::move(failure);
            }
            if (!error) throw Engine::InvalidOperationError(kAbandoned);
            std::rethrow_exception(std::move(error));
        }
    };

    /// The main loop's side of a hand-off. Dropped before it has ended it, as when the generator's task is abandoned,
    /// it ends the wait with no object.
    struct Delivery {
        std::shared_ptr<Handoff> handoff;

        ~Delivery() { handoff->End(std::nullopt, nullptr); }
    };

    /// The task is made and ended on the calling thread, so only that thread ever touches it. The maker alone holds
    /// the delivery, so that its end always reaches the wait.
    static Engine::Task<T> GetElsewhere(std::shared_ptr<Bag> bag) {
        if (std::optional<T> pooled = bag->Take()) co_return std::move(*pooled);
        auto handoff = std::make_shared<Handoff>();
        Engine::MainLoop::Post([bag, delivery = std::make_shared<Delivery>(handoff)]() mutable {
            MakeFor(std::move(bag), std::move(delivery)).Forget();
        });
        co_return handoff->Wait();
    }

    /// A failure goes over to the waiting thread once this thread holds nothing of it, so that the waiter frees it.
    /// Whichever thread lets go of an exception last frees it, by a count that the standard library keeps out of the
    /// thread sanitizer's sight, so a free here would look like a race with the waiter's reads. A failed task holds its
    /// failure until the waiters that it resumes have gone on: hence the wait for the next frame.
    static Engine::Task<> MakeFor(std::shared_ptr<Bag> bag, std::shared_ptr<Delivery> delivery) {
        std::exception_ptr failure;
        try {
            delivery->handoff->End(co_await bag->objectGenerator(), nullptr);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        co_await Engine::NextFrame();
        delivery->handoff->End(std::nullopt, std::move(failure));
    }

    static Engine::Task<> PreloadCore(std::shared_ptr<Bag> bag, int preloadCount, int threshold) {
        try {
            while (bag->Count() < preloadCount) {
                for (int left = std::min(preloadCount - bag->Count(), threshold); left > 0; --left) {
                    if constexpr (kGeneratorWaits) {
                        bag->Put(co_await bag->objectGenerator());
                    } else {
                        bag->Put(bag->objectGenerator());
                    }
                }
                co_await Engine::NextFrame();
            }
        } catch (const std::exception& error) {
            Log::System().Exception(error);
        }
    }

    std::shared_ptr<Bag> bag_ = std::make_shared<Bag>();
};

template <class T>
using ObjectPool = BasicObjectPool<T, T>;
/// For objects that have to be loaded: its generator and its `Get` are awaitable.
template <class T>
using ObjectPoolAsync = BasicObjectPool<T, Engine::Task<T>>;

}  // namespace Framework::utils
