/*
 * Runs the built player as a separate process and checks its exit code and output and, for the
 * windowed run, its log. `Command` assembles the command line; `Run` executes it and folds code
 * and output into one string, so that one matcher covers both. Each test gets its own data and
 * home folders.
 */
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/base/format.h"
#include "support/temp_folder.h"

namespace {

using Engine::Format;
using testing::HasSubstr;

class Player : public testing::Test {
protected:
    /// Runs a shell command, and gives its exit code followed by what it printed.
    std::string Run(const std::string& command) const {
        // The redirection empties the file at each run, so a case does not see the output of the
        // one before.
        const int status = std::system(Format("{0} >'{1}' 2>&1", command, home.Path("output")).c_str());
        // -1 stands for a shell that did not exit normally, for instance one ended by a signal.
        return Format("{0}: {1}", WIFEXITED(status) ? WEXITSTATUS(status) : -1, home.Read("output"));
    }

    std::string Command(const std::string& options) const {
        return Format("'{0}' --data '{1}' --home '{2}' {3}", PLAYER, data.Path(), home.Path(), options);
    }

    Testing::TempFolder data, home;
};

TEST_F(Player, SaysInOneLineWhatIsWrongAndEndsWithItsCode) {
    data.Write("Scenes/empty.scene", R"({"name": "empty"})");
    data.Write("Scenes/broken.scene", R"({"name": "broken", "components": [{"type": "Nope"}]})");
    const std::pair<std::string, const char*> cases[] = {
        {Command("--headless --frames 2 --scene empty"), "0: "},
        {Command("--frames 0"), "2: kavel: --frames[^\n]*\n"},
        {Format("'{0}' --data /missing --home '{1}'", PLAYER, home.Path()), "2: kavel: --data[^\n]*/missing[^\n]*\n"},
        {Command("--headless --scene broken"), "1: kavel: Scenes/broken.scene: [^\n]*'Nope'\n"},
        {Command("--headless"), "1: kavel: Scenes/Start.scene: There is no such file\n"},
        {"SDL_VIDEO_EGL_DRIVER=/missing.so " + Command("--headless"), "1: kavel: OpenGL ES 3 is not available[^\n]*\n"},
    };
    // The pattern has to match the whole text. "0: " therefore means that nothing was printed, and
    // a pattern with one closing newline admits no second line.
    for (const auto& [command, outcome] : cases) EXPECT_THAT(Run(command), testing::MatchesRegex(outcome)) << command;
}

TEST_F(Player, EndsWithOneAfterAnUnhandledError) {
    data.Write("Scenes/Start.scene", R"({"name": "Start", "children": [
        {"name": "Early", "components": [{"type": "Proxy", "autoReflectBuild": true}]}]})");
    EXPECT_THAT(Run(Command("--headless --frames 1")), testing::StartsWith("1: MissingReferenceError"));
}

TEST_F(Player, ARealClickInARealWindowPressesAButton) {
    std::filesystem::copy(SAMPLE_DATA, data.Path(), std::filesystem::copy_options::recursive);
    // Written after the copy, which would throw if a file of this name were already in its way.
    data.Write("cfg.txt", R"({"platform_url": "http://127.0.0.1:1"})");
    // Without `WAYLAND_DISPLAY` the window goes to the virtual X server, for which `-a` picks a
    // free number. The options are empty, so the player is not headless.
    const std::string outcome =
        Run(Format("env -u WAYLAND_DISPLAY xvfb-run -a -s '-screen 0 900x1500x24' '{0}' '{1}' {2}",
                   HERE "/click_retry.sh", home.Path("log"), Command("")));
    EXPECT_THAT(outcome, testing::StartsWith("0: "));
    EXPECT_THAT(home.Read("log"), HasSubstr("SDK event: fetch_version"));
}

}  // namespace
