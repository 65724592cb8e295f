/*
 * Pins the exact output of the GameUtils helpers: short number texts, money, rounding, durations,
 * stored clock values, lists and cost formulas. Most text tests hand a table of actual and
 * expected strings to Check, which compares them row by row. Tests that read the log or need a set
 * clock create a HeadlessApp first.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Clock.h"
#include "shell/GameDefine.h"
#include "shell/GameUtils.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Both strings are built while the table is made, so all the calls of a table have run before the
// first row is compared.
struct TextCase {
    std::string got;
    std::string expect;
};

// A grouped number in the current language's thousands mark (a dot without texts).
std::string Grouped(std::string dotted) {
    std::string out;
    // Expected texts are written with dots and converted here, so the rows hold whichever
    // separator the current language uses.
    for (char c : dotted) out += c == '.' ? GameUtils::GroupSeparator() : std::string(1, c);
    return out;
}

void Check(std::initializer_list<TextCase> cases) {
    int row = 0;
    for (const auto& c : cases) {
        // The row number counts from 0 and tells which entry failed; the remaining rows are still
        // compared.
        EXPECT_EQ(c.got, c.expect) << "row " << row;
        ++row;
    }
}

// Doubles are shortened from about 100000 up and keep one rounded decimal, dropped when it is
// zero. The unit is chosen before rounding, so 999999999 gives 1000M and not 1B. Letter pairs
// begin at 1000^5: for i = 28 the index is 23, the letter X, and for i = 29 it is 24, which
// carries over to BA.
TEST(GameUtils, IdleUnitTextOfDoubles) {
    Check({
        {GameUtils::ToIddleUnitString(99999.0), Grouped("99.999")},
        {GameUtils::ToIddleUnitString(99999.5), "100K"},
        {GameUtils::ToIddleUnitString(100000.0), "100K"},
        {GameUtils::ToIddleUnitString(-150000.0), Grouped("-150.000")},
        {GameUtils::ToIddleUnitString(123456.0), "123.5K"},
        {GameUtils::ToIddleUnitString(1234567.0), "1.2M"},
        {GameUtils::ToIddleUnitString(999999999.0), "1000M"},
        {GameUtils::ToIddleUnitString(1e15), "1AA"},
        {GameUtils::ToIddleUnitString(3.86e21), "3.9AC"},
        {GameUtils::ToIddleUnitString(2.5e22), "25AC"},
        {GameUtils::ToIddleUnitString(2e84), "2AX"},   // i = 28
        {GameUtils::ToIddleUnitString(2e87), "2BA"},   // i = 29: base 24, not 26
    });
}

// Integers differ from doubles in two ways: shortening starts at 10000, and the fraction is cut
// off instead of rounded. So 99999 gives 99K and 1234567 gives 1M, where the double gives 1.2M.
TEST(GameUtils, IdleUnitTextOfIntegersAndTheLimits) {
    Check({
        {GameUtils::ToIddleUnitString(int64_t{9999}), Grouped("9.999")},
        {GameUtils::ToIddleUnitString(int64_t{10000}), "10K"},
        {GameUtils::ToIddleUnitString(int64_t{99999}), "99K"},
        {GameUtils::ToIddleUnitString(int64_t{123456}), "123K"},
        {GameUtils::ToIddleUnitString(int64_t{1234567}), "1M"},
        {GameUtils::ToIddleUnitString(int64_t{999999999}), "999M"},
        {GameUtils::ToIddleUnitString(int64_t{1000000000000000}), "1AA"},
        {GameUtils::ToIddleUnitString(int64_t{-5}), "-5"},
    });
    testkit::HeadlessApp kit;
    // The largest int64 and infinity give an empty text and one log entry each, so callers have to
    // expect an empty result.
    EXPECT_EQ(GameUtils::ToIddleUnitString(std::numeric_limits<int64_t>::max()), "");
    EXPECT_EQ(GameUtils::ToIddleUnitString(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(kit.log().Count("value is at limit"), 1);
    EXPECT_EQ(kit.log().Count("value is infinity"), 1);
    EXPECT_EQ(GameUtils::FormatValueToIddleUnit(), "3.9AC");
    EXPECT_TRUE(kit.log().Contains("Result 3.9AC"));
}

// The single decimal is cut, not rounded: 9999 is 9.999 thousand and gives 9.9K, and 1050 gives 1K
// because its decimal is 0. Negative amounts stay unshortened. In the grouped form the sign is not
// counted as a digit, so -123456 has no separator right after the minus.
TEST(GameUtils, MoneyLettersAndDotGrouping) {
    Check({
        {GameUtils::FormatMoney(999), "999"},
        {GameUtils::FormatMoney(1000), "1K"},
        {GameUtils::FormatMoney(1050), "1K"},
        {GameUtils::FormatMoney(1500), "1.5K"},
        {GameUtils::FormatMoney(9999), "9.9K"},
        {GameUtils::FormatMoney(999999), "999.9K"},
        {GameUtils::FormatMoney(2000000), "2M"},
        {GameUtils::FormatMoney(999999999999999), "999.9T"},
        {GameUtils::FormatMoney(1000000000000000), "1P"},
        {GameUtils::FormatMoney(-5000), "-5000"},
        {GameUtils::FormatNumberDot(1234567, "."), "1.234.567"},
        {GameUtils::FormatNumberDot(-123456, ","), "-123,456"},
        {GameUtils::FormatNumberDot(100, "."), "100"},
        {GameUtils::FormatNumberDot(1234, ""), "1234"},
        {GameUtils::FormatMoneyDot(1000000, "."), "1.000.000"},
        {GameUtils::ConvertDoubleToCulture(2.5), "2.50"},
    });
}

TEST(GameUtils, RoundingHalvesToEven) {
    // A half goes to the even neighbour, so 2.5 goes down while 3.5 goes up.
    EXPECT_EQ(GameUtils::RoundValue(2.5), 2);
    EXPECT_EQ(GameUtils::RoundValue(3.5), 4);
    EXPECT_EQ(GameUtils::RoundValue(-2.5), -2);
    EXPECT_EQ(GameUtils::CeilToInt(2.2), 2);
    EXPECT_EQ(GameUtils::Max(3, -4), 3);
}

TEST(GameUtils, TimeTexts) {
    using engine::TimeSpan;
    // The two-unit form picks the largest unit that applies: 7500 s is 2 h and 300 s, hence 2h
    // 05m. Minutes and seconds in second place are padded to two digits, hours are not. Rounding
    // 61 s up to a multiple of 60 s gives 120 s, hence 02:00. The last row takes the difference of
    // 25000000 ticks, at 10000000 per second, hence 2.50.
    Check({
        {GameUtils::ConvertFloatToTimeLargestTwoUnit(86400), "1d 0h"},
        {GameUtils::ConvertFloatToTimeLargestTwoUnit(3600), "1h 00m"},
        {GameUtils::ConvertFloatToTimeLargestTwoUnit(3599), "59m 59s"},
        {GameUtils::ConvertFloatToTimeLargestTwoUnit(0), "0m 00s"},
        {GameUtils::ConvertFloatToTimeLargestTwoUnit(307), "5m 07s"},
        {GameUtils::ConvertFloatToTimeLargestTwoUnit(7500), "2h 05m"},
        {GameUtils::ConvertFloatToTimeLargestTwoUnit(104400), "1d 5h"},
        {GameUtils::FormatTimeToTotalDays(86400), "24h 0s"},
        {GameUtils::FormatTimeToTotalDays(60), "60s"},
        {GameUtils::FormatTimeToTotalDays(61), "1m 1s"},
        {GameUtils::FormatTimeToTotalDays(90061), "1d 1h 1m 1s"},
        {GameUtils::FormatTime(3725), "1h2m:5s"},
        {GameUtils::FormatTime(9), "0h0m:9s"},
        {GameUtils::FormatTime(90000), "1d1h"},
        {GameUtils::ConvertFloatToDay(90000, "ignored"), "1d1h"},
        {GameUtils::ConvertTimeToString(3725.0f), "01:02:05"},
        {GameUtils::ConvertTimeToString(90000.0f), "01:00:00"},
        {GameUtils::ConvertFloatToTime(3725.0, "hh':'mm':'ss"), "01:02:05"},
        {GameUtils::ConvertFloatToTime(0.0f, "hh':'mm"), "0s"},
        {GameUtils::ConvertFloatToTimeAndRoundTime(61, TimeSpan::FromSeconds(60), "mm':'ss"), "02:00"},
        {GameUtils::GetStringTimeByCulture(0, 5), "0.00"},
        {GameUtils::GetStringTimeByCulture(10000000, 35000000), "2.50"},
    });
    testkit::HeadlessApp kit;
    // The float overload logs an error for a bad pattern and falls back to whole seconds, while
    // the double overload throws. The f suffix alone decides which one is called.
    EXPECT_EQ(GameUtils::ConvertFloatToTime(12.7f, "bad pattern q"), "12s");
    EXPECT_FALSE(kit.log().Texts(engine::LogLevel::Error).empty());
    EXPECT_THROW(GameUtils::ConvertFloatToTime(12.7, "bad pattern q"), engine::FormatError);
}

TEST(GameUtils, StoredClockValuesAreUtcInstants) {
    testkit::HeadlessApp kit({.instant = "2026-12-26T23:30:00Z", .zoneMinutes = 7 * 60});
    int64_t local = GameUtils::GetLocalLongTime();
    int64_t utc = GameUtils::GetUTCLongTimeNow();
    // Both calls store the same instant; the zone matters only when the value is read back as a
    // date.
    EXPECT_EQ(local, utc);
    EXPECT_EQ(GameUtils::GetLocalTimeByLong(local).Day(), 27);  // 06:30 on the 27th in +07:00
    EXPECT_EQ(GameUtils::GetUTCDateTimeNowByLong(utc).Day(), 26);
}

TEST(GameUtils, ListsAndTexts) {
    testkit::HeadlessApp kit;
    // Two elements must come out swapped every time. A shuffle that may keep the order would pass
    // a single round by chance, hence the 20 rounds.
    for (int i = 0; i < 20; ++i) {
        std::vector<int> two{1, 2};
        EXPECT_EQ(GameUtils::Shuffle(two), (std::vector<int>{2, 1}));
    }
    std::vector<int> many{1, 2, 3, 4, 5};
    auto shuffled = many;
    GameUtils::Shuffle(shuffled);
    EXPECT_NE(shuffled, many);
    // Sorting the shuffled copy shows that no element was lost or duplicated.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
    std::vector<int> empty;
    EXPECT_EQ(GameUtils::Last(empty), 0);
    // The second argument counts back from the end: 1 gives the element before the last. An offset
    // beyond the start gives the default value, as an empty list does.
    EXPECT_EQ(GameUtils::Last(many, 1), 4);
    EXPECT_EQ(GameUtils::Last(many, 5), 0);
    auto picked = GameUtils::GetRandomElements(&many, 3);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->size(), 3u);
    EXPECT_FALSE(GameUtils::GetRandomElements(&many, -1));
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_FALSE(GameUtils::GetRandomElements<int>(nullptr, 2));
    EXPECT_EQ(GameUtils::GetTextMeshSpriteIcon("Coin", 1.5f), "<size=1.5><sprite name=coin></size>");
    EXPECT_EQ(GameUtils::GetTextMeshSpriteIcon("Gem"), "<sprite name=gem>");
    EXPECT_EQ(GameDefine::rateUrl(), "market://details?id=" + GameDefine::PackageIdentifier());
    EXPECT_STREQ(GameDefine::missionDescribe[1], "Login {0} time(s)");
    // Three items at growth 2 with 1 already owned cost 20 + 40 + 80 = 140. The next line goes the
    // other way: 140 buys exactly 3.
    EXPECT_NEAR(GameUtils::GetCostBuyByIddleFormular(10, 2, 3, 1), 140, 1e-9);
    EXPECT_EQ(GameUtils::GetMaxItemCanBuyByIddleFormular(140, 10, 2, 1), 3);
}

}  // namespace
