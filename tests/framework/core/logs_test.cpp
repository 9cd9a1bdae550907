/*
 * Follows log messages from the logger calls through level filtering and formatting to listeners
 * and the daily file, and checks the text helpers and the main-thread queue they rely on. Messages
 * from the main thread are filed at once, while those of a worker reach listeners immediately but
 * wait in the queue until its Update. Most tests compare complete lines, so prefix, serial number
 * and level are checked together.
 */
#include <map>
#include <set>
#include <thread>

#include "engine/base/date_time.h"
#include "framework/core/logs/log_handler.h"
#include "framework/core/logs/log_helper.h"
#include "framework/core/threading/one_thread_synchronization_context.h"
#include "support/allocations.h"
#include "support/world.h"

namespace {

using namespace Engine;
using namespace Framework;
using testing::ElementsAre;
using Queue = Utils::OneThreadSynchronizationContext;

class Logging : public Testing::World {
protected:
    // Gives an empty text when today's file does not exist, so a test can check that nothing was
    // filed yet.
    std::string Today() const {
        const std::string name = Format("logs/{0:yyyy-MM-dd}.log", DateTime::Now());
        return home.Has(name) ? home.Read(name) : "";
    }
};

TEST_F(Logging, LinesCarryThePrefixOfTheirLoggersLevel) {
    // Without arguments the text is not treated as a format, so its braces survive. Calls with
    // arguments are formatted and get a colon after the prefix.
    Log::Startup().I("Bootstrap.Init {braces}");
    Log::Startup().D("LOADTIME|{0}", 35);
    Log::Startup().F(nullptr);
    Log::Net().I("dropped");
    Log::Net().W(1.5f);
    // The format text itself lowers this error to a warning. The same words passed as an argument
    // on the next line do not, so that one stays an error.
    Log::System().E("File Not Exists: {0}", "a");
    Log::System().E("{0}", "File Not Exists");
    EXPECT_THAT(log.Texts(), ElementsAre("[0000-I-STARTUP]# Bootstrap.Init {braces}", "[0001-D-STARTUP]#: LOADTIME|35",
                                         "[0002-F-STARTUP]# Null", "[W-NET] 1.5", "[W-SYSTEM]: File Not Exists: a",
                                         "[E-SYSTEM]: File Not Exists"));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(Logging, TheLevelAppliesAfterADowngradeButNotToExceptions) {
    // The message is lowered below ERROR first and filtered afterwards, so the strict logger drops
    // it.
    Logger::Create("strict", LEVEL::ERROR).E("Failed to load asset ! x");
    Logger silent = Logger::Create("silent", LEVEL::UNUSE);
    silent.F("fatal");
    // An exception gets through even at UNUSE, and the braces in its message are left alone.
    silent.Exception(Error("a {0} b"));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::StartsWith("a {0} b\n  at ")));
    EXPECT_EQ(log.Texts().size(), 1u);
}

TEST_F(Logging, ADroppedMessageIsNeitherFormattedNorAllocated) {
    struct Loud {
        std::string ToString() const { throw Error("formatted"); }
    };
    // The first use may create the logger, so it happens before allocations are counted.
    Log::Net();
    EXPECT_EQ(Testing::CountAllocations([] { Log::Net().D(Loud(), Loud()); }), 0u);
    // Shows that the counter does notice a message that is written.
    EXPECT_GT(Testing::CountAllocations([] { Log::Net().W("written"); }), 0u);
}

TEST_F(Logging, OnlyTheNewestFifteenFilesAreKept) {
    // Of the days 1 to 20 the newest fifteen are 6 to 20. The text file sorts before them but is
    // no log, so it is neither counted nor deleted.
    for (int day = 1; day <= 20; ++day) home.Write(Format("logs/2024-03-{0:00}.log", day), "");
    home.Write("logs/0-notes.txt", "");
    Log::Debug();
    EXPECT_FALSE(home.Has("logs/2024-03-05.log"));
    EXPECT_TRUE(home.Has("logs/2024-03-06.log") && home.Has("logs/0-notes.txt"));
}

