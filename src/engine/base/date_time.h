#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A date and a time of day in no particular zone, as 100-nanosecond ticks since 0001-01-01 00:00. Any thread.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    DateTime() = default;
    /// Throws `ArgumentError` outside the years 1 to 9999.
    explicit DateTime(std::int64_t ticks);

    static DateTime Now();  ///< In the device's zone.
    static DateTime UtcNow();

    std::int64_t Ticks() const { return ticks_; }
    /// Replaces "yyyy", "MM", "dd", "HH", "mm" and "ss" in the pattern; the default is "yyyy-MM-dd HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

}  // namespace Engine
