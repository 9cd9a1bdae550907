/*
 * Blocking work runs on two worker threads, and its outcome comes back through the main loop.
 * `RunInBackground` opens a ticket, queues the work with it and returns the ticket's task. A
 * worker runs the work and calls `Complete`, which posts a callback that ends the task on the main
 * thread. The workers share only the job queue, under its mutex; the table of open tickets belongs
 * to the main thread.
 */
#include "engine/async/background.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/async/main_loop.h"
#include "engine/base/application.h"
#include "engine/base/immortal.h"

namespace Engine {
namespace {

struct Tickets {
    Tickets() {
        // Dropping the sources abandons their tasks and so destroys the coroutines that wait. The
        // exchange empties the map first, so code that runs during this finds a valid, empty one.
        Application::Quitting().Subscribe([this] { std::exchange(open, {}); });
    }

    std::map<std::uint64_t, CompletionSource<>> open;
    std::uint64_t issued = 0;
};

class Workers {
public:
    Workers() {
        // `Quitting`, which joins the threads, is raised only once, so none may start after it.
        if (!Application::IsPlaying()) return;
        for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Run(); });
        Application::Quitting().Subscribe([this] { Stop(); });
    }

    void Add(std::function<void()> work, ThreadCompletion completion) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back({std::move(work), completion});
        changed_.notify_one();
    }

private:
    static constexpr int kThreads = 2;

    struct Job {
        std::function<void()> work;
        ThreadCompletion completion;
    };

    std::optional<Job> Take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Stopping wins over queued jobs: with three still queued at quit, none of them is
        // started.
        if (stopping_) return std::nullopt;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    void Run() {
        while (auto job = Take()) {
            std::exception_ptr failure;
            try {
                // The work moves into a temporary that dies with this statement, so its captures
                // are gone before `Complete` is called.
                std::exchange(job->work, nullptr)();
            } catch (...) {
                failure = std::current_exception();
            }
            job->completion.Complete(std::move(failure));
        }
    }

    void Stop() {
        {
            // Without the lock, a worker could test the condition, miss the change and then sleep
            // through the notification, and `join` would hang.
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

ThreadCompletion::ThreadCompletion() : id_(++Immortal<Tickets>().issued) { Immortal<Tickets>().open.try_emplace(id_); }

// `at` throws once the ticket is closed, so the task must be fetched before that.
Task<> ThreadCompletion::GetTask() const { return Immortal<Tickets>().open.at(id_).GetTask(); }

void ThreadCompletion::Complete(std::exception_ptr failure) const {
    MainLoop::Post([id = id_, failure = std::move(failure)] {
        // The ticket leaves the map before its waiters run. A second completion, or one after
        // quitting, finds none and is ignored.
        const auto ticket = Immortal<Tickets>().open.extract(id);
        if (ticket.empty()) return;
        failure ? ticket.mapped().SetFailure(failure) : ticket.mapped().SetResult();
    });
}

Task<> RunInBackground(std::function<void()> work) {
    const ThreadCompletion completion;
    // The worker may finish before the next line, but only a callback on this thread closes the
    // ticket, so `GetTask` still finds it.
    Immortal<Workers>().Add(std::move(work), completion);
    return completion.GetTask();
}

}  // namespace Engine
