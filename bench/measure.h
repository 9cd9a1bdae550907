#pragma once

#include <benchmark/benchmark.h>

/// The speed targets. scripts/bench runs each one in a process of its own.
namespace Bench {

using Side = void (*)(benchmark::State&);

/// `solo`: both sides run on the measuring thread alone, which then keeps to one processor.
bool AddRatio(const char* name, double target, Side subject, Side yardstick, bool solo);
bool AddCount(const char* name, double target, double (*count)());

}  // namespace Bench

/// The time of one iteration of `subject` over one of `yardstick`: the two take turns, and the medians are compared.
#define KAVEL_RATIO(name, target, subject, yardstick) \
    [[maybe_unused]] static const bool subject##Added = Bench::AddRatio(name, target, subject, yardstick, false);

/// The same for sides that run on the measuring thread alone. It then keeps to one processor: a thread that the system
/// moves to another loses what the caches held for it, and the figure would change with how often that happened.
#define KAVEL_SOLO_RATIO(name, target, subject, yardstick) \
    [[maybe_unused]] static const bool subject##Added = Bench::AddRatio(name, target, subject, yardstick, true);

/// A figure that `count` works out itself, such as a number of frames.
#define KAVEL_COUNT(name, target, count) \
    [[maybe_unused]] static const bool count##Added = Bench::AddCount(name, target, count);