TEST_F(Logging, AWorkerThreadThatLogsFirstIsHeardAtOnceAndFiledAtTheNextDrain) {
    std::vector<std::string> heard;
    // The listener is called on the logging thread. It hears nothing of "before", since IsGM is
    // still off then.
    LogHandler::logMessageReceivedThreaded().Subscribe([&](auto text, auto, auto) { heard.emplace_back(text); });
    std::jthread([] {
        Log::Net().W("before");
        LogHandler::IsGM = true;
        Log::Net().W("worker");
    }).join();
    EXPECT_THAT(heard, ElementsAre("[W-NET] worker"));
    EXPECT_EQ(Today(), "");
    // Logged after the worker's message but filed before it, because that one is still waiting for
    // Update.
    Console::Log("主线程");
    Queue::Instance().Update();
    EXPECT_THAT(Today(), testing::MatchesRegex("\\[[0-9:]{8}\\] 主线程\n\n\\[[0-9:]{8}\\] \\[W-NET\\] worker\n\n"));
}

TEST_F(Logging, AFolderThatCannotBeWrittenIsPassedOverInSilence) {
    // A file named like the folder makes it impossible to create. The failure must not be logged
    // itself, so the one message stays alone.
    home.Write("logs", "a file is in the way");
    LogHandler::IsGM = true;
    Log::Net().W("one");
    EXPECT_THAT(log.Texts(), ElementsAre("[W-NET] one"));
}

TEST_F(Logging, ThreadsGetDistinctSerials) {
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([] {
                for (int i = 0; i < 200; ++i) Log::Pack().I("x");
            });
        }
    }
    const auto texts = log.Texts();
    // The texts differ in nothing but the serial, so 4 * 200 distinct lines mean that no number
    // was given out twice.
    EXPECT_EQ(std::set(texts.begin(), texts.end()).size(), 800u);
}

TEST_F(Logging, TheFacadePrintsValuesCollectionsAndColours) {
    LogHelper::log(1, nullptr, "a", std::array{1, 2}, std::map<int, std::vector<std::string>>{{1, {"x", "y"}}});
    // Channels are cut to the range 0 to 1 and alpha is left out: 2 gives FF, 0.5 gives 80 and -1
    // gives 00.
    LogHelper::LogWarning("hot", Color{2, 0.5f, -1, 0});
    LogHelper::LogErrorFormat("{0}", "{1}");
    EXPECT_THAT(log.Texts(), ElementsAre("[0000-D-DEBUG]# 1 null a (1,2) {1:[x,y]} ",
                                         "[0001-W-DEBUG]# <color=#FF8000>hot</color>", "[0002-E-DEBUG]# {1}"));
    EXPECT_EQ(ObjectExtension::ToString2(std::vector{"a", "b"}, true), R"(["a","b"])");
}

TEST(QuoteEndIndex, SkipsNestedPairsAndAlwaysEnds) {
    // The search starts behind the first bracket. The pair at 3 and 5 is nested and skipped, so
    // the match is at 7.
    EXPECT_EQ(StringExtension::QuoteEndIndex("a[b[c]d]e", "[", "]", 2), 7);
    // Positions count characters; in UTF-8 bytes the closing bracket would be at 7.
    EXPECT_EQ(StringExtension::QuoteEndIndex("甲[乙]", "[", "]", 2), 3);
    EXPECT_EQ(StringExtension::QuoteEndIndex("a|b|", "|", "|", 2), -1);
    EXPECT_EQ(StringExtension::QuoteEndIndex("abc]", "", "]", 0), -1);
}

TEST(MainThreadQueue, KeepsWhatIsBehindAFailingCallback) {
    std::string order;
    std::jthread([&] {
        Queue::Instance().Post([&](const std::any& state) { order += std::any_cast<char>(state); }, 'A');
        Queue::Instance().Post([] { throw Error("B"); });
        Queue::Instance().Post([&] { order += 'C'; });
    }).join();
    // Posted on the queue's own thread, this runs at once and so overtakes the three callbacks
    // waiting from the other thread.
    Queue::Instance().Post([&] { order += "now "; });
    // The failure leaves Update and ends that pass. B is already removed by then, so the next
    // Update goes on with C.
    EXPECT_THROW(Queue::Instance().Update(), Error);
    EXPECT_EQ(order, "now A");
    Queue::Instance().Update();
    EXPECT_EQ(order, "now AC");
}

}  // namespace
