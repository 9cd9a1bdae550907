#pragma once

#include <benchmark/benchmark.h>

/// The speed targets. scripts/bench runs each one in a process of its own.
namespace Bench {

using Side = void (*)(benchmark::State&);

bool AddRatio(const char* name, double target, Side subject, Side yardstick);
bool AddCount(const char* name, double target, double (*count)());

}  // namespace Bench

/// The time of one iteration of `subject` over one of `yardstick`: the two take turns, and the medians are compared.
#define KAVEL_RATIO(name, target, subject, yardstick) \
    [[maybe_unused]] static const bool subject##Added = Bench::AddRatio(name, target, subject, yardstick);

/// A figure that `count` works out itself, such as a number of frames.
#define KAVEL_COUNT(name, target, count) \
    [[maybe_unused]] static const bool count##Added = Bench::AddCount(name, target, count);
