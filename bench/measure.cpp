/*
 * Keeps the list of speed targets and measures the one named on the command line. The macros of
 * the header fill the list during static initialization, so it is complete when main starts. A
 * ratio runs its two sides in turn through Google Benchmark, collects the time per iteration of
 * each in a reporter, and divides the medians. A count just calls its function.
 */
#include "measure.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <sched.h>

namespace Bench {
namespace {

constexpr int kRounds = 25;
constexpr double kSecondsPerRound = 0.1;

struct Target {
    std::string name;
    double limit;
    std::function<double()> measure;
};

// Targets are added by static initializers in other source files, whose order is not fixed. A
// static inside the function is constructed at the first call, whichever file comes first.
std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

/// Keeps the time per iteration of each run in place of printing it.
class Samples : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // A side that called SkipWithError gives no usable time. Nothing here catches the
            // exception, so the program ends abnormally and not with a figure.
            if (run.error_occurred) throw std::runtime_error(run.error_message);
            times_.push_back(run.GetAdjustedRealTime());
        }
    }

    // Sorts in place and takes the middle: of 25 samples, the one at index 12. Without samples,
    // at() throws.
    double Median() {
        std::ranges::sort(times_);
        return times_.at(times_.size() / 2);
    }

private:
    std::vector<double> times_;
};

/// The last processor that the process may use.
void KeepToOneProcessor() {
    // The mask starts as what the process is allowed, so the choice respects limits set from
    // outside: with processors 0 to 3 and 6 allowed, the scan from the top stops at 6. Threads
    // started later inherit the mask, which is why sides that rely on other threads must not be
    // solo.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) throw std::runtime_error("The processors can't be read");
    int last = CPU_SETSIZE - 1;
    while (last > 0 && !CPU_ISSET(last, &set)) --last;
    CPU_ZERO(&set);
    CPU_SET(last, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) throw std::runtime_error("The thread can't be kept in place");
}

double Ratio(Side subject, Side yardstick, bool solo) {
    if (solo) KeepToOneProcessor();
    // Real time is what the reporter reads, and it includes waiting for other threads. At 0.1
    // seconds a side, 25 rounds of both take at least five seconds.
    benchmark::RegisterBenchmark("subject", subject)->MinTime(kSecondsPerRound)->UseRealTime();
    benchmark::RegisterBenchmark("yardstick", yardstick)->MinTime(kSecondsPerRound)->UseRealTime();
    Samples ours;
    Samples theirs;
    // Taking turns spreads a slow spell of the machine over both sides, and the medians then
    // ignore the few rounds that it spoiled.
    for (int round = 0; round < kRounds; ++round) {
        benchmark::RunSpecifiedBenchmarks(&ours, "^subject");
        benchmark::RunSpecifiedBenchmarks(&theirs, "^yardstick");
    }
    return ours.Median() / theirs.Median();
}

}  // namespace

bool AddRatio(const char* name, double target, Side subject, Side yardstick, bool solo) {
    Targets().push_back({name, target, [=] { return Ratio(subject, yardstick, solo); }});
    return true;
}

bool AddCount(const char* name, double target, double (*count)()) {
    Targets().push_back({name, target, count});
    return true;
}

}  // namespace Bench

/// Without an argument, lists the program's targets; with a name, measures that one, and ends with `kMissed` when its
/// figure misses the target.
int main(int argc, char** argv) {
    constexpr int kMissed = 3;  // Told apart from a crash by scripts/bench.
    int status = 0;
    for (const auto& target : Bench::Targets()) {
        if (argc < 2) {
            std::puts(target.name.c_str());
        } else if (target.name == argv[1]) {
            const double figure = target.measure();
            // A figure equal to the limit still meets it, so a count with the target 0 passes at
            // exactly 0.
            const bool met = figure <= target.limit;
            std::printf("%-18s %6.3g   target %g%s\n", target.name.c_str(), figure, target.limit,
                        met ? "" : "   MISSED");
            if (!met) status = kMissed;
        }
    }
    return status;
}
