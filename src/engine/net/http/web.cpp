/*
 * Hands the main thread's requests to one network thread and brings the answers back as tasks.
 * `Send` queues a request with a callback, `Run` passes it to the `HttpClient` that this thread
 * polls, and the callback fills a shared response before it completes the task that `Send` awaits.
 * `GetShipped` reads a file in the background instead.
 */
#include "engine/net/http/web.h"

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/async/background.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/immortal.h"
#include "engine/net/http/http_client.h"

namespace Engine {
namespace {

/// Runs every request of the main thread, from the first one until the application quits.
class NetworkThread {
public:
    NetworkThread() {
        if (!Application::IsPlaying()) return;
        client_.emplace();
        thread_ = std::thread([this] { Run(); });
        Application::Quitting().Subscribe([this] { Stop(); });
    }

    void Add(WebRequest request, HttpClient::Done done) {
        // There is no client unless the application was playing at construction, nor after `Stop`;
        // the request is then dropped and its callback never runs.
        if (!client_) return;
        const std::scoped_lock lock(mutex_);
        added_.emplace_back(std::move(request), std::move(done));
        client_->Wake();
    }

private:
    using Requests = std::vector<std::pair<WebRequest, HttpClient::Done>>;

    Requests TakeAdded() {
        const std::scoped_lock lock(mutex_);
        // Empties the queue under the lock, so that requests are started, and callbacks run,
        // without holding it.
        return std::exchange(added_, {});
    }

    void Run() {
        while (!stopping_) {
            for (auto& [request, done] : TakeAdded()) client_->Start(std::move(request), std::move(done));
            client_->Poll();
        }
    }

    void Stop() {
        // The flag must be set before the wake, so that the thread sees it on leaving `Poll`. The
        // client is destroyed only after the join, because the thread uses it until then.
        stopping_ = true;
        client_->Wake();
        thread_.join();
        client_.reset();
        added_.clear();
    }

    std::optional<HttpClient> client_;
    std::mutex mutex_;
    Requests added_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace

Task<WebResponse> Web::Send(WebRequest request) {
    const auto response = std::make_shared<WebResponse>();
    const ThreadCompletion completion;
    Immortal<NetworkThread>().Add(std::move(request), [response, completion](WebResponse result) {
        *response = std::move(result);
        completion.Complete();
    });
    co_await completion.GetTask();
    co_return std::move(*response);
}

Task<WebResponse> Web::Get(std::string url, double timeoutSeconds) {
    return Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds});
}

Task<WebResponse> Web::GetShipped(std::string path) {
    const auto response = std::make_shared<WebResponse>();
    co_await RunInBackground([response, path] {
        try {
            response->data = ReadFile(path);
        } catch (const IoError& error) {
            *response = {.result = WebResult::ConnectionError, .error = error.what()};
        }
    });
    co_return std::move(*response);
}

}  // namespace Engine
