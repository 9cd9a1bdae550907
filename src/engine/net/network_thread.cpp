#include "engine/net/network_thread.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <openssl/ssl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/base/application.h"
#include "engine/base/console.h"
#include "engine/base/immortal.h"

namespace Engine::Detail {
namespace {

class NetworkThread {
public:
    NetworkThread() {
        // Exit handlers run newest first, and the thread has to stop before the TLS library tears itself down.
        OPENSSL_init_ssl(0, nullptr);
        std::atexit(Stop);
        Application::Quitting().Subscribe(Stop);
        thread_ = std::thread([this] {
            AskForShortSlices();
            const auto work = boost::asio::make_work_guard(context);
            while (!context.stopped()) Guarded([this] { context.run(); });
        });
    }

    boost::asio::io_context context;

private:
    static void Stop() {
        auto& self = Immortal<NetworkThread>();
        self.context.stop();
        if (self.thread_.joinable()) self.thread_.join();
    }

    std::thread thread_;
};

/// The system's scheduling attributes of a thread, as its calls take them.
struct SchedulingAttributes {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime;  ///< The slice of a normal thread, in nanoseconds.
    std::uint64_t deadline;
    std::uint64_t period;
    std::uint32_t utilizationMin;
    std::uint32_t utilizationMax;
};

/// The shortest slice that the system grants.
constexpr std::uint64_t kShortSlice = 100'000;

std::optional<SchedulingAttributes> CurrentAttributes() {
    SchedulingAttributes attributes{};
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0) return std::nullopt;
    return attributes;
}

}  // namespace

bool AskForShortSlices() {
    auto attributes = CurrentAttributes();
    if (!attributes) return false;
    attributes->size = sizeof *attributes;
    attributes->runtime = kShortSlice;  // Policy, priority and the rest stay as they are.
    return syscall(SYS_sched_setattr, 0, &*attributes, 0) == 0 && CurrentSlice() == kShortSlice;
}

std::uint64_t CurrentSlice() {
    const auto attributes = CurrentAttributes();
    return attributes ? attributes->runtime : 0;
}

boost::asio::io_context& NetworkContext() { return Immortal<NetworkThread>().context; }

}  // namespace Engine::Detail
