#include "engine/content/store/scheduler.h"

#include <chrono>

#include "engine/base/application.h"
#include "engine/base/immortal.h"
#include "engine/scene/frame.h"

namespace Engine {

LoadScheduler& LoadScheduler::Instance() { return Immortal<LoadScheduler>(); }

LoadScheduler::LoadScheduler() {
    Frame::AddSystem(Frame::Phase::Operations, [this] { RunSlice(); });
    Application::Quitting().Subscribe([this] {
        std::exchange(fetches_, {});
        std::exchange(turns_, {});
    });
}

Task<> LoadScheduler::Turn(std::uint32_t priority) {
    return turns_.emplace(priority, CompletionSource<>())->second.GetTask();
}

void LoadScheduler::RunSlice() {
    if (turns_.empty()) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(sliceMilliseconds_);
    // Turns that are asked for meanwhile wait for the next frame: a caller that retries at once must not spin.
    Queue due = std::exchange(turns_, {});
    do {
        due.extract(due.begin()).mapped().SetResult();
    } while (!due.empty() && std::chrono::steady_clock::now() < end);
    due.merge(turns_);
    turns_ = std::move(due);
    sliceEnded.Raise();
}

Task<> LoadScheduler::BeginFetch(std::uint32_t priority) {
    Task<> admitted = fetches_.emplace(priority, CompletionSource<>())->second.GetTask();
    StartFetches();
    return admitted;
}

void LoadScheduler::EndFetch() {
    --fetching_;
    StartFetches();
}

void LoadScheduler::StartFetches() {
    // A fetch that fails at once ends inside this loop; recursing for each could overflow the stack.
    if (std::exchange(startingFetches_, true)) return;
    while (fetching_ < kMaxFetches && !fetches_.empty()) {
        ++fetching_;
        fetches_.extract(fetches_.begin()).mapped().SetResult();
    }
    startingFetches_ = false;
}

}  // namespace Engine
