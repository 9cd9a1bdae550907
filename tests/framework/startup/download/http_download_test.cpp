/*
 * Runs HttpDownLoad against a local server and compares the saved file, the progress and the
 * requests made. Begin starts a download whose callbacks store an outcome from outside the main
 * thread, End steps the world until that outcome appears, and Fetch does both. A test can first
 * plant a partial file in home or give the server a prepared reply, which takes the place of the
 * served folder's file.
 */
#include "framework/startup/download/http_download.h"

#include <atomic>
#include <filesystem>

#include "engine/async/main_loop.h"
#include "engine/net/http/web.h"
#include "framework/core/tools/net_request_error.h"
#include "support/server/loopback_server.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;

namespace {

enum class Outcome { None, Done, Failed };

class DownloadThread : public World {
protected:
    static constexpr int kLength = 100'000;

    DownloadThread() {
        // Each number takes seven digits and a space, so 12,500 of them fill exactly 100,000
        // bytes. No two blocks are equal, so misplaced bytes show up in a comparison.
        for (int i = 0; std::ssize(whole) < kLength; ++i) whole += Format("{0:0000000} ", i);
        data.Write("patch", whole);
        server.ServeFolder(data.Path());
    }

    void Begin(const std::string& savePath, std::int64_t length = kLength) {
        // Reset before the start, or End would return at once with the result of the download
        // before.
        outcome = Outcome::None;
        const auto report = [this](Outcome how) {
            return [this, how] {
                EXPECT_FALSE(MainLoop::IsMainThread());
                outcome = how;
            };
        };
        download.DownLoad(url, savePath, length, report(Outcome::Done), report(Outcome::Failed));
    }
    Outcome End() {
        StepUntil([&] { return outcome != Outcome::None; });
        return outcome;
    }
    Outcome Fetch(const std::string& file, std::int64_t length = kLength) {
        Begin(home.Path(file), length);
        return End();
    }
    // The body stops after a quarter, so progress stays at 0.25 until the test acts.
    void Stall() { server.On("/patch", {.body = whole, .cutAfter = 25'000, .stall = true}); }

    std::string whole;
    LoopbackServer server;
    // Built from server, which must therefore be declared above it.
    const std::string url = server.Url("/patch");
    // Atomic because the callbacks write it on another thread. It is declared above download so
    // that it is destroyed later, as a running download may still report failure from its
    // destructor.
    std::atomic<Outcome> outcome = Outcome::None;
    HttpDownLoad download;
};

TEST_F(DownloadThread, AsksOnlyForTheBytesThatAreMissing) {
    home.Write("patch", whole.substr(0, 60'000));
    EXPECT_EQ(Fetch("patch"), Outcome::Done);
    EXPECT_EQ(home.Read("patch"), whole);
    EXPECT_EQ(download.progress(), 1);
    EXPECT_TRUE(download.isDone());

    EXPECT_EQ(Fetch("patch"), Outcome::Done);
    // A local file longer than the length asked for counts as complete, and a length of 0 just
    // creates the file and its folders. Neither sends a request, so the count below stays at one.
    EXPECT_EQ(Fetch("patch", 10), Outcome::Done);
    EXPECT_EQ(Fetch("new/folder/empty", 0), Outcome::Done);
    EXPECT_EQ(download.progress(), 1);
    EXPECT_TRUE(home.Has("new/folder/empty"));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].range, "bytes=60000-");
}

TEST_F(DownloadThread, CloseEndsAStalledDownloadAndTheNextGoesOn) {
    Stall();
    Begin(home.Path("patch"));
    // The exact comparison works because 25,000 / 100,000 is 0.25, which a float holds without
    // rounding.
    StepUntil([&] { return download.progress() == 0.25f; });
    download.Close();
    EXPECT_EQ(End(), Outcome::Failed);
    EXPECT_EQ(home.Read("patch"), whole.substr(0, 25'000));

    // From here the folder's whole file is served again, and the 25,000 bytes kept on disk are the
    // part to go on from.
    server.Forget("/patch");
    EXPECT_EQ(Fetch("patch"), Outcome::Done);
    EXPECT_EQ(home.Read("patch"), whole);
}

TEST_F(DownloadThread, ThreeBytesShortOfAHundredMillionIsAFailure) {
    // The 7 bytes of the reply bring the file to 99,999,997. Floats of this size are 8 apart, so
    // converting that to float before dividing would make it equal to 100,000,000 and progress
    // would be 1 too early.
    std::filesystem::resize_file(home.Write("patch", ""), 99'999'990);
    server.On("/patch", {206, "1234567", {{"Content-Range", "bytes 99999990-99999996/100000000"}}});
    EXPECT_EQ(Fetch("patch", 100'000'000), Outcome::Failed);
    EXPECT_EQ(std::filesystem::file_size(home.Path("patch")), 99'999'997u);
    EXPECT_LT(download.progress(), 1);
    EXPECT_FALSE(download.isDone());
}

TEST_F(DownloadThread, AnAnswerToAnotherRangeNeverCorruptsTheFile) {
    const std::string part = whole.substr(0, 60'000);
    // A 200 carries the whole file, so it replaces the part. A 206 must start at byte 60,000: one
    // that starts at 50,000 or does not name its range fails, as does a 500, and the part stays as
    // it was.
    const std::pair<Reply, Outcome> cases[] = {
        {{200, whole}, Outcome::Done},
        {{206, whole.substr(50'000), {{"Content-Range", "bytes 50000-99999/100000"}}}, Outcome::Failed},
        {{206, whole}, Outcome::Failed},
        {{500, whole}, Outcome::Failed},
    };
    for (const auto& [reply, expected] : cases) {
        home.Write("patch", part);
        server.On("/patch", reply);
        EXPECT_EQ(Fetch("patch"), expected) << reply.status;
        EXPECT_EQ(download.isDone(), expected == Outcome::Done);
        // Compared as a bool, so a mismatch does not print two texts of up to 100,000 characters.
        EXPECT_TRUE(home.Read("patch") == (expected == Outcome::Done ? whole : part)) << reply.status;
    }
}

TEST_F(DownloadThread, APlaceThatCannotBeWrittenIsAFailureAlsoAfterASuccess) {
    EXPECT_EQ(Fetch("patch"), Outcome::Done);
    // "patch" is now a file, so no folder can be made below it. The progress of 1 from the success
    // before must fall back to 0.
    EXPECT_EQ(Fetch("patch/below/a/file"), Outcome::Failed);
    EXPECT_EQ(download.progress(), 0);
    EXPECT_FALSE(download.isDone());
}

TEST_F(DownloadThread, CallbacksMayThrowRetryAndDestroy) {
    std::atomic<bool> reported = false;
    // The download itself succeeds, so "second" can only be logged if an exception from the first
    // callback leads to the failure callback.
    download.DownLoad(url, home.Path("a"), kLength, [] { throw Error("first"); }, [] { throw Error("second"); });
    StepUntil([&] { return log.Has("second") && TakeUnhandled() == 1; });

    auto* const other = new HttpDownLoad;
    other->DownLoad(server.Url("/missing"), home.Path("b"), kLength, {}, [&] {
        // The object is used again from inside its own failure callback and then deleted from
        // inside its success callback, so the destructor must not wait for the callback that is
        // calling it.
        other->DownLoad(url, home.Path("b"), kLength, [&] {
            delete other;
            reported = true;
        });
    });
    StepUntil([&] { return reported.load(); });
    EXPECT_EQ(home.Read("b"), whole);
}

TEST_F(DownloadThread, DestroyingTheObjectEndsItsDownload) {
    Stall();
    // A plain bool is enough: it is read right after the scope ends, without a step, so the
    // destructor must have waited for the failure callback.
    bool failed = false;
    {
        HttpDownLoad brief;
        brief.DownLoad(url, home.Path("patch"), kLength, {}, [&] { failed = true; });
        StepUntil([&] { return brief.progress() > 0; });
    }
    EXPECT_TRUE(failed);
}

TEST_F(DownloadThread, GetLengthAsksWithHead) {
    EXPECT_EQ(HttpDownLoad::GetLength(url), kLength);
    EXPECT_EQ(server.Requests().at(0).method, "HEAD");
    EXPECT_THROW(HttpDownLoad::GetLength(server.Url("/missing")), IoError);
}

TEST_F(DownloadThread, NetRequestErrorNamesAMissingAddressAndADeadNetworkOnly) {
    server.On("/broken", {.status = 500});
    const auto isError = [](const std::string& address) {
        const WebResponse response = Await(Web::Get(address));
        return Kavel::Tools::NetRequestError(&response);
    };
    EXPECT_FALSE(Kavel::Tools::NetRequestError(nullptr));
    EXPECT_FALSE(isError(url));
    EXPECT_FALSE(isError(server.Url("/broken")));
    EXPECT_TRUE(isError(server.Url("/missing")));
    EXPECT_TRUE(isError("http://127.0.0.1:1/"));
    // The exact list shows that the three calls answered with false logged nothing.
    EXPECT_THAT(log.Texts(), testing::ElementsAre("地址不存在", "网络错误，请检查网络连接"));
}

}  // namespace
