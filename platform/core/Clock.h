#pragma once
// The engine's wall clock and time zone: the one place that reads the system time. Static and
// process-wide. The desktop runs it on the system clock and zone; tests and headless runs fix it
// at an instant and a zone offset, and the frame loop advances fixed time with virtual time.
// Safe to read from any thread; set it from the main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

namespace engine {

class Clock {
public:
    // Now, as a Utc value; Now() and Today() are local to the clock's zone (Local).
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    // Midnight that began the local day of the instant (a Utc value is converted first; an
    // Unspecified one is taken as local), as a Local value. LocalMidnight() is Today().
    static DateTime LocalMidnight();
    static DateTime LocalMidnight(const DateTime& instant);

    // Windows file times (100-ns ticks since 1601-01-01 UTC), always of the UTC instant.
    static int64_t UtcNowFileTime();
    static int64_t LocalMidnightFileTime();  // today's local midnight as an instant
    static int64_t UtcNowUnixMilliseconds();
    static int64_t UtcNowUnixSeconds();

    // Freezes the clock at the instant (a Local value is converted to UTC; an Unspecified one is
    // taken as UTC). It then moves only through Advance.
    static void SetFixed(const DateTime& instant);
    // Moves fixed time forward (or back); fractions of a tick carry over to the next call, so 60
    // steps of 1/60 s make exactly one second. Does nothing on the system clock.
    static void Advance(double seconds);
    static void Advance(TimeSpan span);
    static void UseSystemClock();
    static bool IsFixed();

    // A fixed zone offset in minutes east of UTC (+07:00 is 420, -05:00 is -300); false, and no
    // change, outside -14:00..+14:00.
    static bool SetTimeZoneOffset(int minutes);
    static bool SetTimeZoneOffset(TimeSpan offset);  // whole minutes only
    // Follows the device's zone, daylight saving included, instant by instant.
    static void UseSystemTimeZone();
    static bool UsesSystemTimeZone();
    static TimeSpan TimeZoneOffset();  // the offset in force now
    static TimeSpan UtcOffsetAt(const DateTime& utcInstant);
    static TimeSpan UtcOffsetForLocal(const DateTime& localTime);

    // "Z", "+HH:MM", "+HHMM" or "+HH" (or "-") to minutes east of UTC, up to 14 hours; nothing
    // on any other text.
    static std::optional<int> ParseZone(std::string_view text);
    static std::string FormatZone(int minutes);  // "+07:00", "-05:00", "+00:00"
    static std::string FormatZone(TimeSpan offset);

    // The whole clock setting, for tests that change it and put it back.
    struct Settings {
        bool fixed = false;
        int64_t fixedTicks = 0;
        double carryTicks = 0;
        bool systemZone = true;
        int offsetMinutes = 0;
    };
    static Settings Save();
    static void Restore(const Settings& settings);
};

}  // namespace engine
