// The main of every test program. Each test needs a process of its own, so that statics start fresh and the engine
// is set up once in a process: ctest starts one for each test by itself. A run by hand that picks more than one test,
// or repeats any, starts one child process for each test and each repetition, and reports them in the way of a run of
// Google Test.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX declares it nowhere.

namespace {

struct Outcome {
    int status = 0;  ///< As `waitpid` gives it.
    std::string output;
};

/// Marks a process that this runner started: it runs what it was given by itself, whatever that is. With "=FILE"
/// after it, the process writes the outcome of each test that it ran into FILE, a line each: "passed", "skipped" or
/// "failed", a space and the test's name. The runner judges a test by that and the process's exit, whatever the
/// test printed and whichever of the library's output flags it was given.
constexpr std::string_view kChildMark = "--kavel_child_process";

/// Writes the outcome of each test to the file that the runner named.
class OutcomeRecorder : public testing::EmptyTestEventListener {
public:
    explicit OutcomeRecorder(const std::string& path) : file_(path, std::ios::app) {}

private:
    void OnTestEnd(const testing::TestInfo& test) override {
        const testing::TestResult& result = *test.result();
        const char* outcome = result.Skipped() ? "skipped" : result.Passed() ? "passed" : "failed";
        file_ << outcome << ' ' << test.test_suite_name() << '.' << test.name() << std::endl;
    }

    std::ofstream file_;
};

/// A file of its own for what one child reports, removed with this object.
class OutcomeFile {
public:
    OutcomeFile() {
        const char* folder = std::getenv("TMPDIR");
        path_ = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/kavel-test-XXXXXX";
        const int descriptor = mkostemp(path_.data(), O_CLOEXEC);
        if (descriptor < 0) throw std::runtime_error("Can't make a file for a test's outcome: " + path_);
        close(descriptor);
    }
    ~OutcomeFile() { unlink(path_.c_str()); }
    OutcomeFile(const OutcomeFile&) = delete;
    OutcomeFile& operator=(const OutcomeFile&) = delete;

    const std::string& Path() const { return path_; }

    /// What the child said of the test `name`: "passed", "skipped", "failed", or nothing when it did not run it.
    std::string OutcomeOf(const std::string& name) const {
        std::ifstream file(path_);
        std::string outcome;
        for (std::string line; std::getline(file, line);) {
            const std::size_t space = line.find(' ');
            if (space != std::string::npos && line.compare(space + 1, std::string::npos, name) == 0) {
                outcome = line.substr(0, space);
            }
        }
        return outcome;
    }

private:
    std::string path_;
};

/// Runs this program again with `args`, its standard output caught, and its errors with it if `withErrors`; else
/// they go where this program's go. The child reports its outcomes into `outcomes`, if given.
Outcome RunSelf(const std::vector<std::string>& args, bool withErrors, const OutcomeFile* outcomes = nullptr) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 3);
    static char self[] = "/proc/self/exe";
    std::string mark(kChildMark);
    if (outcomes != nullptr) mark += "=" + outcomes->Path();
    argv.push_back(self);
    argv.push_back(mark.data());
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (withErrors) posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    pid_t child = 0;
    const int failed = posix_spawn(&child, self, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        throw std::runtime_error(std::string("Can't start a test process: ") + std::strerror(failed));
    }
    Outcome outcome;
    char buffer[8192];
    while (true) {
        const ssize_t count = read(ends[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        outcome.output.append(buffer, static_cast<std::size_t>(count));
    }
    close(ends[0]);
    while (waitpid(child, &outcome.status, 0) < 0 && errno == EINTR) {
    }
    return outcome;
}

/// The names that the listing of the program gives, as "Suite.Name".
std::vector<std::string> ParseListing(const std::string& listing) {
    std::vector<std::string> names;
    std::istringstream lines(listing);
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find("  #"));  // Parameters are written after the name.
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = line;  // Ends with the dot.
        } else if (!suite.empty()) {
            names.push_back(suite + line.substr(line.find_first_not_of(' ')));
        }
    }
    return names;
}

bool IsDisabled(std::string_view name) {
    return name.starts_with("DISABLED_") || name.find(".DISABLED_") != std::string_view::npos ||
           name.find("/DISABLED_") != std::string_view::npos;
}

std::string Plural(std::size_t count, std::string_view what) {
    return std::to_string(count) + " " + std::string(what) + (count == 1 ? "" : "s");
}

/// How a process that `waitpid` gave `status` for ended, to follow "The process of X".
std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return std::string("was ended by signal ") + strsignal(WTERMSIG(status));
    return "ended with exit status " + std::to_string(WEXITSTATUS(status));
}

