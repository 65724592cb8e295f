#pragma once
// Calendar values of the engine: a point in time (DateTime), a duration (TimeSpan) and their texts.
// Plain values owned by whoever holds them. They count 100-ns ticks from 0001-01-01 00:00 on the
// proleptic Gregorian calendar, so saved Windows file times (ticks since 1601-01-01 UTC) convert
// without loss. Conversions between UTC and local time go through engine::Clock's time zone.
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised by the custom date and duration formats on a pattern they cannot read.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

// A signed duration in 100-ns ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(Raw{}, ticks); }
    // The double forms round to the nearest millisecond (halves away from zero), so durations
    // counted in float seconds show whole milliseconds; NaN gives zero, out-of-range saturates.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan MaxValue() { return FromTicks(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return FromTicks(INT64_MIN); }

    constexpr int64_t Ticks() const { return ticks_; }
    // Whole components, each carrying the sign of the span (-1.5 h has Hours -1, Minutes -30).
    constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan Duration() const;  // the absolute value (MinValue saturates to MaxValue)
    TimeSpan operator-() const;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // The duration format language: standard "c", "g", "G", or a custom pattern of d..dddddddd,
    // h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF, '...' or "..." literals, \x escapes and %x.
    // Components are shown without sign. Any other character throws FormatError.
    std::string ToString(std::string_view format) const;

private:
    struct Raw {};
    constexpr TimeSpan(Raw, int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

enum class DayOfWeek : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Whether a DateTime holds a UTC value, a local value in the clock's zone, or neither said.
enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;          // 9999-12-31 23:59:59.9999999
    static constexpr int64_t FileTimeEpochTicks = 504'911'232'000'000'000;  // 1601-01-01
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;      // 1970-01-01

    constexpr DateTime() = default;  // 0001-01-01 00:00, unspecified
    // Ticks outside [0, MaxTicks] saturate to the nearest end.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Throws std::out_of_range on a date or time that does not exist (2025-02-29, hour 24).
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1..366
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const;

    // The whole-unit adders are exact; the double adders round to the nearest millisecond like
    // TimeSpan::FromSeconds. Results beyond the calendar's range saturate.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;  // the day clamps to the month's length (Jan 31 + 1 = Feb 28/29)
    DateTime AddYears(int years) const;
    TimeSpan Subtract(DateTime other) const { return *this - other; }

    // Utc stays; Local and Unspecified are taken as local time in the clock's zone.
    DateTime ToUniversalTime() const;
    // Local stays; Utc and Unspecified are taken as UTC.
    DateTime ToLocalTime() const;

    // Windows file time (100-ns ticks since 1601-01-01 UTC) of the instant. ToFileTime takes an
    // Unspecified value as local time; ToFileTimeUtc takes it as UTC (no zone shift). Values
    // before 1601 give negative file times.
    int64_t ToFileTime() const;
    int64_t ToFileTimeUtc() const;
    static DateTime FromFileTime(int64_t fileTime);     // as local time in the clock's zone (Local)
    static DateTime FromFileTimeUtc(int64_t fileTime);  // as UTC (Utc)
    // Unix epoch milliseconds (floor), with an Unspecified value taken as UTC.
    int64_t ToUnixTimeMilliseconds() const;
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);  // Utc

    // ISO-8601 "yyyy-MM-ddTHH:mm:ss[.FFFFFFF]" followed by "Z" (Utc), the zone offset such as
    // "+07:00" (Local) or nothing (Unspecified).
    std::string ToIsoString() const;
    // The date format language: standard "o", "s", "u", or a custom pattern (yyyy, MM, MMMM, dd,
    // ddd, HH, hh, mm, ss, f.., tt, zzz, K, quoted literals, \x escapes; other characters are
    // copied). Month and day names are English. Throws FormatError on a bad pattern.
    std::string ToString(std::string_view format) const;
    std::string ToString() const { return ToIsoString(); }

    // ISO-8601 date, or date and time with "T" or a blank between them, minutes, seconds and up to
    // seven fraction digits optional, then an optional "Z" or offset (+HH:MM, +HHMM, +HH). "Z"
    // gives a Utc value, an offset a Local value of the same instant in the clock's zone, and no
    // zone an Unspecified value. Nothing when the text is not such a date or the date does not exist.
    static std::optional<DateTime> Parse(std::string_view text);
    // Reads text that matches a custom pattern exactly (the numeric and name specifiers of
    // ToString, quoted literals and escapes). With zz/zzz/K in the pattern and an offset or "Z" in
    // the text the value is converted to local time (Local). Parts the pattern lacks default to
    // 0001-01-01 00:00.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

    static const char* MonthName(int month);            // "January"; "" outside 1..12
    static const char* DayName(engine::DayOfWeek day);  // "Sunday"

    // Instants compare by ticks alone, whatever their kind.
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
