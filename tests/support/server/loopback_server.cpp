#include "support/server/loopback_server.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <httplib.h>

/// The server library is built without the thread sanitizer, which therefore misses the guards of the library's static
/// tables and reports their first use by a second thread. No thread of the client runs inside that library.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so"; }

namespace Testing {
namespace {

/// Streams the file, so that a large one costs no memory.
void SendFile(const std::string& path, const httplib::Request& request, httplib::Response& response) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    if (missing) {
        response.status = 404;
    } else if (!request.ranges.empty() && request.ranges.front().first >= static_cast<ssize_t>(size)) {
        response.status = 416;
    } else if (size != 0) {
        const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
        const auto piece = std::make_shared<std::string>(256 * 1024, '\0');
        response.set_content_provider(size, "application/octet-stream", [=](size_t from, size_t left, auto& sink) {
            file->seekg(from).read(piece->data(), std::min(left, piece->size()));
            return *file && sink.write(piece->data(), file->gcount());
        });
    }
}

}  // namespace

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::size_t mark = request.target.find('?');
        const ServedRequest served{request.method, request.path,
                                   mark == std::string::npos ? "" : request.target.substr(mark + 1),
                                   request.get_header_value("Range"), request.remote_port};
        std::unique_lock lock(mutex);
        requests.push_back(served);
        const Handler handler = handlers[request.path];
        const std::string file = folder.empty() ? "" : folder + request.path;
        lock.unlock();

        if (!handler) return SendFile(file, request, response);
        const_cast<httplib::Request&>(request).ranges.clear();  // Or the library would cut the reply to the range.
        Send(handler(served), response);
    }

    void Send(const Reply& reply, httplib::Response& response) {
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.cutAfter >= reply.body.size()) return response.set_content(reply.body, "text/plain");
        response.set_content_provider(reply.body.size(), "text/plain", [this, reply](size_t, size_t, auto& sink) {
            sink.write(reply.body.data(), reply.cutAfter);
            std::unique_lock lock(mutex);
            ended.wait(lock, [&] { return ending || !reply.stall; });
            return false;
        });
    }

    httplib::Server server;
    int listener = -1;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    std::string folder;
    std::map<std::string, Handler> handlers;
    std::vector<ServedRequest> requests;
};

namespace {

/// A client that keeps its connection open would hold a server thread, and so the end of the test, for seconds.
void HangUpOn(int port) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int descriptor = std::stoi(entry.path().filename());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port) {
            shutdown(descriptor, SHUT_RDWR);
        }
    }
}

}  // namespace

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    server.set_keep_alive_max_count(1000);
    server.set_tcp_nodelay(true);
    // This also replaces the default options, which let two servers share a port.
    server.set_socket_options([this](int socket) { state_->listener = socket; });
    server.Get(".*", [this](const auto& request, auto& response) { state_->Answer(request, response); });
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("There is no free loopback port");
    listen(state_->listener, SOMAXCONN);  // The library's backlog of 5 makes a burst of clients wait a second.
    state_->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state_->mutex);
        state_->ending = true;
    }
    state_->ended.notify_all();
    state_->server.stop();
    HangUpOn(state_->port);
    state_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

void LoopbackServer::ServeFolder(const std::string& folder) {
    const std::scoped_lock lock(state_->mutex);
    state_->folder = folder;
}

void LoopbackServer::On(const std::string& path, Handler handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void LoopbackServer::On(const std::string& path, Reply reply) {
    On(path, [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void LoopbackServer::Forget(const std::string& path) { On(path, Handler()); }

std::vector<ServedRequest> LoopbackServer::Requests(const std::string& pathEnd) const {
    const std::scoped_lock lock(state_->mutex);
    auto requests = state_->requests;
    std::erase_if(requests, [&](const ServedRequest& request) { return !request.path.ends_with(pathEnd); });
    return requests;
}

}  // namespace Testing
