/*
 * Turns raw amounts, second counts and file times into the short texts a player reads, and
 * computes the costs of idle purchases. Grouped numbers have their sign split off, become plain
 * digits and get their marks from Dotted. For larger amounts the ToIddleUnitString pair divides by
 * 1000 and takes a suffix from Magnitude, while FormatMoney picks its own unit and letter. Time
 * texts lean on engine::TimeSpan, though FormatTimeToTotalDays divides the seconds itself. The one
 * thing kept between calls here is the clipboard string.
 */
#include "shell/GameUtils.h"

#include <charconv>
#include <cfenv>
#include <cmath>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"
#include "platform/services/Localization.h"
#include "shell/VardiLocaleUltil.h"

using engine::TimeSpan;

const std::array<const char*, 5> GameUtils::DIGIT_LETTERS = {"K", "M", "B", "T", "P"};
// Indexed by the number of divisions by 1000, so entry 0 is empty for an amount that was not
// divided.
const std::array<const char*, 5> GameUtils::IndexToMagnitude = {"", "K", "M", "B", "T"};
const engine::Color GameUtils::COL_WHITE{1, 1, 1, 1};
const engine::Color GameUtils::COL_BLUE{0.2f, 0.3f, 1, 1};
const engine::Color GameUtils::COL_RED{1, 0, 0, 1};
const engine::Color GameUtils::COL_PURPLE{0.7f, 0, 0.9f, 1};
const engine::Color GameUtils::COL_BLACK{0, 0, 0, 1};

namespace {

// The unit suffix after i divisions by 1000: "", K, M, B, T, then two letters in base 24 (A-X).
std::string Magnitude(int i) {
    if (i < 5) return GameUtils::IndexToMagnitude[i];
    // The letter pairs start at five divisions: i = 5 gives "AA", i = 7 gives "AC" and i = 29
    // gives "BA". The largest double needs 102 divisions, which is "EB", so both characters stay
    // letters.
    int k = i - 5;
    return std::string{static_cast<char>('A' + k / 24), static_cast<char>('A' + k % 24)};
}

// Expects digits without a sign, because a leading "-" would be counted as a digit and "-123"
// would get a mark after the sign. Marks go in from the right, so the positions still to come do
// not shift: "1234567" becomes "1234.567", then "1.234.567". An empty separator leaves the digits
// ungrouped.
std::string Dotted(std::string digits, const std::string& separator, bool negative) {
    if (!separator.empty())
        for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, separator);
    return negative ? "-" + digits : digits;
}

std::string WholeDigits(double v) {
    // Fixed notation writes every digit and no exponent; the largest double has 309 of them, which
    // fits.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof(buf), std::fabs(v), std::chars_format::fixed, 0);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string GameUtils::GroupSeparator() {
    // "1.000" reads as one to an English player: each language names its own thousands mark, and
    // a game without texts keeps the dot.
    std::string mark = engine::Localization::Shared().GetTranslation(kGroupSeparatorTerm);
    return mark.empty() ? std::string(".") : mark;
}

// nearbyint follows the current floating-point rounding mode, so ties go to even as long as that
// mode is the default one.
double GameUtils::RoundValue(double value) { return std::nearbyint(value); }  // ties to even

// Rounds to the nearest whole number, not upwards: 2.1 and 2.5 give 2, 3.5 gives 4. The rounded
// value must fit an int, since the cast is undefined outside that range.
int GameUtils::CeilToInt(double value) { return static_cast<int>(RoundValue(value)); }

std::string GameUtils::FormatMoneyDot(double money, const std::string& separator) {
    return Dotted(WholeDigits(money), separator, money < 0);
}

std::string GameUtils::FormatNumberDot(int64_t number, const std::string& separator) {
    // The negation is done in unsigned arithmetic because the smallest int64_t has no positive
    // counterpart; its magnitude 9223372036854775808 still fits uint64_t.
    uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    return Dotted(std::to_string(magnitude), separator, number < 0);
}

std::string GameUtils::ToIddleUnitString(double value) {
    // Infinity divided by 1000 stays infinity, so without this exit the loop below would not end.
    if (std::isinf(value)) {
        engine::Log::Error("value is infinity");
        return "";
    }
    // Rounding comes before the comparison, so 99999.6 counts as 100000 and takes the suffix form
    // instead of showing as grouped digits. Negative amounts are below the bound and are written
    // out in full.
    double whole = RoundValue(value);
    if (whole < 100000) return FormatMoneyDot(whole, GroupSeparator());
    double reduced = std::fabs(whole);
    int i = 0;
    // Counts the divisions that bring the value under 1000: 3.86e21 ends as 3.86 with i = 7, which
    // Magnitude turns into "AC".
    while (reduced >= 1000) {
        reduced /= 1000;
        ++i;
    }
    return engine::FormatCustomNumber(reduced, "0.#") + Magnitude(i);
}

