#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

struct ServedRequest {
    std::string method;
    std::string path;
    std::string query;  ///< What follows the "?", as it was sent.
    std::string range;  ///< The Range header; empty without one.
    int clientPort = 0;
};

/// Sent as it stands: byte ranges are honoured only for the files of a served folder.
struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    /// The whole body is announced but only so many bytes are sent. Then the connection is dropped, or with `stall`
    /// stays silent until the server ends.
    std::size_t cutAfter = std::string::npos;
    bool stall = false;
};

/// An HTTP server on a free loopback port, from construction to destruction. Handlers run on its threads. To use it,
/// link kavel_test_server.
class LoopbackServer {
public:
    using Handler = std::function<Reply(const ServedRequest&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port" followed by `path`, which is empty or begins with "/".
    std::string Url(const std::string& path = {}) const;

    /// Answers every path that has no handler from this folder, or with 404.
    void ServeFolder(const std::string& folder);
    /// Answers this exact path, in place of an earlier handler or a file.
    void On(const std::string& path, Handler handler);
    void On(const std::string& path, Reply reply);
    void Forget(const std::string& path);

    /// In order of arrival; with a text, only those whose path ends with it.
    std::vector<ServedRequest> Requests(const std::string& pathEnd = {}) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Testing
