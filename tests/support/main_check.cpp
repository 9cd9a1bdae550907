// Tests that end their process in known ways, so that a check can see what the runner of main.cpp says of each when
// the program is run by hand. ctest doesn't run them as tests.
#include <cstdlib>

#include <gtest/gtest.h>
#include <sys/prctl.h>

namespace {

TEST(RunnerCheck, Passes) { SUCCEED(); }

// Ends before the library hears that the test ended: a crash, that leaves no core file behind.
TEST(RunnerCheck, Aborts) {
    prctl(PR_SET_DUMPABLE, 0);
    std::abort();
}

// std::_Exit, as a sanitizer's check at exit would change the status.
TEST(RunnerCheck, ExitsWithOne) { std::_Exit(1); }

TEST(RunnerCheck, ExitsCleanlyUnreported) { std::_Exit(0); }

}  // namespace
