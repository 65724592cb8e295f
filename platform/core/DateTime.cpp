/*
 * Does calendar arithmetic, formatting and parsing on one 64-bit count of 100-ns ticks since
 * 0001-01-01. Year, month and day are not stored but worked out from the day number, and additions
 * stop at the ends of the range instead of wrapping. ToString walks a pattern token by token;
 * ParseExact walks the same pattern syntax with a Reader, collects Fields and lets Compose check
 * and combine them. Conversions between local and UTC ask Clock for the offset, and Clock in turn
 * builds DateTime values, so the two must be changed together.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Clock.h"

namespace engine {
namespace {

constexpr const char* kFormatErrorText = "Input string was not in a correct format.";
constexpr int64_t kDaysTo1970 = 719'162;  // days from 0001-01-01 to 1970-01-01
constexpr int64_t kMaxMillis = DateTime::MaxTicks / TimeSpan::TicksPerMillisecond;

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

struct Civil {
    int year;
    int month;
    int day;
};

// Days since 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end. 1970-01-01 becomes y = 1969, era 4, yoe 369.
    const int64_t y = year - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0, 31, 61, 92
    // and so on. January is month 10, so 1 January is day 306.
    const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 doe is 135080, and 4 * 146097 + 135080 - 719468 is 0, the Unix day number;
    // the last term moves the origin to year 1.
    return era * 146097 + doe - 719468 + kDaysTo1970;
}

// The inverse of DaysFromCivil. Day 719162 gives z = 719468, era 4, doe 135080, yoe 369, doy 306
// and mp 10, which is 1 January 1970.
Civil CivilFromDays(int64_t daysSinceYearOne) {
    const int64_t z = daysSinceYearOne - kDaysTo1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days passed so far so that dividing by 365 gives the year. The last term
    // matters on the final day of the 400-year cycle: doe 146096 gives 399, where 400 would be one
    // year too many.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the previous year, so they get the 1 back here.
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

int64_t SaturateTicks(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

// ticks + delta kept inside the calendar, without overflowing on the way.
int64_t AddSaturated(int64_t ticks, int64_t delta) {
    // Relies on ticks already being within 0..MaxTicks: then neither MaxTicks - ticks nor -ticks
    // can overflow, whatever delta is.
    if (delta > DateTime::MaxTicks - ticks) return DateTime::MaxTicks;
    if (delta < -ticks) return 0;
    return ticks + delta;
}

// value units of millisPerUnit milliseconds each, rounded to the millisecond (halves away from zero).
int64_t RoundedTicks(double value, double millisPerUnit, int64_t limitMillis) {
    // NaN passes neither limit test below, and casting it to an integer is undefined, so it counts
    // as no time at all.
    if (std::isnan(value)) return 0;
    const double millis = value * millisPerUnit;
    // The limits are compared as doubles before the cast, which would be undefined for a value
    // outside int64. Infinities end here too.
    if (millis >= static_cast<double>(limitMillis)) return limitMillis * TimeSpan::TicksPerMillisecond;
    if (millis <= -static_cast<double>(limitMillis)) return -limitMillis * TimeSpan::TicksPerMillisecond;
    // Adding half and truncating sends 1.5 ms to 2 and -1.5 ms to -2; 0.4 ms becomes 0.
    return static_cast<int64_t>(std::trunc(millis + (millis >= 0 ? 0.5 : -0.5))) *
           TimeSpan::TicksPerMillisecond;
}

constexpr int64_t kMaxSpanMillis = INT64_MAX / TimeSpan::TicksPerMillisecond;

// The width is a minimum: 7 at width 2 gives "07", while 123 at width 2 is still written as "123".
void AppendPadded(std::string& out, int64_t value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    out += buffer;
}

// Gives at least 1 for a position inside the format, which is what keeps the format loops moving
// forward.
int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// A quoted literal starting at the quote at pos; backslashes inside escape the next character.
// Returns the characters consumed.
size_t ReadQuoted(std::string_view format, size_t pos, std::string& out) {
    const char quote = format[pos];
    size_t i = pos + 1;
    while (i < format.size() && format[i] != quote) {
        if (format[i] == '\\') {
            ++i;
            if (i >= format.size()) throw FormatError(kFormatErrorText);
        }
        out += format[i++];
    }
    if (i >= format.size()) throw FormatError(kFormatErrorText);
    // The count covers both quotes, so 'T' consumes three characters and adds one to the output.
    return i + 1 - pos;
}

int64_t Pow10(int n) {
    int64_t result = 1;
    while (n-- > 0) result *= 10;
    return result;
}

// Fraction of a second as `digits` digits, truncated; `trim` drops trailing zeros.
std::string FractionText(int64_t fractionTicks, int digits, bool trim) {
    std::string text;
    // Half a second is 5,000,000 ticks; three digits divide by 10^4 to give "500", or "5" when
    // trimmed. 50,000 ticks give "005", so the leading zeros survive. Callers keep digits within
    // 1..7.
    AppendPadded(text, fractionTicks / Pow10(7 - digits), digits);
    if (trim) {
        while (!text.empty() && text.back() == '0') text.pop_back();
    }
    return text;
}

// ---------- duration formats ----------

std::string FormatSpanCustom(const TimeSpan& span, std::string_view format);

std::string FormatSpanStandard(const TimeSpan& span, char kind) {
    const bool negative = span.Ticks() < 0;
    // Negated as unsigned, because the smallest int64 has no positive counterpart.
    const uint64_t magnitude =
        negative ? 0 - static_cast<uint64_t>(span.Ticks()) : static_cast<uint64_t>(span.Ticks());
    const uint64_t days = magnitude / TimeSpan::TicksPerDay;
    const uint64_t time = magnitude % TimeSpan::TicksPerDay;
    const int hours = static_cast<int>(time / TimeSpan::TicksPerHour);
    const int minutes = static_cast<int>(time / TimeSpan::TicksPerMinute % 60);
    const int seconds = static_cast<int>(time / TimeSpan::TicksPerSecond % 60);
    const int64_t fraction = static_cast<int64_t>(time % TimeSpan::TicksPerSecond);
    std::string out = negative ? "-" : "";
    char buffer[64];
    // One day, 2:03:04 and a half reads "1.02:03:04.5000000" as c, "1:2:03:04.5" as g and
    // "1:02:03:04.5000000" as the remaining kind G. The first two leave out zero days and a zero
    // fraction; G writes both.
    if (kind == 'c') {
        if (days > 0) out += std::to_string(days) + ".";
        std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, seconds);
        out += buffer;
        if (fraction > 0) out += "." + FractionText(fraction, 7, false);
    } else if (kind == 'g') {
        if (days > 0) out += std::to_string(days) + ":";
        std::snprintf(buffer, sizeof buffer, "%d:%02d:%02d", hours, minutes, seconds);
        out += buffer;
        if (fraction > 0) out += "." + FractionText(fraction, 7, true);
    } else {
        std::snprintf(buffer, sizeof buffer, "%llu:%02d:%02d:%02d.", static_cast<unsigned long long>(days),
                      hours, minutes, seconds);
        out += buffer + FractionText(fraction, 7, false);
    }
    return out;
}

// Works on the magnitude and writes no sign, so -1 h and +1 h give the same text. Hours are those
// left after whole days: 26 h with "hh" gives "02", and the day needs its own d.
std::string FormatSpanCustom(const TimeSpan& span, std::string_view format) {
    const bool negative = span.Ticks() < 0;
    const uint64_t magnitude =
        negative ? 0 - static_cast<uint64_t>(span.Ticks()) : static_cast<uint64_t>(span.Ticks());
    const auto days = static_cast<int64_t>(magnitude / TimeSpan::TicksPerDay);
    const uint64_t time = magnitude % TimeSpan::TicksPerDay;
    const auto hours = static_cast<int64_t>(time / TimeSpan::TicksPerHour);
    const auto minutes = static_cast<int64_t>(time / TimeSpan::TicksPerMinute % 60);
    const auto seconds = static_cast<int64_t>(time / TimeSpan::TicksPerSecond % 60);
    const auto fraction = static_cast<int64_t>(time % TimeSpan::TicksPerSecond);

    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        const int count = RepeatCount(format, i);
        switch (ch) {
            case 'h':
            case 'm':
            case 's': {
                if (count > 2) throw FormatError(kFormatErrorText);
                const int64_t value = ch == 'h' ? hours : ch == 'm' ? minutes : seconds;
                AppendPadded(out, value, count);
                i += count;
                break;
            }
            case 'd':
                // The number of letters sets the minimum width: "ddd" writes 5 days as "005".
                if (count > 8) throw FormatError(kFormatErrorText);
                AppendPadded(out, days, count);
                i += count;
                break;
            case 'f':
            case 'F':
                if (count > 7) throw FormatError(kFormatErrorText);
                out += FractionText(fraction, count, ch == 'F');
                i += count;
                break;
            case '\'':
            case '"':
                i += ReadQuoted(format, i, out);
                break;
            case '\\':
                if (i + 1 >= format.size()) throw FormatError(kFormatErrorText);
                out += format[i + 1];
                i += 2;
                break;
            case '%':
                if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatError(kFormatErrorText);
                // Formats the next character as a format of its own. "%%" was refused above, so
                // the recursion goes one level deep.
                out += FormatSpanCustom(span, format.substr(i + 1, 1));
                i += 2;
                break;
            default:
                // Separators are not copied through as they are in date formats; a colon has to be
                // quoted or escaped, as in hh\:mm.
                throw FormatError(kFormatErrorText);
        }
    }
    return out;
}

// ---------- date formats ----------

std::string ZoneText(const DateTime& value, int letters) {
    // Utc values need no lookup. Local and Unspecified ones both take the clock's offset for that
    // local time, so daylight saving follows the value's date and not today's.
    const TimeSpan offset =
        value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero() : Clock::UtcOffsetForLocal(value);
    const int64_t totalMinutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    const int64_t magnitude = std::llabs(totalMinutes);
    std::string out = totalMinutes < 0 ? "-" : "+";
    if (letters >= 3) return Clock::FormatZone(static_cast<int>(totalMinutes));
    // One or two letters write whole hours and drop the minutes: +05:30 gives "+5" or "+05".
    AppendPadded(out, magnitude / 60, letters == 1 ? 1 : 2);
    return out;
}

std::string FormatDateCustom(const DateTime& value, std::string_view format);

std::string_view StandardDatePattern(char kind) {
    switch (kind) {
        case 'o':
        case 'O':
            // Seven fraction digits keep the full tick precision, and K adds the zone according to
            // the value's kind.
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            // The Z is quoted, so it is plain text: formatting does not convert the value to UTC
            // first, and parsing with this pattern does not mark it as UTC.
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'M':
        case 'm':
            return "MMMM dd";
        case 'Y':
        case 'y':
            return "yyyy MMMM";
        default:
            // An empty pattern stands for an unknown letter; ToString and ParseExact both turn it
            // into a FormatError.
            return {};
    }
}

void FormatDateToken(const DateTime& value, char ch, int count, std::string& out) {
    switch (ch) {
        case 'h': {
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            const int hour12 = value.Hour() % 12 == 0 ? 12 : value.Hour() % 12;
            AppendPadded(out, hour12, std::min(count, 2));
            return;
        }
        case 'H':
            AppendPadded(out, value.Hour(), std::min(count, 2));
            return;
        case 'm':
            AppendPadded(out, value.Minute(), std::min(count, 2));
            return;
        case 's':
            AppendPadded(out, value.Second(), std::min(count, 2));
            return;
        case 'f':
        case 'F': {
            if (count > 7) throw FormatError(kFormatErrorText);
            // Takes the leading digits of the second's fraction without rounding, so .9996 s with
            // three letters gives "999" and cannot spill into the seconds already written.
            const std::string text = FractionText(value.Ticks() % TimeSpan::TicksPerSecond, count, ch == 'F');
            // An empty F run takes the decimal point before it along.
            if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
            out += text;
            return;
        }
        case 't': {
            const bool pm = value.Hour() >= 12;
            out += count == 1 ? (pm ? "P" : "A") : (pm ? "PM" : "AM");
            return;
        }
        case 'd':
            if (count <= 2) {
                AppendPadded(out, value.Day(), count);
            } else {
                // Three letters give the first three characters of the name, four or more the full
                // name. Months below follow the same rule.
                const std::string name = DateTime::DayName(value.DayOfWeek());
                out += count == 3 ? name.substr(0, 3) : name;
            }
            return;
        case 'M':
            if (count <= 2) {
                AppendPadded(out, value.Month(), count);
            } else {
                const std::string name = DateTime::MonthName(value.Month());
                out += count == 3 ? name.substr(0, 3) : name;
            }
            return;
        case 'y':
            // Up to two letters drop the century: 2005 gives "5" or "05". From three letters on
            // the full year is written, padded to the letter count.
            AppendPadded(out, count <= 2 ? value.Year() % 100 : value.Year(), count);
            return;
        case 'g':
            out += "A.D.";
            return;
        case 'z':
            out += ZoneText(value, count);
            return;
        case 'K':
            // An Unspecified value matches neither test and writes nothing, so its text does not
            // claim a zone.
            if (value.Kind() == DateTimeKind::Utc) out += "Z";
            if (value.Kind() == DateTimeKind::Local) out += ZoneText(value, 3);
            return;
        default:
            out += std::string(count, ch);
            return;
    }
}

std::string FormatDateCustom(const DateTime& value, std::string_view format) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        // Quoted text is copied before tokens are looked at, so letters such as d or h can appear
        // literally.
        if (ch == '\'' || ch == '"') {
            i += ReadQuoted(format, i, out);
            continue;
        }
        if (ch == '\\') {
            if (i + 1 >= format.size()) throw FormatError(kFormatErrorText);
            out += format[i + 1];
            i += 2;
            continue;
        }
        if (ch == '%') {
            if (i + 1 >= format.size() || format[i + 1] == '%') throw FormatError(kFormatErrorText);
            // A format of one letter means a standard pattern in ToString, so "%d" is the way to
            // ask for the day number alone.
            FormatDateToken(value, format[i + 1], 1, out);
            i += 2;
            continue;
        }
        // Letters that name a field repeat into one token; everything else is copied one by one.
        const bool field = std::string_view("hHmsfFtdMygzK").find(ch) != std::string_view::npos;
        const int count = field ? RepeatCount(format, i) : 1;
        FormatDateToken(value, ch, count, out);
        i += count;
    }
    return out;
}

// ---------- parsing ----------

class Reader {
public:
    // Keeps a view and not a copy, so the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    // Yields a null character at the end, so callers can compare with a sign or letter without
    // testing AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    size_t Position() const { return pos_; }
    std::string_view Rest() const { return text_.substr(pos_); }
    void Skip(size_t n) { pos_ += n; }
    bool Take(char ch) {
        if (Peek() != ch) return false;
        ++pos_;
        return true;
    }
    // Between minDigits and maxDigits decimal digits.
    std::optional<int64_t> Digits(int minDigits, int maxDigits) {
        // Reads greedily: "123" with a maximum of 2 gives 12 and leaves the 3. On failure the
        // digits already read stay consumed, so a caller has to give up instead of trying another
        // form.
        int64_t value = 0;
        int count = 0;
        while (count < maxDigits && !AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) {
            value = value * 10 + (Peek() - '0');
            ++pos_;
            ++count;
        }
        if (count < minDigits) return std::nullopt;
        return value;
    }
    // A case-insensitive match of one of the names (or their first three letters).
    std::optional<int> Name(const char* const* names, int count, bool abbreviated) {
        for (int n = 0; n < count; ++n) {
            const std::string_view name =
                abbreviated ? std::string_view(names[n], 3) : std::string_view(names[n]);
            if (Rest().size() < name.size()) continue;
            bool same = true;
            for (size_t c = 0; c < name.size() && same; ++c) {
                same = std::tolower(static_cast<unsigned char>(text_[pos_ + c])) ==
                       std::tolower(static_cast<unsigned char>(name[c]));
            }
            if (same) {
                // The position moves on a match and stays put otherwise.
                pos_ += name.size();
                return n;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// What the tokens have gathered so far. A format without a date part leaves 0001-01-01, and one
// without a time part leaves midnight. The optional members tell "not given" from a real zero,
// such as Sunday or an offset of +00:00.
struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int64_t fractionTicks = 0;
    std::optional<int> dayOfWeek;
    std::optional<bool> pm;
    std::optional<int> offsetMinutes;
    bool utcDesignator = false;
};

std::optional<int64_t> FractionTicks(Reader& reader, int minDigits, int maxDigits) {
    const size_t start = reader.Position();
    const auto digits = reader.Digits(minDigits, maxDigits);
    if (!digits) return std::nullopt;
    const int count = static_cast<int>(reader.Position() - start);
    // Scales by the digits actually read: "25" is 25 * 10^5 = 2,500,000 ticks, a quarter of a
    // second. No digits, where minDigits allows it, give 0.
    return *digits * Pow10(7 - count);
}

// A signed offset "+HH:MM" (full) or "+HH"/"+H" at the reader.
std::optional<int> ReadOffset(Reader& reader, int letters) {
    const char sign = reader.Peek();
    if (sign != '+' && sign != '-') return std::nullopt;
    reader.Skip(1);
    // One letter accepts "+7" or "+07"; two or more need both hour digits.
    const auto hours = reader.Digits(letters == 1 ? 1 : 2, 2);
    if (!hours) return std::nullopt;
    int64_t minutes = 0;
    if (letters >= 3) {
        if (!reader.Take(':')) return std::nullopt;
        const auto mm = reader.Digits(2, 2);
        if (!mm) return std::nullopt;
        minutes = *mm;
    }
    // The total is tested as well as the parts, so +14:00 passes and +14:30 does not.
    if (*hours > 14 || minutes > 59 || *hours * 60 + minutes > 14 * 60) return std::nullopt;
    const int total = static_cast<int>(*hours * 60 + minutes);
    return sign == '-' ? -total : total;
}

std::optional<DateTime> Compose(const Fields& f) {
    int hour = f.hour;
    if (f.pm) {
        // With an AM/PM mark the hour must be on the 12-hour dial: 12 AM becomes 0, 12 PM stays 12
        // and 1 PM becomes 13. Without a mark the hour is used as read.
        if (hour < 1 || hour > 12) return std::nullopt;
        hour = hour % 12 + (*f.pm ? 12 : 0);
    }
    // The constructor throws on an impossible date, so it is tested first and bad text ends as an
    // empty result.
    if (!DateTime::IsValid(f.year, f.month, f.day, hour, f.minute, f.second)) return std::nullopt;
    DateTime value = DateTime(f.year, f.month, f.day, hour, f.minute, f.second).AddTicks(f.fractionTicks);
    // A day name does not choose the date, it must agree with it. The check uses the date as
    // written, before the offset moves it.
    if (f.dayOfWeek && static_cast<int>(value.DayOfWeek()) != *f.dayOfWeek) return std::nullopt;
    if (f.utcDesignator) return DateTime::SpecifyKind(value, DateTimeKind::Utc).ToLocalTime();
    if (f.offsetMinutes) {
        const DateTime utc =
            DateTime(value.Ticks() - *f.offsetMinutes * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
        return utc.ToLocalTime();
    }
    return value;
}

bool ParseLiteral(Reader& reader, std::string_view literal) {
    for (char ch : literal) {
        if (!reader.Take(ch)) return false;
    }
    return true;
}

bool ParseDateToken(Reader& reader, char ch, int count, Fields& f) {
    // Leaves the field as it was when the digits are missing.
    auto number = [&](int minDigits, int maxDigits, int& field) {
        const auto value = reader.Digits(minDigits, maxDigits);
        if (!value) return false;
        field = static_cast<int>(*value);
        return true;
    };
    switch (ch) {
        case 'y':
            if (count <= 2) {
                if (!number(count, 2, f.year)) return false;
                f.year += f.year < 50 ? 2000 : 1900;  // the two-digit window 1950..2049
                return true;
            }
            // Three letters accept 3 or 4 digits, four need exactly 4, and longer runs need as
            // many digits as letters.
            return number(count == 3 ? 3 : count, std::max(count, 4), f.year);
        case 'M':
            if (count <= 2) return number(count, 2, f.month);
            if (auto month = reader.Name(kMonthNames, 12, count == 3)) {
                f.month = *month + 1;
                return true;
            }
            return false;
        case 'd':
            if (count <= 2) return number(count, 2, f.day);
            if (auto day = reader.Name(kDayNames, 7, count == 3)) {
                f.dayOfWeek = *day;
                return true;
            }
            return false;
        case 'H':
        case 'h':
            // Both letters accept the same digits; an AM/PM mark may come later in the text, so
            // Compose does the 12-hour conversion.
            return number(std::min(count, 2), 2, f.hour);
        case 'm':
            return number(std::min(count, 2), 2, f.minute);
        case 's':
            return number(std::min(count, 2), 2, f.second);
        case 'f':
        case 'F': {
            if (count > 7) throw FormatError(kFormatErrorText);
            // Lowercase needs exactly as many digits as letters, while F takes from none up to
            // that many.
            const auto ticks = FractionTicks(reader, ch == 'f' ? count : 0, count);
            if (!ticks) return false;
            f.fractionTicks = *ticks;
            return true;
        }
        case 't': {
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(reader.Peek())));
            if (letter != 'A' && letter != 'P') return false;
            reader.Skip(1);
            // A single t consumes just the A or P; two or more also need the M, in either case.
            if (count >= 2 && !reader.Take('M') && !reader.Take('m')) return false;
            f.pm = letter == 'P';
            return true;
        }
        case 'z': {
            const auto offset = ReadOffset(reader, count);
            if (!offset) return false;
            f.offsetMinutes = offset;
            return true;
        }
        case 'K':
            if (reader.Take('Z')) {
                f.utcDesignator = true;
                return true;
            }
            if (reader.Peek() == '+' || reader.Peek() == '-') {
                const auto offset = ReadOffset(reader, 3);
                if (!offset) return false;
                f.offsetMinutes = offset;
            }
            // With neither Z nor a sign K still matches and consumes nothing, the counterpart of
            // an Unspecified value writing nothing.
            return true;
        case 'g':
            return ParseLiteral(reader, "A.D.");
        default:
            for (int n = 0; n < count; ++n) {
                if (!reader.Take(ch)) return false;
            }
            return true;
    }
}

}  // namespace

// ---------- TimeSpan ----------

TimeSpan TimeSpan::FromDays(double days) {
    // This and the four conversions below round to whole milliseconds and stop at the int64 limit,
    // so half a day is 43,200,000 ms exactly and FromSeconds(0.0004) is zero. Use FromTicks for
    // finer spans.
    return FromTicks(RoundedTicks(days, 86'400'000.0, kMaxSpanMillis));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromTicks(RoundedTicks(hours, 3'600'000.0, kMaxSpanMillis));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromTicks(RoundedTicks(minutes, 60'000.0, kMaxSpanMillis));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromTicks(RoundedTicks(seconds, 1000.0, kMaxSpanMillis));
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromTicks(RoundedTicks(milliseconds, 1.0, kMaxSpanMillis));
}

TimeSpan TimeSpan::Duration() const {
    // The smallest span becomes the largest one, one tick short of its true size, through the
    // negation below.
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    return FromTicks(ticks_ == INT64_MIN ? INT64_MAX : -ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of one tells
    // which end to stop at.
    if (__builtin_add_overflow(ticks_, other.ticks_, &sum)) return other.ticks_ > 0 ? MaxValue() : MinValue();
    return FromTicks(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference)) {
        // Subtracting a negative span can only overflow upwards, and subtracting a positive one
        // only downwards.
        return other.ticks_ < 0 ? MaxValue() : MinValue();
    }
    return FromTicks(difference);
}

std::string TimeSpan::ToString() const {
    return FormatSpanStandard(*this, 'c');
}

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty()) return ToString();
    // One letter selects a standard format; a single custom field needs the percent form, as in
    // "%h".
    if (format.size() == 1) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T':
                return FormatSpanStandard(*this, 'c');
            case 'g':
                return FormatSpanStandard(*this, 'g');
            case 'G':
                return FormatSpanStandard(*this, 'G');
            default:
                throw FormatError(kFormatErrorText);
        }
    }
    return FormatSpanCustom(*this, format);
}

// ---------- DateTime ----------

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(SaturateTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    // Checked before the arithmetic, as DaysFromCivil would turn 30 February into a day in March
    // without complaint. A second of 60 is refused too.
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        throw std::out_of_range("DateTime: a date or time that does not exist");
    }
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

int DateTime::Year() const {
    // Repeats the whole day-to-date calculation on each call, as Month and Day do; nothing is
    // cached.
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    const int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    // Ticks are never negative, so removing the remainder lands on the midnight before and not
    // after. The kind is kept.
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromTicks(ticks_ % TimeSpan::TicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(AddSaturated(ticks_, ticks), kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
    // The Add methods taking a double round to a millisecond: AddSeconds(1.0 / 60) moves 17 ms.
    // Small repeated steps should go through AddTicks, as the fixed clock does.
    return AddTicks(RoundedTicks(value, 1.0, kMaxMillis));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RoundedTicks(value, 1000.0, kMaxMillis));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RoundedTicks(value, 60'000.0, kMaxMillis));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RoundedTicks(value, 3'600'000.0, kMaxMillis));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RoundedTicks(value, 86'400'000.0, kMaxMillis));
}

DateTime DateTime::AddMonths(int months) const {
    const Civil civil = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Counts months from year 0 in 64 bits, so no int argument can overflow it. January 2024 plus
    // one month is 24289, which splits into year 2024 and month 2.
    const int64_t total = static_cast<int64_t>(civil.year) * 12 + (civil.month - 1) + months;
    // A total below 12 lies before year 1 and one from 120000 lies past 9999; both stop at the
    // calendar's end and lose the time of day.
    if (total < 12) return DateTime(0, kind_);
    if (total >= 10000 * 12) return DateTime(MaxTicks, kind_);
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    // The day is cut to the target month's length: 31 January 2024 plus one month is 29 February,
    // and another month from there is 29 March, not 31.
    const int day = std::min(civil.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay,
                    kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Limits the argument so that years * 12 fits an int; a larger step leaves the calendar
    // anyway.
    if (years > 10000 || years < -10000) return DateTime(years > 0 ? MaxTicks : 0, kind_);
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    // An Unspecified value is treated as local here but as UTC in ToLocalTime, so calling one and
    // then the other does not leave its meaning unchanged.
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(AddSaturated(ticks_, -Clock::UtcOffsetForLocal(*this).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // Labelled Utc because the offset is looked up for an instant, not for a local reading.
    const DateTime utc(ticks_, DateTimeKind::Utc);
    return DateTime(AddSaturated(ticks_, Clock::UtcOffsetAt(utc).Ticks()), DateTimeKind::Local);
}

int64_t DateTime::ToFileTime() const {
    return ToUniversalTime().ticks_ - FileTimeEpochTicks;
}

int64_t DateTime::ToFileTimeUtc() const {
    // An Unspecified value is taken as UTC here, while ToFileTime takes it as local; the two
    // results then differ by the zone offset.
    const DateTime utc = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
    return utc.ticks_ - FileTimeEpochTicks;
}

DateTime DateTime::FromFileTime(int64_t fileTime) {
    return FromFileTimeUtc(fileTime).ToLocalTime();
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
    // Tested before the epoch is added, which could overflow. Values before year 1 are raised to
    // the first tick in the next line.
    if (fileTime > MaxTicks - FileTimeEpochTicks) return DateTime(MaxTicks, DateTimeKind::Utc);
    return DateTime(std::max(fileTime, -FileTimeEpochTicks) + FileTimeEpochTicks, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    const int64_t ticks = ToFileTimeUtc() + FileTimeEpochTicks - UnixEpochTicks;
    const int64_t millis = ticks / TimeSpan::TicksPerMillisecond;
    // Rounds down on both sides of 1970: one tick before the epoch is -1 ms, not 0.
    return ticks % TimeSpan::TicksPerMillisecond < 0 ? millis - 1 : millis;
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMinMillis = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t kMaxUnixMillis = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // Clamped before multiplying, so an extreme argument gives the nearest end of the calendar
    // instead of overflowing.
    const int64_t clamped = std::clamp(milliseconds, kMinMillis, kMaxUnixMillis);
    return DateTime(UnixEpochTicks + clamped * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

std::string DateTime::ToIsoString() const {
    // Capital F drops trailing zeros, and the point with them: a Utc value reads 08:30:00Z on a
    // whole second and 08:30:00.25Z a quarter later.
    return FormatDateCustom(*this, "yyyy'-'MM'-'dd'T'HH':'mm':'ss.FFFFFFFK");
}

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) return ToIsoString();
    if (format.size() == 1) {
        const std::string_view pattern = StandardDatePattern(format[0]);
        if (pattern.empty()) throw FormatError(kFormatErrorText);
        return FormatDateCustom(*this, pattern);
    }
    return FormatDateCustom(*this, format);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Reader reader(text);
    Fields f;
    bool utc = false;
    auto number = [&](int digits, int& field) {
        const auto value = reader.Digits(digits, digits);
        if (value) field = static_cast<int>(*value);
        return value.has_value();
    };
    if (!number(4, f.year) || !reader.Take('-') || !number(2, f.month) || !reader.Take('-') ||
        !number(2, f.day)) {
        return std::nullopt;
    }
    if (!reader.AtEnd()) {
        // The date may stand alone. If more follows, it needs a T or a space, hours and minutes;
        // seconds, a fraction and a zone are optional.
        if (!reader.Take('T') && !reader.Take(' ')) return std::nullopt;
        if (!number(2, f.hour) || !reader.Take(':') || !number(2, f.minute)) return std::nullopt;
        if (reader.Take(':')) {
            if (!number(2, f.second)) return std::nullopt;
            if (reader.Take('.') || reader.Take(',')) {
                // Seven digits are the most a tick count can hold. An eighth would be left for
                // ParseZone, which refuses it.
                const auto ticks = FractionTicks(reader, 1, 7);
                if (!ticks) return std::nullopt;
                f.fractionTicks = *ticks;
            }
        }
        if (!reader.AtEnd()) {
            const auto zone = Clock::ParseZone(reader.Rest());
            if (!zone) return std::nullopt;
            // Z is kept out of Fields, because Compose would convert it to local time. Text ending
            // in Z therefore stays Utc, while "+00:00" comes back as Local.
            utc = reader.Rest() == "Z";
            if (!utc) f.offsetMinutes = zone;
        }
    }
    const auto value = Compose(f);
    if (value && utc) return SpecifyKind(*value, DateTimeKind::Utc);
    return value;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    if (format.size() == 1) {
        // A malformed format throws, whereas text that does not fit the format gives an empty
        // result.
        format = StandardDatePattern(format[0]);
        if (format.empty()) throw FormatError(kFormatErrorText);
    }
    Reader reader(text);
    Fields f;
    size_t i = 0;
    while (i < format.size()) {
        const char ch = format[i];
        if (ch == '\'' || ch == '"') {
            std::string literal;
            i += ReadQuoted(format, i, literal);
            if (!ParseLiteral(reader, literal)) return std::nullopt;
            continue;
        }
        if (ch == '\\' || ch == '%') {
            if (i + 1 >= format.size()) throw FormatError(kFormatErrorText);
            // A backslash makes the next character literal; a percent sign makes it a token of
            // length one.
            const bool ok =
                ch == '\\' ? reader.Take(format[i + 1]) : ParseDateToken(reader, format[i + 1], 1, f);
            if (!ok) return std::nullopt;
            i += 2;
            continue;
        }
        // These letters must match the set in FormatDateCustom, or a text written with a format
        // would not be read back by it.
        const bool field = std::string_view("hHmsfFtdMygzK").find(ch) != std::string_view::npos;
        const int count = field ? RepeatCount(format, i) : 1;
        if (!ParseDateToken(reader, ch, count, f)) return std::nullopt;
        i += count;
    }
    // Text left over after the format is a mismatch. Unlike Parse, surrounding spaces are not
    // trimmed.
    if (!reader.AtEnd()) return std::nullopt;
    return Compose(f);
}

const char* DateTime::MonthName(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

const char* DateTime::DayName(engine::DayOfWeek day) {
    const int index = static_cast<int>(day);
    return index >= 0 && index < 7 ? kDayNames[index] : "";
}

}  // namespace engine
