/*
 * Runs the whole start-up against a local server and breaks it at chosen points: failed requests,
 * bad replies, altered modules, and restarts while a step is under way. A test prepares files and
 * replies first, starts the client, steps it until a log line or dialog marks the wanted moment,
 * and then changes the server or taps on. The RestartWhileStuck tests share one check: after a
 * restart the game must start as if for the first time, with nothing heard from the start that was
 * cut off. A last test counts bundle downloads to check the cache.
 */
#include <atomic>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "boot_fixture.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/modules/signature.h"
#include "engine/net/http/web.h"
#include "engine/scene/template.h"
#include "framework/startup/boot/asset_package_helper.h"
#include "framework/startup/boot/bootstrap.h"
#include "framework/startup/platform/runtime_info.h"
#include "framework/startup/screens/loading.h"

namespace {

using namespace Engine;
using namespace Framework;
using testing::Contains;
using Testing::Deployment;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Startup = BootFixture;

TEST_F(Startup, AQuickStartReportsItsEventsAndStillShowsTheLoadingScreen) {
    Time::SetScale(0);  // However slow the machine, the batch ends inside the screen's 300 ms.
    Boot();
    // Scaled time stood still during the boot, so the splash cannot have run out yet.
    EXPECT_TRUE(FindObject("SplashScreen"));
    Time::SetScale(1);
    StepUntil([] { return !FindObject("SplashScreen"); });

    EXPECT_THAT(deployment.SdkEvents(), ElementsAre("open_game", "fetch_version", "https://pay/back", "init_version",
                                                    "load_hotfix_dll", "call_hotfix_dll", "init_loading"));
    EXPECT_TRUE(Bootstrap::LoadingComponent() && FindObject("Knight") && FindObject("DebugTool"));
    EXPECT_FALSE(FindObject("Spinner") || FindObject("Video"));
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_EQ(log.Count("ret:OK"), 18);
    EXPECT_EQ(Application::Settings().sleepTimeout, -1);
    // The Base64 of "c_son_id=601&package_version=0".
    EXPECT_THAT(deployment.server.Requests(Deployment::kQueryPath).at(0).query,
                testing::MatchesRegex("str=[0-9a-f]{11}Y19zb25faWQ9NjAxJnBhY2thZ2VfdmVyc2lvbj0w"));
}

TEST_F(Startup, ProgressShowsInWholePercents) {
    const std::string versions[] = {"/main.version", "/db.version", "/assembly.version"};
    // Three failing versions stop the start at three dialogs, which leaves time to subscribe to
    // the progress bar.
    for (const auto& path : versions) deployment.server.On(path, {.status = 503});
    deployment.StartClient();
    StepUntil([] { return Dialogs().size() == 3 && Bootstrap::LoadingComponent(); });
    const Ref<Loading> loading = Bootstrap::LoadingComponent();
    // The failing replies must be gone before the dialogs are confirmed, or the retries would fail
    // again.
    for (const auto& path : versions) deployment.server.Forget(path);

    std::vector<std::string> shown;
    // The event comes before the text is updated, so a callback sees the text of the change
    // before: the first sees "". That is why the final "100%" is read separately once the start
    // has finished.
    loading->progress->onValueChanged.Subscribe([&](float) { shown.push_back(loading->progressTip->GetText()); });
    for (int i = 0; i < 3; ++i) ConfirmDialog();
    StepUntilLogged("started Hotfix1");
    shown.push_back(loading->progressTip->GetText());
    EXPECT_THAT(shown, ElementsAre("", "66%", "77%", "88%", "100%"));
}

// The version in the channel reply is a cap on the version that the server offers for the main
// package.
struct CapCase {
    const char* channel;
    const char* offered;
    const char* used;
};
class VersionCap : public BootFixture, public testing::WithParamInterface<CapCase> {};

TEST_P(VersionCap, DecidesWhichManifestIsUsed) {
    deployment.PublishMain(GetParam().used);
    // Written after the publishing, so that main.version holds the offered text even where another
    // version was published.
    deployment.remote.Write("main.version", GetParam().offered);
    deployment.server.On(Deployment::kQueryPath, deployment.ChannelReply({{"version", GetParam().channel}}));
    Boot();
    EXPECT_EQ(AssetPackageHelper::GetMainPackageVersion(), GetParam().used);
}

// An offer of 35 is within a cap of 40 and is used. With a cap of 20, "0035" is read as the number
// 35 and passed over for 27. A date is not a number, so the cap does not apply to it.
INSTANTIATE_TEST_SUITE_P(Startup, VersionCap,
                         testing::Values(CapCase{"40", "35", "35"}, CapCase{"20", "0035", "27"},
                                         CapCase{"20", "2026-12-01", "2026-12-01"}),
                         [](const auto& info) { return ToText(info.index); });

TEST_F(Startup, ADeadServerAndABadReplyEachShowTheirDialogAndATapGoesOn) {
    // The middle part of the version returns in the dialog's ending "(12)" below.
    Application::Host().version = "1.12.3";
    // The server cuts the connection before the first byte of the answer.
    deployment.server.On(Deployment::kQueryPath, {.body = "dropped", .cutAfter = 0});
    deployment.StartClient();
    EXPECT_THAT(AwaitDialog(), HasSubstr("网络连接失败"));
    // Thirty steps without a tap: there must be no second request, and the spinner must be gone
    // while the dialog is open.
    Step(30);
    EXPECT_FALSE(FindObject("Spinner"));
    EXPECT_EQ(deployment.server.Requests(Deployment::kQueryPath).size(), 1u);

    // The field wants a number. This reply arrives intact but cannot be converted, so the user
    // gets another dialog than for a dead connection.
    deployment.server.On(Deployment::kQueryPath, deployment.ChannelReply({{"live_countdown", "soon"}}));
    ConfirmDialog();
    EXPECT_THAT(AwaitDialog(), testing::AllOf(HasSubstr("服务器数据异常"), testing::EndsWith("(12)")));

    std::atomic<bool> answer = false;
    deployment.server.On(Deployment::kQueryPath, [&](const auto&) {
        // Keeps the query open so that the spinner can be observed. The limit of about four
        // seconds frees the server's thread even if the test stops early.
        for (int i = 0; i < 4000 && !answer; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return deployment.ChannelReply();
    });
    ConfirmDialog();
    StepUntil([] { return bool(FindObject("Spinner")); });
    const float angle = FindObject("Spinner")->GetTransform().LocalEulerAngles().z;
    StepSeconds(0.5);
    // The spinner turns clockwise by 240 degrees a second, so half a second takes 120 from the
    // angle. Repeat brings the difference back into one turn: from 30 to 270 it is -240, which
    // becomes 120.
    EXPECT_NEAR(Repeat(angle - FindObject("Spinner")->GetTransform().LocalEulerAngles().z, 360), 120, 0.1);
    answer = true;
    StepUntilLogged("started Hotfix1");
    EXPECT_FALSE(FindObject("Spinner") || FindObject("MessageBox"));
}

TEST_F(Startup, AFailedVersionAndAFailedManifestAreRetriedByTheUser) {
    deployment.server.On("/db.version", {.status = 500});
    deployment.server.On("/db_27.manifest", {.body = "{"});
    deployment.StartClient();
    EXPECT_THAT(AwaitDialog(), HasSubstr("获取资源版本失败"));
    deployment.server.Forget("/db.version");
    ConfirmDialog();
    EXPECT_THAT(AwaitDialog(), HasSubstr("更新资源清单失败"));
    // Taken once the version has been fetched. The comparison at the end shows that retrying the
    // manifest does not ask for the version again.
    const std::size_t versionRequests = deployment.server.Requests("/db.version").size();
    deployment.server.Forget("/db_27.manifest");
    ConfirmDialog();
    StepUntilLogged("started Hotfix1");
    EXPECT_EQ(deployment.server.Requests("/db.version").size(), versionRequests);
}

TEST_F(Startup, AFailedInitialisationTakesAFrameAnAttemptAndNeedsNoUser) {
    deployment.StartClient();
    GameEntry::Instance()->EPlayMode = PackagePlayMode::EditorSimulate;  // There is no list of files to simulate.
    StepUntilLogged("Init package fail: inner", 3);
    // No more failures than frames: an attempt that fails at once must wait for the next frame
    // instead of spinning within one.
    EXPECT_LE(log.Count("Init package fail: inner"), Time::FrameCount());
    EXPECT_TRUE(log.Has("/Bundles/StandaloneWindows64/inner/Simulate") && Dialogs().empty());
    // With a mode that works the next attempt succeeds by itself, without a dialog or a tap.
    GameEntry::Instance()->EPlayMode = PackagePlayMode::Host;
    StepUntilLogged("started Hotfix1");
}

struct TamperCase {
    const char* name;
    const char* warning;  ///< Of the refused module; none when it is missing.
};
class Tampering : public BootFixture, public testing::WithParamInterface<TamperCase> {};

TEST_P(Tampering, EndsTheStartWithNoModuleCodeRunAndSaysWhy) {
    const std::string tampering = GetParam().name;
    ModuleFiles files = Modules();
    Bytes& logic = files["Hotfix_dll"];
    const Bytes code = ReadFile(Library("Hotfix1"));
    // One flipped bit in the middle of the file is enough to make the signature fail.
    if (tampering == "ChangedByte") logic[logic.size() / 2] ^= 1;
    if (tampering == "NoSignature") logic = code;
    // A valid signature, but made with a freshly generated key instead of the publisher's.
    if (tampering == "AnotherKey") logic = SignModule("Hotfix_dll", code, PublisherKeys::Generate().privateKey);
    // Both files are intact and properly signed. Only the name inside the signature gives the
    // exchange away.
    if (tampering == "Swapped") std::swap(logic, files["Database_dll"]);
    if (tampering == "Missing") files.erase("PBStruct_dll");
    if (tampering == "SignedInAnotherCase") logic = Deployment::Signed("hotfix_dll", Library("Hotfix1"));
    deployment.PublishModules("27", files);

    // Holds the splash until the modules have been refused. The half second of running time
    // afterwards gives the start a chance to go on, which it must not take.
    Time::SetScale(0);
    deployment.StartClient();
    StepUntilLogged("[E-SYSTEM] Task '加载dll' failed: ");
    Time::SetScale(1);
    StepSeconds(0.5);
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("Start hotfix fail")));
    EXPECT_EQ(TakeUnhandled(), 1);
    EXPECT_FALSE(log.Has("module code runs") || deployment.HasReported("init_loading"));
    // The warnings are picked out by their text, because the log also holds other lines of the
    // start.
    std::vector<std::string> warnings;
    std::ranges::copy_if(log.Texts(), std::back_inserter(warnings), [](const std::string& text) {
        return text.find("-W-STARTUP]#: Bootstrap refuses") != text.npos;
    });
    // A module that is absent cannot be refused, so this case fails the start without such a
    // warning.
    if (GetParam().warning == nullptr) {
        EXPECT_THAT(warnings, IsEmpty());
    } else {
        EXPECT_THAT(warnings, Contains(HasSubstr(GetParam().warning)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Startup, Tampering,
    testing::Values(TamperCase{"ChangedByte", "the module Hotfix_dll: it was changed after it was signed"},
                    TamperCase{"NoSignature", "the module Hotfix_dll: it carries no signature"},
                    TamperCase{"AnotherKey", "the module Hotfix_dll: it is signed with another key"},
                    TamperCase{"Swapped", "the module Hotfix_dll: it was signed as Database_dll"},
                    TamperCase{"SignedInAnotherCase", "the module Hotfix_dll: it was signed as hotfix_dll"},
                    TamperCase{"Missing", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, AModuleFoundUnderAnotherCaseLoadsWhenSignedUnderThatName) {
    ModuleFiles files = Modules();
    files.erase("PBStruct_dll");
    // The signed name has to match the name the file was found under, not the spelling that was
    // asked for. Tampering has the opposite case: a file found as Hotfix_dll but signed as
    // hotfix_dll.
    files["pbstruct_dll"] = Deployment::Signed("pbstruct_dll", Library("PBStruct"));
    deployment.PublishModules("27", files);
    Boot();
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_FALSE(log.Has("Bootstrap refuses"));
}

TEST_F(Startup, AnUnreadableConfigStopsTheBatchAtTheSplash) {
    // The id has to be a number. The error must name both the file and the field.
    data.Write("cfg.txt", R"({"sub_channel_id": "many"})");
    deployment.StartClient();
    StepUntilLogged("Start hotfix fail");
    EXPECT_TRUE(log.Has("cfg.txt: sub_channel_id") && log.Has("Task '显示启动页' failed"));
    EXPECT_EQ(TakeUnhandled(), 1);
}

TEST_F(Startup, ARestartRunsNewlyPublishedGameLogic) {
    Boot();
    // Package and handle are kept across the restart, to check that what the old start handed out
    // stops working.
    const auto oldPackage = AssetPackageHelper::MainPackage();
    const AssetHandle oldHandle = Await(AssetPackageHelper::LoadAssetAsync<Sprite>("Assets/DynamicRes/UI/star.png"));
    deployment.PublishModules("28", Modules("Hotfix2"));
    deployment.server.On(Deployment::kQueryPath, deployment.ChannelReply({{"version", "28"}}));
    GameEntry::Instance()->ReStart();

    AssetPackageHelper::UnloadUnusedAssets();
    // No step lies between the restart and this check, so the old handle is dead at once and a
    // request on the old package fails instead of reaching the new start.
    EXPECT_FALSE(oldHandle.IsValid() || Await(oldPackage->RequestVersion()).Succeeded());
    // Letting go of a dead handle must not disturb the start now under way.
    oldHandle.Release();
    StepUntilLogged("started Hotfix2");
}

/// A restart while the earlier start is stuck in its package steps: that start must leave nothing behind.
class RestartWhileStuck : public BootFixture {
protected:
    // Frees a reply that the server is still holding back. This body runs before the base class
    // destroys the deployment, which therefore need not sit out the wait.
    ~RestartWhileStuck() override { *released = true; }

    /// `stuckLine`, if any, is logged by each retry of the stuck step, and `firstStartLines` times by a first start.
    void RestartAndExpectAFirstStart(const std::string& stuckLine = {}, int firstStartLines = 0) {
        const int stuckLines = log.Count(stuckLine);
        const std::size_t restartLine = log.Entries().size();
        *restarted = true;
        GameEntry::Instance()->ReStart();
        // Checked without a step in between, since the restart itself has to clear away the old
        // start's dialogs.
        EXPECT_TRUE(Dialogs().empty());
        EXPECT_FALSE(FindObject("Spinner"));  // It covered a query of the earlier start.
        bool sawDialog = false;
        StepUntil([&] {
            // Remembers a dialog seen after any step, even if it has closed again by the end.
            sawDialog = sawDialog || !Dialogs().empty();
            return log.Has("started Hotfix1");
        });
        // Time for stragglers: a retry or a late result of the old start would show up here.
        StepSeconds(0.5);
        EXPECT_FALSE(sawDialog);
        // With the query dialog, for example, one "ChannelVersion url:" line came before the
        // restart and a first start adds one, so exactly two are expected.
        if (!stuckLine.empty()) EXPECT_EQ(log.Count(stuckLine), stuckLines + firstStartLines);
        EXPECT_EQ(log.Count("started Hotfix1"), 1);
        // One inner load belongs to the new start; innerLoadsBefore counts those that the old one
        // had finished.
        EXPECT_EQ(log.Count("Bootstrap.LoadInnerPackage|LoadPackage end"), 1 + innerLoadsBefore);
        EXPECT_EQ(TakeUnhandled(), 0);

        // A restart of a finished start has nothing to cut off: what its start says at warning level or above, any
        // start says. Whatever else came after the first restart was said by the start that it ended.
        const std::vector<std::string> afterRestart = WarningsFrom(restartLine);
        const std::size_t cleanRestart = log.Entries().size();
        GameEntry::Instance()->ReStart();
        StepUntilLogged("started Hotfix1", 2);
        StepSeconds(0.5);
        // Compared in any order, because parallel steps need not log in the same sequence twice.
        EXPECT_THAT(afterRestart, testing::UnorderedElementsAreArray(WarningsFrom(cleanRestart)));
        EXPECT_EQ(TakeUnhandled(), 0);
    }

    /// The texts of the lines at warning level or above from the entry `first` on, without the serial numbers that
    /// tell one start's lines from another's.
    std::vector<std::string> WarningsFrom(std::size_t first) const {
        const std::vector<Testing::LogCapture::Entry> entries = log.Entries();
        std::vector<std::string> lines;
        for (std::size_t i = first; i < entries.size(); ++i) {
            if (entries[i].type == LogType::Log) continue;
            std::string text = entries[i].text;
            // For "[123-W-STARTUP]" this is 4, and erasing four characters from position 1 leaves
            // "[W-STARTUP]". A text such as "[E-SYSTEM]" has no digit there and stays as it is;
            // the size check covers a text of nothing but digits.
            const std::size_t digits = text.find_first_not_of("0123456789", 1);
            if (text.starts_with('[') && digits > 1 && digits < text.size() && text[digits] == '-') {
                text.erase(1, digits);
            }
            lines.push_back(std::move(text));
        }
        return lines;
    }

    /// A request for `path` that comes before the restart gets `late` once `released` is set; the others get `reply`
    /// at once. However slowly the earlier start gets there, the new one is never held.
    void HoldTheEarlierStartsRequests(const std::string& path, Testing::Reply late, Testing::Reply reply) {
        // The handler holds its own shares of the flags, so they outlive the fixture if a request
        // is still being answered.
        deployment.server.On(
            path, [restarted = restarted, released = released, answered = answered, late, reply](const auto&) {
                // Decided when the request arrives, so one that came before the restart stays held
                // even though the flag changes meanwhile.
                if (*restarted) return reply;
                // Gives up after about twenty seconds, so a failed test cannot block the server
                // for good.
                for (int i = 0; i < 20000 && !*released; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                *answered = true;
                return late;
            });
    }

    // How many loads of the inner package the earlier start completes before the restart; zero
    // when it is stuck in that very load.
    int innerLoadsBefore = 0;
    std::shared_ptr<std::atomic<bool>> restarted = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> released = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> answered = std::make_shared<std::atomic<bool>>(false);
};

TEST_F(RestartWhileStuck, OnTheManifestsRetryDialog) {
    deployment.server.On("/db_27.manifest", {.body = "{"});
    deployment.StartClient();
    EXPECT_THAT(AwaitDialog(), HasSubstr("更新资源清单失败"));
    deployment.server.Forget("/db_27.manifest");
    // The inner package was loaded before the db package got stuck. No further failure line may
    // follow, so the second argument stays at zero.
    innerLoadsBefore = 1;
    RestartAndExpectAFirstStart("load package update manifest fail: db");
}

TEST_F(RestartWhileStuck, OnTheChannelVersionsRetryDialog) {
    deployment.server.On(Deployment::kQueryPath, {.body = "dropped", .cutAfter = 0});
    deployment.StartClient();
    EXPECT_THAT(AwaitDialog(), HasSubstr("网络连接失败"));
    deployment.server.On(Deployment::kQueryPath, deployment.ChannelReply());
    innerLoadsBefore = 1;
    // A healthy start logs this line as well, once.
    RestartAndExpectAFirstStart("ChannelVersion url:", 1);
}

TEST_F(RestartWhileStuck, OnAFailingInitialisation) {
    deployment.StartClient();
    GameEntry::Instance()->EPlayMode = PackagePlayMode::EditorSimulate;  // There is no list of files to simulate.
    // After the third failure is logged the start is between two attempts; the next test restarts
    // in the middle of one.
    StepUntilLogged("Init package fail: inner", 3);
    GameEntry::Instance()->EPlayMode = PackagePlayMode::Host;
    RestartAndExpectAFirstStart("Init package fail: inner");
}

TEST_F(RestartWhileStuck, DuringAFailingInitialisation) {
    deployment.StartClient();
    GameEntry::Instance()->EPlayMode = PackagePlayMode::EditorSimulate;
    StepUntil([&] {  // An attempt after a failed one is under way.
        const int failures = log.Count("Init package fail: inner");
        // An attempt logs its START first and its failure later. One failure and two starts, for
        // example, mean that the second attempt is still running.
        return failures > 0 && log.Count("LoadPackage|STEP_PACKAGE_INIT|START|inner") > failures;
    });
    GameEntry::Instance()->EPlayMode = PackagePlayMode::Host;
    RestartAndExpectAFirstStart("Init package fail: inner");
}

struct StuckRead {
    const char* name;
    const char* file;  ///< In the shipped data, read loose before the entry bundle is looked at.
};
// GoogleTest picks this up for its messages, which would otherwise show the raw bytes of the
// struct.
void PrintTo(const StuckRead& read, std::ostream* out) { *out << read.name; }
class RestartDuringAFailingRead : public RestartWhileStuck, public testing::WithParamInterface<StuckRead> {};

TEST_P(RestartDuringAFailingRead, EndsTheReadWithoutAWord) {
    // A pipe in place of the loose file holds the earlier start's read until the test writes into it.
    const std::string file = data.Path() + "/" + GetParam().file;
    // Not every one of these files has to exist loose. Its content is kept so that the restart
    // finds what was there before.
    const std::optional<std::string> shipped =
        std::filesystem::exists(file) ? std::optional(ReadTextFile(file)) : std::nullopt;
    // The name must be free, because mkfifo fails on an existing file.
    std::filesystem::remove(file);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    deployment.StartClient();
    int writer = -1;
    StepUntil([&] {
        // Opening a pipe for writing without blocking fails until someone has it open for reading.
        // Success therefore proves that the earlier start is inside the read, and until then each
        // step tries again.
        if (writer < 0) writer = open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        return writer >= 0 && log.Has("Bootstrap.LoadInnerPackage|LoadPackage end");
    });
    // Removing the name does not affect the open pipe, so the held read goes on while the next
    // start sees an ordinary file or none.
    std::filesystem::remove(file);  // The next start reads the file that was there, or that of the entry bundle.
    if (shipped) data.Write(GetParam().file, *shipped);
    // A lone brace is broken JSON, which the earlier start would complain about if it still used
    // the result. The outcome is checked only after the close, so that a failure cannot leave the
    // reader waiting.
    const bool written = write(writer, "{", 1) == 1;
    close(writer);  // Whatever happened, the read must end.
    ASSERT_TRUE(written);
    // What the read brings reaches the earlier start with the next frame, after the restart.
    innerLoadsBefore = 1;
    RestartAndExpectAFirstStart();
    EXPECT_FALSE(log.Has("Malformed JSON"));
}

INSTANTIATE_TEST_SUITE_P(RestartWhileStuck, RestartDuringAFailingRead,
                         testing::Values(StuckRead{"OfThePlatformConfig", "cfg.txt"},
                                         StuckRead{"OfTheTexts", "Config/language.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestartWhileStuck, OnAChannelQueryWhoseAnswerComesAfterTheRestart) {
    // The late answer carries version 40, so it could be told from the 27 of the new starts if it
    // were taken over.
    HoldTheEarlierStartsRequests(Deployment::kQueryPath, deployment.ChannelReply({{"version", "40"}}),
                                 deployment.ChannelReply());
    deployment.StartClient();
    // The restart must wait until the query has reached the server, or the request would not count
    // as one of the earlier start.
    StepUntil([&] { return !deployment.server.Requests(Deployment::kQueryPath).empty(); });
    innerLoadsBefore = 1;
    RestartAndExpectAFirstStart("ChannelVersion url:", 1);

    *released = true;
    // Set just before the handler returns its late reply, long after both restarts have finished.
    StepUntil([&] { return answered->load(); });
    // Asked after the late answer went out, so answered after it would have arrived.
    EXPECT_TRUE(Await(Web::Get(deployment.server.Url("/main.version"))).Succeeded());
    EXPECT_EQ(log.Count("ChannelVersion resp:"), 2);  // The starts of the two restarts.
    // Still the new start's version; 40 here would mean that the late answer had overwritten it.
    EXPECT_EQ(RuntimeInfo::ChannelVersion()->version, 27);
}

/// A moment at which the earlier start has a load under way.
struct Midway {
    const char* name;
    // Tells that the load has begun. Together with `arrived` it brackets the span in which the
    // restart has to fall.
    bool (*reached)(const Testing::LogCapture&, const Deployment&);
    bool (*arrived)(const Testing::LogCapture&);  ///< What the load brings.
    bool whileDbLoads;                            ///< The start is held in its package steps meanwhile.
};
void PrintTo(const Midway& midway, std::ostream* out) { *out << midway.name; }
class RestartMidway : public RestartWhileStuck, public testing::WithParamInterface<Midway> {};

TEST_P(RestartMidway, EndsTheLoadWithoutAWord) {
    if (GetParam().whileDbLoads) {
        // Holding the db manifest keeps the start in its package steps for as long as the test
        // needs. The held request ends in a 503, while the restarts get the real manifest.
        HoldTheEarlierStartsRequests("/db_27.manifest", {.status = 503},
                                     {.body = deployment.remote.Read("db_27.manifest")});
    }
    deployment.StartClient();
    StepUntil([&] { return GetParam().reached(log, deployment); });
    // Without this check the test could pass although there was no load left to cut off.
    ASSERT_FALSE(GetParam().arrived(log)) << "The load was over before the restart";
    innerLoadsBefore = 1;
    RestartAndExpectAFirstStart();
}

INSTANTIATE_TEST_SUITE_P(
    RestartWhileStuck, RestartMidway,
    testing::Values(
        Midway{"Splash", [](const auto& log, const auto&) { return log.Has("Bootstrap.ShowSplash"); },
               [](const auto&) { return bool(FindObject("SplashScreen")); }, false},
        Midway{"Spinner", [](const auto& log, const auto&) { return log.Has("ChannelVersion url:"); },
               [](const auto&) { return bool(FindObject("Spinner")); }, false},
        Midway{
            "Manifest",
            [](const auto&, const auto& deployment) { return !deployment.server.Requests("/db_27.manifest").empty(); },
            [](const auto& log) { return log.Has("STEP_PACKAGE_CHECK_MANIFEST|END|db"); }, true},
        Midway{"LoadingScreen",
               [](const auto&, const auto& deployment) { return deployment.HasReported("init_loading"); },
               [](const auto&) { return bool(FindObject("LoadingScreen")); }, true},
        Midway{"Character", [](const auto& log, const auto&) { return log.Count("Bootstrap.Spine.Add") == 2; },
               [](const auto&) { return bool(FindObject("Knight")); }, true},
        Midway{"Modules", [](const auto& log, const auto&) { return log.Has("Bootstrap.LoadAssemblyAsDll"); },
               [](const auto& log) { return log.Has("Bootstrap Load Assemblies Completed."); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Startup, AWarmStartFetchesOnlyTheBundleOfAChangedAsset) {
    // Counts the bundle requests that one start causes. The starts must be numbered in order,
    // because the wait is for the total of "started" lines.
    const auto fetchesOfAStart = [&](int start) {
        const std::size_t before = deployment.server.Requests(".bundle").size();
        start == 1 ? deployment.StartClient() : GameEntry::Instance()->ReStart();
        StepUntilLogged("started Hotfix1", start);
        // The screen is loaded here so that its bundles are counted too, whether or not the start
        // needed them.
        const auto home = AssetPackageHelper::LoadAssetAsync<Template>("Assets/DynamicRes/Prefabs/UI/Home.prefab");
        EXPECT_TRUE(Await(home).Succeeded());
        return deployment.server.Requests(".bundle").size() - before;
    };
    EXPECT_EQ(fetchesOfAStart(1), 3u);  // The modules, the screen and its pictures.
    EXPECT_EQ(fetchesOfAStart(2), 0u);
    // Published again under the same version with one changed prefab, so only the bundle that
    // contains it may be fetched.
    deployment.PublishMain("27", {{"Assets/DynamicRes/Prefabs/UI/Back.prefab", R"({"name": "Changed"})"}});
    EXPECT_EQ(fetchesOfAStart(3), 1u);
    // With the cache cleared, the fourth start has to fetch as much as the first.
    Await(AssetPackageHelper::ClearPackageAllCacheBundleFiles());
    EXPECT_EQ(fetchesOfAStart(4), 3u);
}

}  // namespace
