#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/async/task.h"
#include "engine/base/event.h"

namespace Engine {

/// Shares the frame's time and the network among the loads of all packages. A higher priority goes first, and of two
/// equal ones the earlier. Main thread only.
class LoadScheduler {
public:
    static constexpr int kMaxFetches = 8;

    static LoadScheduler& Instance();
    LoadScheduler();

    void SetTimeSlice(int milliseconds) { sliceMilliseconds_ = milliseconds; }

    /// Ends inside a frame's time slice, which what the waiter then does uses up. Each frame gives at least one turn.
    Task<> Turn(std::uint32_t priority);
    /// Raised after the last turn of a frame that had any.
    Event<> sliceEnded;

    /// Ends when fewer than `kMaxFetches` bundles are being fetched or checked. `EndFetch` must follow.
    Task<> BeginFetch(std::uint32_t priority);
    void EndFetch();

private:
    using Queue = std::multimap<std::uint32_t, CompletionSource<>, std::greater<>>;

    void RunSlice();
    void StartFetches();

    Queue turns_;
    Queue fetches_;
    int fetching_ = 0;
    bool startingFetches_ = false;
    int sliceMilliseconds_ = 30;
};

}  // namespace Engine
