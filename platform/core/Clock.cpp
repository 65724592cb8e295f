/*
 * Answers what time it is and which zone offset applies, from one process-wide Settings value
 * guarded by a mutex. Readers copy that value through Snapshot, release the lock and compute from
 * the copy; setters change it in place under the lock. DateTime's local and UTC conversions call
 * back into UtcOffsetAt and UtcOffsetForLocal, which lock again, so such a conversion must run
 * with the mutex free. Fixed time is kept as UTC ticks, and the zone is applied when a value is
 * read.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "platform/core/FreshGame.h"

namespace engine {
namespace {

constexpr int kMaxOffsetMinutes = 14 * 60;

std::mutex& ClockMutex() {
    static std::mutex mutex;
    return mutex;
}

// Hands out the live settings, so the caller must hold ClockMutex for as long as it uses the
// reference.
Clock::Settings& State() {
    static Clock::Settings settings;
    return settings;
}

int64_t SystemUtcTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpochTicks + sinceEpoch.count();
}

// The device zone's offset at a UTC instant, to the second; zero when the system cannot say.
TimeSpan SystemOffsetAt(int64_t utcTicks) {
    const int64_t unixTicks = utcTicks - DateTime::UnixEpochTicks;
    int64_t seconds = unixTicks / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so an instant before 1970 needs a step down: -1 tick gives 0
    // and then -1, the second that contains it.
    if (unixTicks % TimeSpan::TicksPerSecond < 0) --seconds;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &t) != 0) return TimeSpan::Zero();
#else
    if (localtime_r(&t, &local) == nullptr) return TimeSpan::Zero();
#endif
    const int year = local.tm_year + 1900;
    const int month = local.tm_mon + 1;
    if (!DateTime::IsValid(year, month, local.tm_mday)) return TimeSpan::Zero();
    // A leap second may be reported as 60, which the DateTime constructor would reject with an
    // exception.
    const DateTime localTime(year, month, local.tm_mday, local.tm_hour, local.tm_min,
                             std::min(local.tm_sec, 59));
    // The local fields are counted as if they were UTC, so the difference is the offset: 19:00
    // local against 12:00 UTC leaves 25200 s, or +07:00.
    const int64_t localSeconds = (localTime.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    return TimeSpan::FromTicks((localSeconds - seconds) * TimeSpan::TicksPerSecond);
}

int64_t NowTicks(const Clock::Settings& state) {
    return state.fixed ? state.fixedTicks : SystemUtcTicks();
}

TimeSpan OffsetAt(const Clock::Settings& state, int64_t utcTicks) {
    if (state.systemZone) return SystemOffsetAt(utcTicks);
    return TimeSpan::FromTicks(state.offsetMinutes * TimeSpan::TicksPerMinute);
}

// Must be called with ClockMutex free, since std::mutex cannot be locked twice by one thread.
Clock::Settings Snapshot() {
    std::lock_guard lock(ClockMutex());
    return State();
}

}  // namespace

DateTime Clock::UtcNow() {
    const Settings state = Snapshot();
    return DateTime(NowTicks(state), DateTimeKind::Utc);
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

DateTime Clock::Today() {
    return Now().Date();
}

DateTime Clock::LocalMidnight() {
    return Today();
}

DateTime Clock::LocalMidnight(const DateTime& instant) {
    // ToLocalTime would shift an Unspecified value as if it were UTC, so a value that is not Utc
    // is relabelled instead of converted.
    const DateTime local = instant.Kind() == DateTimeKind::Utc
                               ? instant.ToLocalTime()
                               : DateTime::SpecifyKind(instant, DateTimeKind::Local);
    return local.Date();
}

int64_t Clock::UtcNowFileTime() {
    return UtcNow().ToFileTimeUtc();
}

int64_t Clock::LocalMidnightFileTime() {
    return Today().ToFileTime();
}

int64_t Clock::UtcNowUnixMilliseconds() {
    return UtcNow().ToUnixTimeMilliseconds();
}

int64_t Clock::UtcNowUnixSeconds() {
    const int64_t millis = UtcNowUnixMilliseconds();
    // Rounds down before 1970 as well: -1 ms gives -(1000 / 1000) = -1, and -1000 ms gives -(1999
    // / 1000) = -1.
    return millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
}

void Clock::SetFixed(const DateTime& instant) {
    // Converted before the lock is taken, because ToUniversalTime asks the clock for its offset
    // and that locks the same mutex.
    const DateTime utc = instant.Kind() == DateTimeKind::Local ? instant.ToUniversalTime() : instant;
    std::lock_guard lock(ClockMutex());
    State().fixed = true;
    State().fixedTicks = utc.Ticks();
    State().carryTicks = 0;
}

void Clock::Advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    std::lock_guard lock(ClockMutex());
    Settings& state = State();
    if (!state.fixed) return;
    const double limit = static_cast<double>(DateTime::MaxTicks);
    // A step of 1/60 s is 166666.67 ticks: the first three calls add 166667, 166666 and 166667
    // while the carry goes -0.33, +0.33, 0. The clamp keeps llround within int64.
    const double total = std::clamp(seconds * TimeSpan::TicksPerSecond + state.carryTicks, -limit, limit);
    // Rounding (not flooring) keeps sums of 1/60 s landing on whole seconds exactly.
    const auto whole = static_cast<int64_t>(std::llround(total));
    state.carryTicks = total - static_cast<double>(whole);
    state.fixedTicks = DateTime(state.fixedTicks).AddTicks(whole).Ticks();
}

void Clock::Advance(TimeSpan span) {
    std::lock_guard lock(ClockMutex());
    Settings& state = State();
    if (!state.fixed) return;
    state.fixedTicks = DateTime(state.fixedTicks).Add(span).Ticks();
}

void Clock::UseSystemClock() {
    std::lock_guard lock(ClockMutex());
    State().fixed = false;
    State().carryTicks = 0;
}

bool Clock::IsFixed() {
    return Snapshot().fixed;
}

bool Clock::SetTimeZoneOffset(int minutes) {
    if (minutes < -kMaxOffsetMinutes || minutes > kMaxOffsetMinutes) return false;
    std::lock_guard lock(ClockMutex());
    State().systemZone = false;
    State().offsetMinutes = minutes;
    return true;
}

bool Clock::SetTimeZoneOffset(TimeSpan offset) {
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0) return false;
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // Tested while still 64-bit, so a huge span cannot wrap into an accepted int.
    if (minutes < -kMaxOffsetMinutes || minutes > kMaxOffsetMinutes) return false;
    return SetTimeZoneOffset(static_cast<int>(minutes));
}

void Clock::UseSystemTimeZone() {
    std::lock_guard lock(ClockMutex());
    State().systemZone = true;
}

bool Clock::UsesSystemTimeZone() {
    return Snapshot().systemZone;
}

TimeSpan Clock::TimeZoneOffset() {
    const Settings state = Snapshot();
    return OffsetAt(state, NowTicks(state));
}

TimeSpan Clock::UtcOffsetAt(const DateTime& utcInstant) {
    return OffsetAt(Snapshot(), utcInstant.Ticks());
}

TimeSpan Clock::UtcOffsetForLocal(const DateTime& localTime) {
    const Settings state = Snapshot();
    if (!state.systemZone) return OffsetAt(state, localTime.Ticks());
    // The offset of the instant this local time names: guess with the offset at the same ticks
    // read as UTC, then take the offset at the instant that guess gives.
    const TimeSpan guess = OffsetAt(state, localTime.Ticks());
    // Example: a zone goes from -05:00 to -04:00 at 07:00 UTC. Local 03:30 read as UTC lies before
    // the change, so the guess is -5 h; that names 08:30 UTC, after the change, and the result is
    // -4 h.
    return OffsetAt(state, localTime.AddTicks(-guess.Ticks()).Ticks());
}

std::optional<int> Clock::ParseZone(std::string_view text) {
    if (text == "Z") return 0;
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    auto twoDigits = [&](size_t at) -> std::optional<int> {
        if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
            !std::isdigit(static_cast<unsigned char>(text[at + 1]))) {
            return std::nullopt;
        }
        return (text[at] - '0') * 10 + (text[at + 1] - '0');
    };
    const auto hours = twoDigits(1);
    if (!hours) return std::nullopt;
    int minutes = 0;
    if (text.size() > 3) {
        // "+05:30" reads its minutes at index 4 and "+0530" at index 3; the length test below then
        // refuses trailing text, and "+05:" fails for want of digits.
        const size_t at = text[3] == ':' ? 4 : 3;
        const auto mm = twoDigits(at);
        if (!mm || at + 2 != text.size()) return std::nullopt;
        minutes = *mm;
    }
    const int total = *hours * 60 + minutes;
    if (minutes > 59 || total > kMaxOffsetMinutes) return std::nullopt;
    return text[0] == '-' ? -total : total;
}

std::string Clock::FormatZone(int minutes) {
    const int64_t wide = minutes;
    // Widened first so that negating INT_MIN is defined, then capped at 99:59 to fit two-digit
    // hours. -330 gives 330 and prints as "-05:30".
    const auto magnitude = static_cast<int>(std::min<int64_t>(wide < 0 ? -wide : wide, 99 * 60 + 59));
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", minutes < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    return buffer;
}

std::string Clock::FormatZone(TimeSpan offset) {
    // Part minutes are cut toward zero, so -90 s prints as "-00:01" and -30 s as "+00:00".
    const int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    return FormatZone(static_cast<int>(std::clamp<int64_t>(minutes, -99 * 60, 99 * 60)));
}

Clock::Settings Clock::Save() {
    return Snapshot();
}

void Clock::Restore(const Settings& settings) {
    std::lock_guard lock(ClockMutex());
    State() = settings;
}

}  // namespace engine

namespace {
// A fresh game reads the system clock and the device's time zone.
const engine::FreshGame::Entry freshGame{[] {
    std::lock_guard lock(engine::ClockMutex());
    engine::State() = engine::Clock::Settings();
}};
}  // namespace
