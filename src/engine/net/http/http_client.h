#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/net/http/web_request.h"

namespace Engine {

/// Does any number of transfers side by side on the thread that polls it, and keeps connections open between them.
/// It blocks: the main thread uses `Web` instead. One thread at a time, except for `Wake`.
class HttpClient {
public:
    using Done = std::function<void(WebResponse)>;

    HttpClient();
    HttpClient(const HttpClient&) = delete;
    /// Drops the transfers that are under way, without calling back.
    ~HttpClient();

    /// Does one request from start to end.
    WebResponse Perform(WebRequest request);

    /// `done` is called once, inside this call or a later `Poll`, after the request's callbacks have been dropped.
    void Start(WebRequest request, Done done);
    /// Waits briefly for the network, and moves every transfer on.
    void Poll();
    /// Cuts the wait of `Poll` short. Any thread.
    void Wake();

private:
    class Transfer;

    void Finish(const Transfer* transfer, int code);

    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace Engine
