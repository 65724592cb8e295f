#pragma once
// The SDK's clock readings, all through the engine clock so that tests can fix and step them.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"

class FTime {
public:
    // Unix epoch milliseconds, UTC.
    static int64_t CurrentTimeMillis() { return engine::Clock::UtcNowUnixMilliseconds(); }
    static int64_t CurrentTimeSec() { return engine::Clock::UtcNowUnixSeconds(); }
    // A high-resolution stamp for ordering, in units of 100 ns ticks times 100; not a date.
    static int64_t CurrentTimeNano() {
        auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count() /
                     100;
        return ticks * 100;
    }
    static std::string DateToString(const engine::DateTime& date) { return date.ToString("yyyy-MM-dd"); }
    static std::optional<engine::DateTime> StringToDate(std::string_view text) {
        return engine::DateTime::Parse(text);
    }
    // Whole days in that many milliseconds, truncated toward zero.
    static int64_t DateSinceEpoch(int64_t milliseconds) { return milliseconds / 86'400'000; }
};
