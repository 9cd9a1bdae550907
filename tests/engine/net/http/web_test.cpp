/*
 * Runs web requests against a loopback server and checks what comes back for redirects, failures,
 * local paths and replies that stall. Each test registers replies by path, sends through Web and
 * awaits the response while the world steps. Server addresses and shipped files go through
 * separate calls, and only the latter may read the disk.
 */
#include "engine/net/http/web.h"

#include <atomic>

#include "support/server/loopback_server.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

namespace {

class WebThread : public World {
protected:
    const Reply stalling{.body = "never whole", .cutAfter = 2, .stall = true};
    LoopbackServer server;
};

TEST_F(WebThread, FollowsRedirectsOverOneConnection) {
    server.On("/old", {.status = 302, .body = "moved", .headers = {{"Location", "/new"}}});
    server.On("/new", {.body = "你好"});

    const WebResponse response = Await(Web::Get(server.Url("/old")));
    Await(Web::Get(server.Url("/new?str=a+b/c==")));

    EXPECT_TRUE(response.Succeeded());
    EXPECT_EQ(response.Text(), "你好");
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].query, "str=a+b/c==");
    // An equal client port means that the third request reused the first one's TCP connection.
    EXPECT_EQ(requests[2].clientPort, requests[0].clientPort);
}

TEST_F(WebThread, SaysHowARequestFailed) {
    server.On("/unchanged", {.status = 304});
    server.On("/cut", {.body = "0123456789", .cutAfter = 4});
    server.On("/long", {.body = "0123456789"});
    // A code of 200 beside a failure means the headers arrived before the body broke off or, with
    // 10 bytes against a limit of 9, grew too long. Without a connection the code stays 0. Partial
    // text is not handed out.
    const struct {
        WebRequest request;
        WebResult result;
        int code;
    } cases[] = {
        {{server.Url("/missing")}, WebResult::ProtocolError, 404},
        {{server.Url("/unchanged")}, WebResult::ProtocolError, 304},
        {{server.Url("/cut")}, WebResult::ConnectionError, 200},
        {{.url = server.Url("/long"), .maxBytes = 9}, WebResult::DataError, 200},
        {{"http://127.0.0.1:1/"}, WebResult::ConnectionError, 0},
    };
    for (const auto& [request, result, code] : cases) {
        const WebResponse response = Await(Web::Send(request));
        EXPECT_EQ(response.result, result) << request.url;
        EXPECT_EQ(response.responseCode, code) << request.url;
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.Text(), "");
    }
}

TEST_F(WebThread, AnAddressNeverReachesALocalFile) {
    const std::string file = data.Write("cfg.txt", "shipped");
    server.On("/jump", {.status = 302, .headers = {{"Location", "file://" + file}}});

    // The last address is a proper one that redirects to the file, so checking only the first
    // address would not be enough.
    for (const std::string& url : {file, "file://" + file, server.Url("/jump")}) {
        const WebResponse response = Await(Web::Get(url));
        EXPECT_EQ(response.result, WebResult::ConnectionError) << url;
        EXPECT_EQ(response.Text(), "");
    }
    EXPECT_EQ(Await(Web::GetShipped(file)).Text(), "shipped");
    EXPECT_THAT(Await(Web::GetShipped(data.Path("none.txt"))).error, HasSubstr("none.txt"));
}

TEST_F(WebThread, ASilentServerHoldsUpNothingElse) {
    server.On("/silent", stalling);
    server.On("/quick", {.body = "here"});
    // Shared with the callback, which holds its own reference and so can be asked at any time
    // while the request lives.
    const auto cancel = std::make_shared<std::atomic<bool>>();
    const auto cancelled =
        Web::Send({.url = server.Url("/silent"), .isCancelled = [cancel] { return cancel->load(); }});
    const auto leftAtShutdown = Web::Get(server.Url("/silent"));

    EXPECT_EQ(Await(Web::Get(server.Url("/quick"))).Text(), "here");
    EXPECT_THAT(Await(Web::Get(server.Url("/silent"), 0.1)).error, HasSubstr("timed out"));
    EXPECT_FALSE(cancelled.IsDone());
    *cancel = true;
    EXPECT_EQ(Await(cancelled).result, WebResult::Cancelled);
    // Still pending here on purpose: the teardown has to cope with an unfinished request.
    EXPECT_FALSE(leftAtShutdown.IsDone());
}

}  // namespace
