#include <atomic>
#include <csignal>
#include <iostream>
#include <limits>
#include <list>
#include <memory>
#include <thread>

#include <httplib.h>

#include "engine/base/digest.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "server/game_server.h"

using namespace Engine;

namespace {

/// Serves each connection on a thread of its own, for as many clients at once as there are. The library's own pool has
/// about as many workers as the machine has cores, and a connection that a client keeps open for its next request holds
/// its worker until the keep-alive time runs out: a few players that started at once held every worker, and the
/// channel-version query of the next one waited in the queue until it timed out. Used by the listening thread alone.
class ThreadForEachConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override {
        std::erase_if(threads_, [](Worker& worker) {
            if (!*worker.done) return false;
            worker.thread.join();
            return true;
        });
        auto done = std::make_shared<std::atomic<bool>>(false);
        threads_.push_back({std::thread([serve = std::move(serve), done] {
                                serve();
                                *done = true;
                            }),
                            done});
    }

    void shutdown() override {
        for (Worker& worker : std::exchange(threads_, {})) worker.thread.join();
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    std::list<Worker> threads_;
};

std::string ChannelVersionReply(const std::string& url) {
    const Json data = Json::Object{{"c_id", "0"},
                                   {"c_son_id", "601"},
                                   {"version", "27"},
                                   {"is_past", "1"},
                                   {"status", "1"},
                                   {"asset_url", url + "/content"},
                                   {"recharge_callback", url + "/recharge"}};
    const Json result = Json::Object{{"code", 0}, {"msg", "ok"}, {"data", data}};
    return Json().Set("cb", "0123456789a" + EncodeBase64(AsBytes(result.Dump()))).Dump();
}

}  // namespace

/// The sample's platform, content and game servers, on free loopback ports. It prints the platform's address, and ends
/// when its standard input does: it can't outlive whoever started it.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    httplib::Server web;
    web.new_task_queue = [] { return new ThreadForEachConnection; };
    if (argc != 2 || !web.set_mount_point("/content", argv[1])) {
        std::cerr << "Usage: kavel-sample-server FOLDER_OF_PACKAGES\n";
        return 2;
    }
    const int port = web.bind_to_any_port("127.0.0.1");
    if (port < 0) {
        std::cerr << "kavel-sample-server: there is no free port\n";
        return 1;
    }
    const std::string url = Format("http://127.0.0.1:{0}", port);
    const Sample::GameServer game;

    const auto answer = [&](const char* path, std::string body) {
        web.Get(path, [body](const auto&, httplib::Response& reply) { reply.set_content(body, "application/json"); });
    };
    answer("/Platform/getChannelVersion", ChannelVersionReply(url));
    answer("/Platform/getGameServer",
           Json().Set("tcp", game.TcpAddress()).Set("websocket", game.WebSocketUrl()).Dump());
    web.set_tcp_nodelay(true);

    const std::jthread serving([&] { web.listen_after_bind(); });
    while (!web.is_running()) std::this_thread::yield();
    std::cout << url << std::endl;
    std::cin.ignore(std::numeric_limits<std::streamsize>::max());
    web.stop();
}
