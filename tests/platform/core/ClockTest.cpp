/*
 * Pins down the calendar, time-span and clock types together, since local dates depend on the
 * clock's current zone. The fixture saves and restores the process-wide clock settings around each
 * test, which typically sets a zone, optionally fixes the time, and then checks conversions
 * against tables of known instants. Zones are minutes east of UTC, and a DateTime's kind decides
 * whether conversions shift it. Parsing and formatting are checked in both directions, including
 * text and patterns that must be refused. The TimeSpan tests touch no clock state and run without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"

namespace engine {

// Failures show dates as text.
void PrintTo(const DateTime& value, std::ostream* out) {
    *out << value.ToIsoString();
}
// Both overloads belong in engine itself, outside the unnamed namespace: gtest finds them by
// argument-dependent lookup, which does not follow into an unnamed namespace. Otherwise failures
// would fall back to another printed form.
void PrintTo(const TimeSpan& value, std::ostream* out) {
    *out << value.ToString();
}

namespace {

// Every test here changes the process-wide clock; put it back afterwards.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Clock::Save(); }
    void TearDown() override { Clock::Restore(saved_); }

    // Uses EXPECT because a function that returns a value cannot contain ASSERT. On unreadable
    // text the failure is recorded and the default DateTime comes back, so the caller carries on
    // without dereferencing an empty optional.
    static DateTime Iso(const std::string& text) {
        const auto value = DateTime::Parse(text);
        EXPECT_TRUE(value.has_value()) << text;
        return value.value_or(DateTime());
    }

private:
    Clock::Settings saved_;
};

TEST_F(ClockTest, FileTimesOfKnownInstants) {
    struct Case {
        const char* iso;
        int64_t fileTime;
    };
    // File times count 100-nanosecond ticks from 1601-01-01 UTC. The 1970 row is the distance
    // between the two epochs, 11,644,473,600 seconds times 10,000,000. The .789 row checks that
    // the fraction survives.
    const Case cases[] = {
        {"1601-01-01T00:00:00Z", 0},
        {"1970-01-01T00:00:00Z", 116'444'736'000'000'000},
        {"2026-12-26T09:00:00Z", 134'427'492'000'000'000},
        {"2024-02-29T12:34:56.789Z", 133'536'836'967'890'000},
    };
    // East, west and zero offsets run over the same table because a UTC value's file time must not
    // depend on the zone.
    for (const int zone : {0, 420, -300}) {
        ASSERT_TRUE(Clock::SetTimeZoneOffset(zone));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.iso) + " zone " + std::to_string(zone));
            const DateTime utc = Iso(c.iso);
            EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
            EXPECT_EQ(utc.ToFileTimeUtc(), c.fileTime);
            EXPECT_EQ(utc.ToFileTime(), c.fileTime);
            EXPECT_EQ(DateTime::FromFileTimeUtc(c.fileTime).ToIsoString(), c.iso);
            // Read back as local time, the same instant comes out again whatever the zone.
            const DateTime local = DateTime::FromFileTime(c.fileTime);
            EXPECT_EQ(local.Kind(), DateTimeKind::Local);
            // Local ticks hold the wall-clock reading, so they differ from UTC ticks by the
            // offset. At -300 the 1601 row reads 19:00 on the last day of 1600, showing that file
            // time zero is not the earliest date.
            EXPECT_EQ(local.Ticks() - utc.Ticks(), zone * TimeSpan::TicksPerMinute);
            EXPECT_EQ(local.ToFileTime(), c.fileTime);
            EXPECT_EQ(local.ToFileTimeUtc(), c.fileTime);
        }
    }
}

TEST_F(ClockTest, LocalCalendarFollowsTheZone) {
    struct Case {
        const char* utc;
        int zone;
        const char* local;
        int dayOfYear;
        DayOfWeek dayOfWeek;
        int64_t midnightFileTime;  // the local midnight as its UTC instant
    };
    // In the first row 20:00Z at +07:00 is already 03:00 on the 27th. That local day began at
    // 17:00Z on the 26th, which is the last column. At -05:00 the same instant belongs to the
    // 26th, whose midnight was 05:00Z.
    const Case cases[] = {
        {"2026-12-26T20:00:00Z", 420, "2026-12-27T03:00:00+07:00", 361, DayOfWeek::Sunday,
         134'427'780'000'000'000},
        {"2026-12-26T20:00:00Z", -300, "2026-12-26T15:00:00-05:00", 360, DayOfWeek::Saturday,
         134'427'348'000'000'000},
        {"2026-12-26T20:00:00Z", 0, "2026-12-26T20:00:00+00:00", 360, DayOfWeek::Saturday,
         134'427'168'000'000'000},
        // Across a year end: +07:00 is already in 2027, -05:00 still in 2026.
        {"2026-12-31T20:00:00Z", 420, "2027-01-01T03:00:00+07:00", 1, DayOfWeek::Friday,
         134'432'100'000'000'000},
        {"2026-12-31T20:00:00Z", -300, "2026-12-31T15:00:00-05:00", 365, DayOfWeek::Thursday,
         134'431'668'000'000'000},
        // A leap day that only one of the zones has reached.
        {"2024-02-29T02:00:00Z", -300, "2024-02-28T21:00:00-05:00", 59, DayOfWeek::Wednesday,
         133'535'700'000'000'000},
        {"2024-02-29T02:00:00Z", 420, "2024-02-29T09:00:00+07:00", 60, DayOfWeek::Thursday,
         133'536'132'000'000'000},
        {"2024-12-31T12:00:00Z", 0, "2024-12-31T12:00:00+00:00", 366, DayOfWeek::Tuesday,
         133'800'768'000'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.utc) + " zone " + std::to_string(c.zone));
        ASSERT_TRUE(Clock::SetTimeZoneOffset(c.zone));
        // The fixed time is an instant in UTC; the zone set on the line before is applied when Now
        // reads it.
        Clock::SetFixed(Iso(c.utc));
        const DateTime now = Clock::Now();
        EXPECT_EQ(now.Kind(), DateTimeKind::Local);
        EXPECT_EQ(now.ToIsoString(), c.local);
        EXPECT_EQ(now.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(now.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(Clock::UtcNowFileTime(), Iso(c.utc).ToFileTimeUtc());
        EXPECT_EQ(Clock::LocalMidnightFileTime(), c.midnightFileTime);
        EXPECT_EQ(Clock::Today(), now.Date());
        // Ties the two routes to midnight together: passing the current UTC instant must give the
        // same local day as Today.
        EXPECT_EQ(Clock::LocalMidnight(Clock::UtcNow()), Clock::Today());
        EXPECT_EQ(DateTime::FromFileTime(Clock::UtcNowFileTime()), now);
        EXPECT_EQ(Clock::TimeZoneOffset(), TimeSpan::FromMinutes(c.zone));
    }
}

TEST_F(ClockTest, AdvanceMovesFixedTimeWithoutDrift) {
    const DateTime start = Iso("2026-12-26T09:00:00Z");
    Clock::SetFixed(start);
    EXPECT_TRUE(Clock::IsFixed());
    // A sixtieth of a second is 166,666.67 ticks. Cutting each step to whole ticks would lose 40
    // over 60 frames, and rounding to 17 ms would gain 20 ms, so the exact comparison below needs
    // the remainder to carry over between calls.
    for (int frame = 0; frame < 60; ++frame) Clock::Advance(1.0 / 60.0);
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(1));
    for (int frame = 0; frame < 3600; ++frame) Clock::Advance(1.0 / 60.0);
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(61));
    Clock::Advance(TimeSpan(0, 1, 0));
    // Negative steps move the fixed time backwards. The minute before brings the total to 121
    // seconds, and this takes off half a second.
    Clock::Advance(-0.5);
    EXPECT_EQ(Clock::UtcNow(), start.AddSeconds(121).AddMilliseconds(-500));

    // Advancing means nothing to the system clock.
    Clock::UseSystemClock();
    EXPECT_FALSE(Clock::IsFixed());
    Clock::Advance(86400.0 * 365);
    const auto systemNow = std::chrono::system_clock::now();
    const auto unixMillis =
        std::chrono::duration_cast<std::chrono::milliseconds>(systemNow.time_since_epoch()).count();
    // The minute of tolerance covers the gap between the two clock readings, yet is far smaller
    // than the year passed to Advance, so a step that took effect would show.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNowUnixMilliseconds()), static_cast<double>(unixMillis),
                60'000.0);
}

// The desktop follows the device's zone, daylight saving included. A POSIX zone rule needs no
// zone database: New York, standard -05:00, summer -04:00 from the 2nd Sunday of March at 02:00
// to the 1st Sunday of November at 02:00.
TEST_F(ClockTest, SystemZoneFollowsDaylightSaving) {
    const char* previous = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer from getenv. Afterwards the pointer
    // serves just as a flag for whether TZ was set at all.
    const std::string saved = previous ? previous : "";
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    // Makes the C library read the changed TZ.
    tzset();
    Clock::UseSystemTimeZone();
    EXPECT_TRUE(Clock::UsesSystemTimeZone());

    Clock::SetFixed(Iso("2026-07-01T12:00:00Z"));
    EXPECT_EQ(Clock::Now().ToIsoString(), "2026-07-01T08:00:00-04:00");
    Clock::SetFixed(Iso("2026-01-15T12:00:00Z"));
    EXPECT_EQ(Clock::Now().ToIsoString(), "2026-01-15T07:00:00-05:00");
    EXPECT_EQ(Clock::TimeZoneOffset(), TimeSpan(-5, 0, 0));
    // Local to UTC takes the offset of the local time's own season.
    EXPECT_EQ(DateTime(2026, 7, 1, 8, 0, 0, DateTimeKind::Local).ToUniversalTime().ToIsoString(),
              "2026-07-01T12:00:00Z");
    // The night the clocks go forward: 01:59 is still -05:00, 03:00 already -04:00.
    EXPECT_EQ(DateTime(2026, 3, 8, 1, 59, 0).ToUniversalTime().ToIsoString(), "2026-03-08T06:59:00Z");
    EXPECT_EQ(DateTime(2026, 3, 8, 3, 0, 0).ToUniversalTime().ToIsoString(), "2026-03-08T07:00:00Z");

    // The fixture restores the clock's settings but not the environment, so this must happen here.
    // Unsetting is distinct from setting an empty TZ, which is why the two cases are separate. A
    // fatal assertion added above would return early and skip this step.
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(ClockTest, SetFixedTakesTheInstantOfLocalAndUnspecifiedValues) {
    ASSERT_TRUE(Clock::SetTimeZoneOffset(420));
    // 03:00 on the 27th at +07:00 is 20:00Z on the 26th. The same numbers without a kind, further
    // down, stay at 03:00.
    Clock::SetFixed(DateTime(2026, 12, 27, 3, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2026-12-26T20:00:00Z");
    Clock::SetFixed(DateTime(2026, 12, 27, 3, 0, 0));  // no zone said: taken as UTC
    EXPECT_EQ(Clock::UtcNow().ToIsoString(), "2026-12-27T03:00:00Z");
    EXPECT_EQ(Clock::UtcNowUnixSeconds(), 1'798'340'400);
}

TEST_F(ClockTest, ParsesAndFormatsZones) {
    struct Case {
        const char* text;
        // An empty optional means the text must be refused.
        std::optional<int> minutes;
    };
    // Hours need two digits; minutes may be absent or follow with or without a colon, so +0545
    // gives 5 * 60 + 45 = 345. The limit is 14:00 exactly: +14:01 fails although its hours are in
    // range. Trailing characters spoil the whole text.
    const Case cases[] = {
        {"+07:00", 420}, {"-05:00", -300}, {"+05:30", 330}, {"+0545", 345},  {"-03", -180},
        {"Z", 0},        {"+14:00", 840},  {"07:00", {}},   {"+7:00", {}},   {"+15:00", {}},
        {"+14:01", {}},  {"+07:60", {}},   {"", {}},        {"+07:00x", {}}, {"+07:0", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clock::ParseZone(c.text), c.minutes) << c.text;
    }
    EXPECT_EQ(Clock::FormatZone(420), "+07:00");
    EXPECT_EQ(Clock::FormatZone(-300), "-05:00");
    EXPECT_EQ(Clock::FormatZone(0), "+00:00");

    ASSERT_TRUE(Clock::SetTimeZoneOffset(-300));
    // One minute past the 840-minute limit, and below it an offset that is not a whole minute.
    // Both are refused and leave the earlier -05:00 in force, as the last check shows.
    EXPECT_FALSE(Clock::SetTimeZoneOffset(841));
    EXPECT_FALSE(Clock::SetTimeZoneOffset(TimeSpan(0, 0, 30)));
    EXPECT_FALSE(Clock::UsesSystemTimeZone());
    EXPECT_EQ(Clock::TimeZoneOffset(), TimeSpan(-5, 0, 0));
}

TEST_F(ClockTest, IsoTextRoundTrips) {
    ASSERT_TRUE(Clock::SetTimeZoneOffset(-300));
    struct Case {
        const char* text;
        const char* canonical;
        DateTimeKind kind;
    };
    // Text without a zone stays unspecified and gains no suffix when printed. 16:00 at +07:00 is
    // 09:00Z, which the clock's -05:00 zone shows as 04:00. Fractions print without trailing zeros
    // and may have up to seven digits.
    const Case cases[] = {
        {"2026-12-26T09:00:00Z", "2026-12-26T09:00:00Z", DateTimeKind::Utc},
        {"2026-12-26T09:00:00.1234567Z", "2026-12-26T09:00:00.1234567Z", DateTimeKind::Utc},
        {"2026-12-26 09:00Z", "2026-12-26T09:00:00Z", DateTimeKind::Utc},
        {"2026-12-26", "2026-12-26T00:00:00", DateTimeKind::Unspecified},
        {"2026-12-26T09:00:00.5", "2026-12-26T09:00:00.5", DateTimeKind::Unspecified},
        // An offset names an instant; it comes back in the clock's zone.
        {"2026-12-26T16:00:00+07:00", "2026-12-26T04:00:00-05:00", DateTimeKind::Local},
        {"2026-12-26T16:00:00+0700", "2026-12-26T04:00:00-05:00", DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DateTime value = Iso(c.text);
        EXPECT_EQ(value.Kind(), c.kind);
        EXPECT_EQ(value.ToIsoString(), c.canonical);
        // Reads the printed form back and compares ticks and kind separately, so a value that kept
        // its digits but lost its zone would be caught.
        const DateTime again = Iso(value.ToIsoString());
        EXPECT_EQ(again.Ticks(), value.Ticks());
        EXPECT_EQ(again.Kind(), value.Kind());
        EXPECT_EQ(Iso(value.ToString("o")), value);
    }
    // The "o" pattern pads the fraction to seven digits, unlike ToIsoString, which leaves out a
    // zero fraction.
    EXPECT_EQ(Iso("2026-12-26T09:00:00Z").ToString("o"), "2026-12-26T09:00:00.0000000Z");

    // 2026 is no leap year, hour 24 does not roll over to the next day, and a separator T needs a
    // time after it. The remaining cases break a range, a digit count or the end of the text.
    for (const char* bad :
         {"2026-02-29", "2025-13-01", "2026-12-26T24:00:00Z", "2026-12-26T09:00:00+15:00", "2026-12-26T9:00Z",
          "26-12-26", "2026-12-26T09:00:00.12345678Z", "", "2026-12-26T09:00:00Zjunk", "2026-12-26T"}) {
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
    }
}

TEST_F(ClockTest, CustomDatePatterns) {
    ASSERT_TRUE(Clock::SetTimeZoneOffset(420));
    const DateTime local(2026, 12, 26, 9, 5, 3, 120, DateTimeKind::Local);
    // Changes the kind and keeps the clock reading, so both values print 09:05:03 and differ in
    // their zone suffix.
    const DateTime utc = DateTime::SpecifyKind(local, DateTimeKind::Utc);
    struct Case {
        DateTime value;
        const char* format;
        const char* text;
    };
    // A single letter is a standard format, so a lone custom letter needs a leading percent sign:
    // "s" prints a whole date, "%M" just the month. Adding 15 hours gives 00:05, which the 12-hour
    // clock shows as 12:05. FFF drops trailing zeros, and the point before it disappears when the
    // fraction is zero.
    const Case cases[] = {
        {local, "yyyy-MM-dd", "2026-12-26"},
        {local, "yyyy-MM-dd HH:mm:sszzz", "2026-12-26 09:05:03+07:00"},
        {utc, "yyyy-MM-dd HH:mm:sszzz", "2026-12-26 09:05:03+00:00"},
        {local, "MMMM", "December"},
        {local, "ddd, d MMM yy", "Sat, 26 Dec 26"},
        {local, "dddd", "Saturday"},
        {local, "hh:mm tt", "09:05 AM"},
        {local.AddHours(15), "h:mm t", "12:05 A"},
        {local, "HH:mm:ss.fff", "09:05:03.120"},
        {local, "ss.FFF", "03.12"},
        {local.Date(), "HH:mm:ss.FFF", "00:00:00"},
        {local, "'Day' d\\d %M", "Day 26d 12"},
        {local, "%K", "+07:00"},
        {utc, "%K", "Z"},
        {local, "s", "2026-12-26T09:05:03"},
        {utc, "u", "2026-12-26 09:05:03Z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;
    }
    // Eight fraction digits, an unclosed quote, an escape with nothing after it, an unknown
    // standard letter and a percent sign alone. Each throws instead of printing something partial.
    for (const char* bad : {"ffffffff", "'open", "yyyy\\", "x", "%"}) {
        EXPECT_THROW((void)local.ToString(bad), FormatError) << bad;
    }
}

TEST_F(ClockTest, ParseExactReadsPatterns) {
    ASSERT_TRUE(Clock::SetTimeZoneOffset(-300));
    const auto withOffset = DateTime::ParseExact("2026-12-26 16:05:03+07:00", "yyyy-MM-dd HH:mm:sszzz");
    ASSERT_TRUE(withOffset);
    EXPECT_EQ(withOffset->Kind(), DateTimeKind::Local);
    // 16:05:03 at +07:00 is 09:05:03Z, and the clock's zone of -05:00 turns that into 04:05:03.
    // The offset in the text fixes the instant; the result is then expressed locally.
    EXPECT_EQ(withOffset->ToIsoString(), "2026-12-26T04:05:03-05:00");

    const auto dateOnly = DateTime::ParseExact("2026-12-26", "yyyy-MM-dd");
    ASSERT_TRUE(dateOnly);
    EXPECT_EQ(dateOnly->ToIsoString(), "2026-12-26T00:00:00");

    const auto named =
        DateTime::ParseExact("Saturday, December 26 2026 09:05 PM", "dddd, MMMM d yyyy hh:mm tt");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->ToIsoString(), "2026-12-26T21:05:00");

    EXPECT_FALSE(DateTime::ParseExact("2026/12/26", "yyyy-MM-dd"));
    // A trailing space is refused: the pattern must account for the whole text.
    EXPECT_FALSE(DateTime::ParseExact("2026-12-26 ", "yyyy-MM-dd"));
    EXPECT_FALSE(DateTime::ParseExact("2026-02-30", "yyyy-MM-dd"));
    EXPECT_FALSE(DateTime::ParseExact("Friday 2026-12-26", "dddd yyyy-MM-dd"));  // it was a Saturday
    const DateTime sample(2026, 12, 26, 9, 5, 3, DateTimeKind::Local);
    // Formatting with an offset and parsing it again returns the same local value, since the
    // clock's zone is unchanged in between.
    EXPECT_EQ(DateTime::ParseExact(sample.ToString("yyyy-MM-dd HH:mm:sszzz"), "yyyy-MM-dd HH:mm:sszzz"),
              sample);
}

TEST_F(ClockTest, FileTimeOfAnUnspecifiedValueDependsOnTheReader) {
    ASSERT_TRUE(Clock::SetTimeZoneOffset(420));
    // The last second of a month built from a local date with no zone attached.
    const DateTime lastSecond = DateTime(2026, 12, 1).AddMonths(1).AddSeconds(-1);
    EXPECT_EQ(lastSecond.ToIsoString(), "2026-12-31T23:59:59");
    EXPECT_EQ(lastSecond.ToFileTimeUtc(), Iso("2026-12-31T23:59:59Z").ToFileTimeUtc());  // no zone shift
    // The same digits are read two ways: ToFileTimeUtc takes them as UTC, ToFileTime as local. At
    // +07:00 the results are seven hours apart.
    EXPECT_EQ(lastSecond.ToFileTime(), Iso("2026-12-31T16:59:59Z").ToFileTimeUtc());     // taken as local
    EXPECT_EQ(lastSecond.ToUniversalTime().ToIsoString(), "2026-12-31T16:59:59Z");
    // Here the value is assumed to be UTC, so seven hours are added and the date moves into 2027,
    // while ToUniversalTime above assumed local time and subtracted them.
    EXPECT_EQ(lastSecond.ToLocalTime().ToIsoString(), "2027-01-01T06:59:59+07:00");
    // Negative file times are valid: one tick before 1601 is the last 100 nanoseconds of 1600.
    EXPECT_EQ(DateTime::FromFileTimeUtc(-1).ToIsoString(), "1600-12-31T23:59:59.9999999Z");
}

TEST_F(ClockTest, CalendarArithmetic) {
    struct Case {
        DateTime from;
        int months;
        DateTime to;
    };
    // A day the target month lacks becomes that month's last day, so 31 January plus one month is
    // 29 February in 2024 and 28 February in 2025. Going back 13 months from January 2026 crosses
    // two year ends, to December 2024.
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2025, 1, 31), 1, DateTime(2025, 2, 28)},
        {DateTime(2026, 12, 15), 1, DateTime(2027, 1, 15)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2026, 1, 10), -13, DateTime(2024, 12, 10)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.to) << c.from.ToIsoString() << " " << c.months;
    }
    EXPECT_EQ(DateTime(2024, 2, 1).AddMonths(1).AddSeconds(-1), DateTime(2024, 2, 29, 23, 59, 59));
    EXPECT_EQ(DateTime(2027, 1, 1).AddDays(-1).DayOfYear(), 365);
    EXPECT_DOUBLE_EQ((DateTime(2027, 1, 1) - DateTime(2026, 12, 31, 12, 0, 0)).TotalHours(), 12.0);
    // 09:00 plus 90 minutes less half an hour is 10:00, and 1.4 milliseconds round to 1.
    EXPECT_EQ(DateTime(2026, 12, 26, 9, 0, 0).AddMinutes(90).AddHours(-0.5).AddMilliseconds(1.4),
              DateTime(2026, 12, 26, 10, 0, 0, 1));
    EXPECT_EQ(DateTime(2026, 12, 26).AddTicks(1).Ticks() - DateTime(2026, 12, 26).Ticks(), 1);
    EXPECT_EQ(DateTime(2026, 12, 26, 9, 0, 0).TimeOfDay(), TimeSpan(9, 0, 0));

    // The ends of the calendar hold instead of wrapping.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddMonths(1), DateTime::MaxValue());
    // Some 29,000 years of ticks from 1601 lie past the last date, so the result is clamped.
    EXPECT_EQ(DateTime::FromFileTimeUtc(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::FromFileTimeUtc(INT64_MIN), DateTime::MinValue());
    // Constructing an impossible date throws, in contrast to arithmetic, which holds at the ends
    // of the range.
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
    // Century years are leap years when divisible by 400, so 2000 has a 29 February and 2100 does
    // not.
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(TimeSpan, ComponentsTotalsAndRounding) {
    // 86400 + 3600 + 60 + 1.5 seconds, so each component below should read 1 and the rest become
    // 500 ms.
    const TimeSpan span = TimeSpan::FromSeconds(90061.5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 1);
    EXPECT_EQ(span.Minutes(), 1);
    EXPECT_EQ(span.Seconds(), 1);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 90061.5 / 3600);

    const TimeSpan negative = TimeSpan::FromSeconds(-5400);
    // Each component carries the sign: -90 minutes reads as -1 hour and -30 minutes, not as -2 and
    // +30.
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -30);
    EXPECT_DOUBLE_EQ(negative.TotalMinutes(), -90.0);
    EXPECT_EQ(negative.Duration(), TimeSpan::FromMinutes(90));

    // Durations from doubles land on whole milliseconds, halves away from zero.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0015).Ticks(), 2 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0015).Ticks(), -2 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::FromSeconds(1.0004), TimeSpan::FromMilliseconds(1000));
    // The four-argument constructor starts with days; the three-argument one used elsewhere starts
    // with hours.
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
    // Not-a-number becomes zero, while a value too large for the tick count stops near the end of
    // the range. Ten million days take 8.64e18 ticks, just within 64 bits, so the next comparison
    // needs a result beyond that.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    EXPECT_GT(TimeSpan::FromSeconds(1e300), TimeSpan::FromDays(10'000'000));
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan::FromTicks(1), TimeSpan::MinValue());
}

TEST(TimeSpan, DurationPatterns) {
    struct Case {
        double seconds;
        const char* format;
        const char* text;
    };
    // Every literal here is quoted or escaped, even colons and spaces. 90061 seconds are a day
    // plus 01:01:01, so a pattern without d loses the day. FF drops trailing zeros but leaves an
    // escaped point, hence "1." for a whole second. The standard formats, including the empty one,
    // print days, and "c" shows the sign.
    const Case cases[] = {
        {3725, "hh':'mm':'ss", "01:02:05"},
        {90061, "hh':'mm':'ss", "01:01:01"},  // whole days are not part of hh
        {90061, "d\\d' 'h\\h", "1d 1h"},
        {307, "m\\m' 'ss\\s", "5m 07s"},
        {7500, "h\\h' 'mm\\m", "2h 05m"},
        {-3725, "hh':'mm':'ss", "01:02:05"},  // custom patterns carry no sign
        {1.25, "ss\\.ff", "01.25"},
        {1.5, "s\\.FF", "1.5"},
        {1.0, "s\\.FF", "1."},
        {5, "%s", "5"},
        {86400 * 3, "ddd", "003"},
        {90061.5, "", "1.01:01:01.5000000"},
        {-3725, "c", "-01:02:05"},
        {90061.5, "g", "1:1:01:01.5"},
        {3725, "G", "0:01:02:05.0000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(c.seconds).ToString(c.format), c.text) << c.format;
    }
    // Unlike date patterns, these refuse a bare colon or space. A lone d is no standard format and
    // needs a percent sign, hours take at most two letters, and nine fraction digits exceed the
    // tick's precision.
    for (const char* bad : {"hh:mm:ss", "hhh", "'open", "d", "ss\\", "fffffffff", "%%", "h h"}) {
        EXPECT_THROW((void)TimeSpan::FromSeconds(1).ToString(bad), FormatError) << bad;
    }
}

}  // namespace
}  // namespace engine
