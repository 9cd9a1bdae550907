/*
 * Compares the framework's log with spdlog, once for a line that is written and once for a line
 * that is dropped by its level. Both sides of a pair log the same text with a counter that changes
 * each time. The spdlog side ends in a sink that formats the line and discards it, so no output
 * device takes part in its time.
 */
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "framework/core/logs/log.h"
#include "measure.h"

namespace {

/// Formats each line, as a sink that writes would, and throws it away.
class DiscardingSink : public spdlog::sinks::base_sink<std::mutex> {
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        // Without this the compiler could treat the formatted text as unused and remove work that
        // is meant to be timed.
        benchmark::DoNotOptimize(line.data());
    }
    void flush_() override {}
};

spdlog::logger Yardstick() {
    spdlog::logger logger("STARTUP", std::make_shared<DiscardingSink>());
    logger.set_pattern("[%04t-%L-%n]#: %v");  // The thread's number stands in for the serial.
    return logger;
}

void OurLine(benchmark::State& state) {
    Engine::Console::SetOutputEnabled(false);
    int value = 0;
    for (auto _ : state) Framework::Log::Startup().I("LOADTIME|Bootstrap.LoadInnerPackage|{0}", ++value);
}

void TheirLine(benchmark::State& state) {
    spdlog::logger logger = Yardstick();
    int value = 0;
    for (auto _ : state) logger.info("LOADTIME|Bootstrap.LoadInnerPackage|{0}", ++value);
}

void OurDropped(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        Framework::Log::Net().D("Received {0} bytes", ++value);
        // Makes the compiler assume that memory has changed, so the check that drops the line is
        // done anew in each iteration and not moved out of the loop.
        benchmark::ClobberMemory();
    }
}

void TheirDropped(benchmark::State& state) {
    spdlog::logger logger = Yardstick();
    int value = 0;
    for (auto _ : state) {
        // A new spdlog logger lets through info and above, so this call returns before it formats
        // anything.
        logger.debug("Received {0} bytes", ++value);
        benchmark::ClobberMemory();
    }
}

}  // namespace

KAVEL_SOLO_RATIO("log-line", 1.25, OurLine, TheirLine)
KAVEL_SOLO_RATIO("log-dropped", 1.5, OurDropped, TheirDropped)
