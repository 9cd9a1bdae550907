/*
 * Moves between ticks and the system's calendar. Clock readings become ticks by adding the Unix
 * epoch, and ticks go back to Unix seconds so that the C library can split them into date parts.
 * `Now` shifts the result of `UtcNow` by the zone's offset, so it holds wall time without a note
 * of the zone.
 */
#include "engine/base/date_time.h"

#include <chrono>
#include <ctime>

#include "engine/base/errors.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

// The last tick of 9999-12-31.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

std::time_t UnixSeconds(std::int64_t ticks) {
    // Dividing before subtracting rounds down for times before 1970 too: half a second before the
    // epoch gives -1, where dividing the difference would give 0.
    return ticks / DateTime::kTicksPerSecond - DateTime::kUnixEpochTicks / DateTime::kTicksPerSecond;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw ArgumentError(Format("{0} ticks are no date", ticks), "ticks");
}

DateTime DateTime::UtcNow() {
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(kUnixEpochTicks + std::chrono::duration_cast<Tick>(sinceEpoch).count());
}

DateTime DateTime::Now() {
    const std::int64_t utc = UtcNow().ticks_;
    const std::time_t seconds = UnixSeconds(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC, with daylight saving included: 3600 adds
    // 36'000'000'000 ticks.
    return DateTime(utc + local.tm_gmtoff * kTicksPerSecond);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::time_t seconds = UnixSeconds(ticks_);
    std::tm parts{};
    // The UTC variant applies no zone, since the ticks already hold the time to show.
    gmtime_r(&seconds, &parts);
    const std::pair<std::string_view, int> items[] = {{"yyyy", parts.tm_year + 1900}, {"MM", parts.tm_mon + 1},
                                                      {"dd", parts.tm_mday},          {"HH", parts.tm_hour},
                                                      {"mm", parts.tm_min},           {"ss", parts.tm_sec}};
    std::string text(pattern.empty() ? "yyyy-MM-dd HH:mm:ss" : pattern);
    // The mark's length sets the padding, so "MM" is written with the format "00". The inserted
    // values are digits, in which no later mark can match.
    for (const auto& [mark, value] : items) text = Replace(text, mark, ToText(value, std::string(mark.size(), '0')));
    return text;
}

}  // namespace Engine