/// Runs each of `names` once, in a child process of its own given `childArgs` and a filter for the test, one after
/// another, and reports them as the library reports one iteration. Whether none failed.
bool RunIteration(const std::vector<std::string>& names, std::vector<std::string> childArgs) {
    childArgs.emplace_back();
    // Brief output, as the library gives it, names only the tests that fail.
    const bool brief = GTEST_FLAG_GET(brief);
    std::cout << "[==========] Running " << Plural(names.size(), "test") << ", each in a process of its own.\n"
              << std::flush;
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> failed;
    std::size_t skipped = 0;
    for (const std::string& name : names) {
        if (!brief) std::cout << "[ RUN      ] " << name << '\n' << std::flush;
        childArgs.back() = "--gtest_filter=" + name;
        const auto begun = std::chrono::steady_clock::now();
        const OutcomeFile outcomes;
        const Outcome outcome = RunSelf(childArgs, true, &outcomes);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
        const bool exited = WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0;
        const std::string result = outcomes.OutcomeOf(name);
        if (exited && result == "skipped") {
            ++skipped;
            if (!brief) std::cout << "[  SKIPPED ] " << name << " (" << took.count() << " ms)\n" << std::flush;
        } else if (exited && result == "passed") {
            if (!brief) std::cout << "[       OK ] " << name << " (" << took.count() << " ms)\n" << std::flush;
        } else {
            failed.push_back(name);
            std::cout << outcome.output;
            if (!exited) {
                std::cout << "The process of " << name << ' ' << HowItEnded(outcome.status) << '\n';
            } else if (result.empty()) {
                std::cout << "The process of " << name << " ran no test\n";
            }
            std::cout << "[  FAILED  ] " << name << " (" << took.count() << " ms)\n" << std::flush;
        }
    }
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::cout << "[==========] " << Plural(names.size(), "test") << " ran. (" << took.count() << " ms total)\n"
              << "[  PASSED  ] " << Plural(names.size() - failed.size() - skipped, "test") << ".\n";
    if (skipped != 0) std::cout << "[  SKIPPED ] " << Plural(skipped, "test") << ".\n";
    if (!failed.empty()) {
        std::cout << "[  FAILED  ] " << Plural(failed.size(), "test") << ", listed below:\n";
        for (const std::string& name : failed) std::cout << "[  FAILED  ] " << name << '\n';
    }
    std::cout << std::flush;
    return failed.empty();
}

/// Runs each test that `args` pick in a child process of its own, one after another, as many times as the library's
/// repeat flag says: each time in new processes, as a test repeated in its process would find the engine set up.
int RunEachAlone(const std::vector<std::string>& args) {
    std::vector<std::string> listing = args;
    listing.emplace_back("--gtest_list_tests");
    const Outcome listed = RunSelf(listing, false);
    if (listed.status != 0) {
        std::cerr << listed.output << "The tests could not be listed: the process that lists them "
                  << HowItEnded(listed.status) << '\n';
        return 1;
    }
    std::vector<std::string> names = ParseListing(listed.output);
    if (!GTEST_FLAG_GET(also_run_disabled_tests)) std::erase_if(names, IsDisabled);

    std::vector<std::string> childArgs;
    std::ranges::copy_if(args, std::back_inserter(childArgs),
                         [](const std::string& arg) { return !arg.starts_with("--gtest_filter="); });
    childArgs.emplace_back("--gtest_repeat=1");  // Last, so that it wins over an earlier flag and GTEST_REPEAT.

    // As the library does: no iteration for 0, and without end for a count below 0.
    const std::int32_t repeat = GTEST_FLAG_GET(repeat);
    bool passed = true;
    for (std::int64_t iteration = 1; repeat < 0 || iteration <= repeat; ++iteration) {
        if (repeat != 1) std::cout << "\nRepeating all tests (iteration " << iteration << ") . . .\n\n" << std::flush;
        passed = RunIteration(names, childArgs) && passed;
    }
    return passed ? 0 : 1;
}

/// Whether the arguments that the test library left hold one that makes it print its help and run nothing: "--help",
/// or a flag of its own that it did not know.
bool AsksForHelp(int argc, char** argv) {
    return std::any_of(argv + 1, argv + argc, [](std::string_view arg) {
        if (arg == "--help") return true;
        const std::size_t lead = arg.starts_with("--") ? 2 : arg.starts_with('-') || arg.starts_with('/') ? 1 : 0;
        if (lead == 0) return false;
        arg.remove_prefix(lead);
        return !arg.starts_with("gtest_internal_") && (arg.starts_with("gtest_") || arg.starts_with("gtest-"));
    });
}

/// Whether this process runs what it was asked for by itself: the help, a listing, one test named in full and run once,
/// as ctest asks, or whatever this runner gave one of the processes that it started.
bool RunsInProcess(bool child, int argc, char** argv) {
    if (child || GTEST_FLAG_GET(list_tests) || AsksForHelp(argc, argv)) return true;
    if (GTEST_FLAG_GET(repeat) != 1) return false;  // Each repetition of a test needs a process of its own too.
    const std::string filter = GTEST_FLAG_GET(filter);
    return !filter.empty() && filter.find_first_of("*?:-") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    const bool child =
        first.starts_with(kChildMark) && (first.size() == kChildMark.size() || first[kChildMark.size()] == '=');
    std::string outcomes;
    if (child) {
        if (first.size() > kChildMark.size()) outcomes = first.substr(kChildMark.size() + 1);
        std::copy(argv + 2, argv + argc + 1, argv + 1);  // With the closing null pointer.
        --argc;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (!outcomes.empty()) testing::UnitTest::GetInstance()->listeners().Append(new OutcomeRecorder(outcomes));
    if (RunsInProcess(child, argc, argv)) return RUN_ALL_TESTS();
    try {
        return RunEachAlone(args);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
