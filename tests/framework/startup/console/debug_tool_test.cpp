/*
 * Drives the log window as a player would, by clicks, drags and touches, and reads back the texts
 * it draws. Messages go in through HandleLog or, in the threaded test, through an event. The
 * reading helpers then step a frame and cut the flat list of drawn texts into counters and rows by
 * index. That cutting needs an open window, since a closed one draws too few texts. Several
 * expected rows follow from the fixed screen geometry.
 */
#include "framework/startup/console/debug_tool.h"

#include <atomic>
#include <thread>

#include "engine/base/application.h"
#include "engine/scene/input.h"
#include "support/gui.h"
#include "support/pixels/screen.h"
#include "support/world.h"

using namespace Engine;
using namespace Testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// On the screen of 720 by 1280 the list starts at 142, its rows are 85 high, and the detail pane starts at 995.
class LogConsole : public World {
protected:
    // The order is that of the toolbar's texts from left to right. Press turns a value into a
    // position, and Counters and Rows use it as an index, so a new button must be added at its
    // place on the screen.
    enum Tool { kClear, kCollapse, kLogs, kWarnings, kErrors, kClose, kToolCount };

    LogConsole() {
        DebugTool::isDraw = true;
        Step();
    }

    void Log(std::string_view text, LogType type = LogType::Log, std::string_view trace = "") {
        console->HandleLog(text, trace, type);
    }
    void LogNumbers(int from, int to) {
        for (int i = from; i < to; ++i) Log(Format("line {0}", i));
    }

    // Clicks by position, because three of the labels are counts that change and may be equal. For
    // kWarnings, which is 3, x is 60 + 119 * 3 = 417.
    static void Press(Tool tool) { ClickGui({60 + 119 * tool, 70}); }
    static std::vector<std::string> Counters() {
        Step();
        const auto texts = GuiTexts();
        return {texts.begin() + kLogs, texts.begin() + kClose};
    }
    /// With the detail pane's text last, when an entry is selected.
    static std::vector<std::string> Rows() {
        // Only rows in view are drawn, so the last text is the last visible message, which need
        // not be the last one recorded.
        Step();
        const auto texts = GuiTexts();
        return {texts.begin() + kToolCount, texts.end()};
    }

    Ref<DebugTool> console = Make<DebugTool>();
};

TEST_F(LogConsole, ShowsItsButtonOnlyWhenAskedAndRecordsMeanwhile) {
    PressGui("Close");
    EXPECT_THAT(GuiTexts(), IsEmpty());
    Log("while hidden");
    DebugTool::open = true;
    Step();
    EXPECT_EQ(FindGui("Debug").rect, (Rect{620, 640, 100, 80}));
    PressGui("Debug");
    EXPECT_THAT(GuiTexts(), ElementsAre("Clear", "Collapse", "1", "0", "0", "Close", "while hidden"));
}

TEST_F(LogConsole, FoldsMessagesWithTheSameTextAndStackTrace) {
    for (const char* trace : {"here", "here", "there"}) Log("again", LogType::Log, trace);
    EXPECT_THAT(Rows(), ElementsAre("again", "again", "again"));
    PressGui("Collapse");
    Log("again", LogType::Log, "here");
    Log("new", LogType::Warning);
    // The message logged while folded still joins the two earlier ones from "here", which makes 3,
    // and "there" stays apart although its text is the same.
    EXPECT_THAT(Rows(), ElementsAre("(3)again", "(1)again", "(1)new"));
    // While folded, the counters count groups. Unfolded, below, they count messages: 3 + 1 = 4.
    EXPECT_THAT(Counters(), ElementsAre("2", "1", "0"));
    PressGui("Collapse");
    EXPECT_THAT(Counters(), ElementsAre("4", "1", "0"));
}

TEST_F(LogConsole, FiltersByKindAndDropsOnlyErrorsThatBeginWithAFilterWord) {
    console->filterWords = {"noise"};
    Press(kWarnings);
    Log("noise!", LogType::Error);
    Log("noise!", LogType::Warning);
    Log("plain");
    for (const LogType type : {LogType::Error, LogType::Assert, LogType::Exception}) Log(ToText(type), type);
    // The error "noise!" is dropped before it is counted, while the warning with that text is
    // counted though its kind is switched off. Assert and Exception share the error counter, hence
    // 3.
    EXPECT_THAT(Counters(), ElementsAre("1", "1", "3"));
    EXPECT_THAT(Rows(), ElementsAre("plain", "Error", "Assert", "Exception"));
    Press(kErrors);
    Press(kWarnings);
    EXPECT_THAT(Rows(), ElementsAre("noise!", "plain"));
    Press(kLogs);
    EXPECT_THAT(Rows(), ElementsAre("noise!"));
}