std::string GameUtils::ToIddleUnitString(int64_t value) {
    // Both ends of the range are logged and give an empty text; the smallest value could not be
    // negated below without overflow.
    if (value == std::numeric_limits<int64_t>::max() || value == std::numeric_limits<int64_t>::min()) {
        engine::Log::Error("value is at limit");
        return "";
    }
    if (value < 10000) return FormatNumberDot(value, GroupSeparator());
    int64_t a = value < 0 ? -value : value;
    int64_t q = 0;
    int i = 0;
    // Divides until the quotient has at most three digits. 12345 stops at once with q = 12 and i =
    // 1, "12K"; 1234567 goes round twice and ends with q = 1 and i = 2, "1M". The remainder is
    // dropped, not rounded.
    for (;;) {
        q = a / 1000;
        ++i;
        if (a <= 999999) break;
        a = q;
    }
    return std::to_string(q) + Magnitude(i);
}

std::string GameUtils::FormatMoney(int64_t num) {
    // Negative amounts leave here too, as plain digits without a letter.
    if (num < 1000) return std::to_string(num);
    int64_t unit;
    const char* letter;
    // Tested from the largest unit down, so the first match is the right one. "P" is the last
    // letter, and amounts beyond it just grow in front: 10^18 is "1000P".
    if (num > 999999999999999) {
        unit = QUADRILLION, letter = "P";
    } else if (num > 999999999999) {
        unit = TRILLION, letter = "T";
    } else if (num > 999999999) {
        unit = BILLION, letter = "B";
    } else if (num > 999999) {
        unit = MILLION, letter = "M";
    } else {
        unit = THOUSAND, letter = "K";
    }
    int64_t whole = num / unit;
    // The first decimal, cut off and not rounded: 1999 gives 999 / 100 = 9, "1.9K", and 1050 gives
    // 0, which is left out as "1K".
    int64_t tenth = (num % unit) / (unit / 10);
    if (tenth != 0) return std::to_string(whole) + "." + std::to_string(tenth) + letter;
    return std::to_string(whole) + letter;
}

std::string GameUtils::ConvertDoubleToCulture(double value) {
    char buf[400];
    // std::to_chars ignores the locale, so the decimal mark is a dot in every language, with two
    // decimals even for whole values.
    auto r = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed, 2);
    return std::string(buf, r.ptr);
}

std::string GameUtils::ConvertIntToCulture(int value) { return std::to_string(value); }

std::string GameUtils::FormatValueToIddleUnit() {
    std::string text = ToIddleUnitString(3.86e21);
    engine::Log::Info("Result " + text);
    return text;
}

// ---------------------------------------------------------------- time texts

TimeSpan GameUtils::ConvertFloatToTimeSpan(double second) { return TimeSpan::FromSeconds(second); }

std::string GameUtils::ConvertFloatToTimeLargestTwoUnit(double second) {
    TimeSpan t = TimeSpan::FromSeconds(second);
    // Both bounds belong to the larger unit: 86400 shows days and hours, 3600 shows hours and
    // minutes. What lies below the two shown units is dropped. In the formats the escaped letters
    // and the quoted space are literal text.
    if (second >= SECONDS_PER_DAY) return t.ToString("d\\d' 'h\\h");
    if (second < SECONDS_PER_HOURS) return t.ToString("m\\m' 'ss\\s");
    return t.ToString("h\\h' 'mm\\m");
}

std::string GameUtils::ConvertFloatToTime(double second, const std::string& format) {
    return TimeSpan::FromSeconds(second).ToString(format);
}

std::string GameUtils::ConvertFloatToTime(float second, const std::string& format) {
    auto fallback = [&] { return std::to_string(static_cast<int64_t>(second)) + "s"; };
    // Zero and negative times skip the format and show whole seconds, cut towards zero: -5.7 gives
    // "-5s".
    if (second <= 0) return fallback();
    try {
        return TimeSpan::FromSeconds(second).ToString(format);
    } catch (const std::exception& e) {
        // A format or a time that makes the call throw is logged, and the player still gets the
        // whole seconds.
        engine::Log::Error(e.what());
        return fallback();
    }
}

// The format argument is accepted but not read; the text has days and hours only.
std::string GameUtils::ConvertFloatToDay(double second, const std::string& /*format*/) {
    TimeSpan t = TimeSpan::FromSeconds(second);
    return engine::FormatText("{0}d{1}h", {t.Days(), t.Hours()});
}

std::string GameUtils::FormatTime(double value) {
    TimeSpan t = TimeSpan::FromSeconds(value);
    if (t.Days() >= 1) return engine::FormatText("{0}d{1}h", {t.Days(), t.Hours()});
    // Hours are written even when zero, so 65 seconds read "0h1m:5s".
    return engine::FormatText("{0}h{1}m:{2}s", {t.Hours(), t.Minutes(), t.Seconds()});
}

std::string GameUtils::ConvertTimeToString(float time) {
    TimeSpan t = TimeSpan::FromSeconds(time);
    return engine::FormatText("{0:D2}:{1:D2}:{2:D2}", {t.Hours(), t.Minutes(), t.Seconds()});
}

