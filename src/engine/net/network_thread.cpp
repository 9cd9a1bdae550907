#include "engine/net/network_thread.h"

#include <cstdlib>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <openssl/ssl.h>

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

}  // namespace

boost::asio::io_context& NetworkContext() { return Immortal<NetworkThread>().context; }

}  // namespace Engine::Detail