TEST_F(LogConsole, ShowsTheSelectedStackTraceAndClearsAllButTheSwitches) {
    Log("boom", LogType::Error, "at Load\nat Start");
    Press(kCollapse);
    Press(kLogs);
    PressGui("(1)boom");
    EXPECT_THAT(Rows(), ElementsAre("(1)boom", "boom\nat Load\nat Start"));

    PressGui("Clear");
    // Empty also means that the selection is gone, or the pane's text would still be here.
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_THAT(Counters(), ElementsAre("0", "0", "0"));
    Log("boom", LogType::Error, "at Load\nat Start");
    Log("filtered");
    EXPECT_THAT(Rows(), ElementsAre("(1)boom"));
}

TEST_F(LogConsole, FollowsNewMessagesOnlyNearTheEndAndJumpsThereAfterAToggle) {
    LogNumbers(0, 40);
    EXPECT_EQ(Rows().back(), "line 39");
    LogNumbers(40, 41);
    EXPECT_EQ(Rows().back(), "line 40");

    DragGui({300, 200}, {300, 880});  // Half of it scrolls: four rows.
    EXPECT_EQ(Rows().back(), "line 36");
    LogNumbers(41, 50);
    EXPECT_EQ(Rows().back(), "line 36");
    // No warning was logged, so the toggle changes no row and the jump comes from the toggle
    // itself.
    Press(kWarnings);
    EXPECT_EQ(Rows().back(), "line 49");
}

TEST_F(LogConsole, ADragInTheDetailPaneMovesItAndNotTheList) {
    LogNumbers(0, 20);
    const std::string trace = std::string(20, '\n') + std::string(200, 'x');
    Log("tall", LogType::Error, trace);
    Step();
    PressGui("tall");
    const auto rows = Rows();
    Screen screen;
    // Only the trace's long last line reaches this far to the right.
    const auto lastLineShows = [&] {
        return CountPixels(screen.Capture(), {300, 30, 300, 250}, IsColor(255, 255, 255, 90)) > 0;
    };
    // Checked before the drags as well, so that the pixels found afterwards must come from the
    // moved pane.
    EXPECT_FALSE(lastLineShows());
    for (int drag = 0; drag < 5; ++drag) DragGui({600, 1250}, {100, 1000});
    // The pane's text is part of both lists, so this also shows that the selection survived the
    // drags.
    EXPECT_EQ(Rows(), rows);
    EXPECT_TRUE(lastLineShows());
}

TEST_F(LogConsole, OnAPhoneOneFingerScrollsAndTwoDoNot) {
    Application::Host().platform = Platform::Android;
    LogNumbers(0, 40);
    const auto swipe = [] {
        Input::FeedTouch(0, TouchPhase::Began, {300, 1080});
        Input::FeedTouch(0, TouchPhase::Moved, {300, 400});
        Step(2);
        Input::FeedTouch(0, TouchPhase::Ended, {300, 400});
        Step();
    };
    Step();
    swipe();
    EXPECT_EQ(Rows().back(), "line 35");
    // This finger stays down, so the second swipe is made with two.
    Input::FeedTouch(1, TouchPhase::Began, {5, 5});
    swipe();
    EXPECT_EQ(Rows().back(), "line 35");
}

TEST_F(LogConsole, WorksWhileFourThreadsLogAndMayGoBeforeThem) {
    DebugTool::LogEvent messages;
    console->ListenTo(messages);
    const auto logFromThreads = [&](const std::function<void()>& meanwhile) {
        std::atomic<int> sent = 0;
        {
            // Leaving this scope requests a stop and joins every thread, so the count is final
            // when it is read below.
            std::vector<std::jthread> threads;
            for (int i = 0; i < 4; ++i) {
                threads.emplace_back([&, i](std::stop_token stop) {
                    // Each thread sends at least once, however soon the stop comes.
                    do {
                        messages.Raise(Format("thread {0}", i), "at Work", LogType::Log);
                        ++sent;
                        std::this_thread::sleep_for(std::chrono::microseconds(100));
                    } while (!stop.stop_requested());
                });
            }
            meanwhile();
        }
        return sent.load();
    };

    const int sent = logFromThreads([] {
        StepUntil([] { return Rows().size() >= 10; });
        DragGui({300, 200}, {300, 880});
        for (const Tool tool : {kLogs, kLogs, kCollapse}) Press(tool);
        // Height 180 lies in the first row, from 142 to 227, whichever thread's message is there.
        ClickGui({300, 180});
        EXPECT_THAT(Rows().back(), ::testing::EndsWith("\nat Work"));
    });
    EXPECT_EQ(Counters()[0], "4");
    Press(kCollapse);
    EXPECT_EQ(Counters()[0], ToText(sent));

    logFromThreads([&] {
        Press(kClear);
        // The threads go on raising the event after its listener is gone.
        Destroy(console);
        Step(20);
    });
}

}  // namespace