std::string GameUtils::FormatTimeToTotalDays(double time) {
    std::string out;
    auto part = [&](double unit, const char* suffix) {
        // A unit is written only when the time exceeds it: 60 gives "60s" and 61 gives "1m 1s".
        // Each part takes its share off time, so the next one sees the rest: 90061 gives "1d 1h 1m
        // 1s".
        if (time <= unit) return;
        double count = std::trunc(time / unit);
        out += std::to_string(static_cast<int64_t>(count)) + suffix;
        time -= count * unit;
    };
    part(SECONDS_PER_DAY, "d ");
    part(SECONDS_PER_HOURS, "h ");
    part(SECONDS_PER_MINUTES, "m ");
    return out + std::to_string(static_cast<int64_t>(std::trunc(time))) + "s";
}

// Rounds a positive span up to the next multiple and leaves exact multiples alone: 61 s with a
// step of 60 s has rest 1 and becomes 120 s. roundTo must not be zero, as it is the divisor.
TimeSpan GameUtils::RoundToNearest(TimeSpan a, TimeSpan roundTo) {
    int64_t step = roundTo.Ticks();
    int64_t rest = a.Ticks() % step;
    if (rest == 0) return a;
    return TimeSpan::FromTicks(a.Ticks() + step - rest);
}

std::string GameUtils::ConvertFloatToTimeAndRoundTime(double second, TimeSpan roundTime, const std::string& format) {
    return RoundToNearest(TimeSpan::FromSeconds(second), roundTime).ToString(format);
}

std::string GameUtils::GetStringTimeByCulture(int64_t oldTime, int64_t newTime) {
    // A stored time of 0 counts as not set, so there is no difference to show.
    if (oldTime == 0 || newTime == 0) return "0.00";
    double seconds = (engine::DateTime::FromFileTimeUtc(newTime) - engine::DateTime::FromFileTimeUtc(oldTime)).TotalSeconds();
    return ConvertDoubleToCulture(seconds);
}

// ---------------------------------------------------------------- clock values

int64_t GameUtils::GetLocalLongTime() { return engine::Clock::Now().ToUniversalTime().ToFileTimeUtc(); }

engine::DateTime GameUtils::GetLocalTimeByLong(int64_t value) { return engine::DateTime::FromFileTime(value); }

int64_t GameUtils::GetUTCLongTimeNow() { return engine::Clock::UtcNowFileTime(); }

// Converts the value passed in and does not read the clock, whatever the name suggests.
engine::DateTime GameUtils::GetUTCDateTimeNowByLong(int64_t value) { return engine::DateTime::FromFileTimeUtc(value); }

// ---------------------------------------------------------------- rich text

namespace {
std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, which a plain char can hold in non-ASCII
    // text, hence the cast to unsigned char.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

std::string GameUtils::GetTextMeshSpriteIcon(const std::string& iconName, float scaleRatio) {
    return engine::FormatText("<size={0}><sprite name={1}></size>", {engine::PlainNumber(scaleRatio), Lower(iconName)});
}

std::string GameUtils::GetTextMeshSpriteIcon(const std::string& iconName) {
    // "Coin" and "coin" give the same tag, "<sprite name=coin>".
    return "<sprite name=" + Lower(iconName) + ">";
}

// ---------------------------------------------------------------- idle formulas

double GameUtils::Pow(double r, double e) { return std::pow(r, e); }

double GameUtils::GetCostBuyByIddleFormular(double basePrice, double multiplierRate, int amountToBuy, int amountOwned) {
    double r = multiplierRate;
    // The sum of a geometric series, as each owned item multiplies the next price. With base 10,
    // rate 2, 1 owned and 3 to buy, the prices 20 + 40 + 80 come out as 10 * 2 * (8 - 1) / 1 =
    // 140. The rate must not be 1, because r - 1 is the divisor.
    return basePrice * std::pow(r, amountOwned) * (std::pow(r, amountToBuy) - 1) / (r - 1);
}

int GameUtils::GetMaxItemCanBuyByIddleFormular(double currentWalletCoin, double basePrice, double multiplierRate,
                                               int amountOwned) {
    double r = multiplierRate;
    // GetCostBuyByIddleFormular solved for the amount: 140 coins at base 10, rate 2 and 1 owned
    // give x = 140 / 20 + 1 = 8, and log 8 / log 2 = 3 items.
    double x = currentWalletCoin * (r - 1) / (basePrice * std::pow(r, amountOwned)) + 1;
    // Narrowing to float before the floor absorbs tiny errors of the logarithms; a quotient just
    // under 3 would otherwise lose a whole item.
    return static_cast<int>(std::floor(static_cast<float>(std::log(x) / std::log(r))));
}

namespace {
// Text held inside the process and created on first use. CopyToClipboard replaces it, and a
// reference from ClipboardText shows the new text afterwards.
std::string& Clipboard() {
    static std::string text;
    return text;
}
}  // namespace

void GameUtils::CopyToClipboard(const std::string& text) { Clipboard() = text; }
const std::string& GameUtils::ClipboardText() { return Clipboard(); }

std::string GameUtils::UserCountryCode() { return VardiLocaleUltil::CurrentRegion(); }
