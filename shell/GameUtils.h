/*
 * Offers number, time and rich-text formatting as static calls whose longer bodies are in the
 * .cpp, and carries the list templates whole, since a template's body must be visible where it is
 * used. The list readers take a pointer and answer null with a default value or std::nullopt; the
 * reference overloads of Last and GetRandom forward to them. Copies made by the two clone helpers
 * go through CloneOf. Shuffle and GetRandom draw from engine::Random, while GetRandomElements
 * makes a generator for each call.
 */
#pragma once
// The static toolbox every feature uses: number and time texts a player sees, the clock values
// stored in the player's data, and random picks over lists.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "shell/EnumUtility.h"
#include "platform/core/Random.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

// Has only static members, so no instance is needed to use it.
class GameUtils {
public:
    // Starts at "K", while IndexToMagnitude starts at the empty suffix, so the same letter sits
    // one index apart in the two arrays.
    static const std::array<const char*, 5> DIGIT_LETTERS;
    static const std::array<const char*, 5> IndexToMagnitude;
    static constexpr int64_t THOUSAND = 1000;
    static constexpr int64_t MILLION = 1000000;
    static constexpr int64_t BILLION = 1000000000;
    static constexpr int64_t TRILLION = 1000000000000;
    static constexpr int64_t QUADRILLION = 1000000000000000;
    // A tenth of a unit is the divisor that turns a remainder into one decimal digit; FormatMoney
    // works out the same value as unit / 10.
    static constexpr int64_t THOUSAND_DIVIDE_10 = THOUSAND / 10;
    static constexpr int64_t MILLION_DIVIDE_10 = MILLION / 10;
    static constexpr int64_t BILLION_DIVIDE_10 = BILLION / 10;
    static constexpr int64_t TRILLION_DIVIDE_10 = TRILLION / 10;
    static constexpr int64_t QUADRILLION_DIVIDE_10 = QUADRILLION / 10;
    static constexpr int SECONDS_PER_MINUTES = 60;
    static constexpr int MINUTES_PER_HOURS = 60;
    static constexpr int HOURS_PER_DAY = 24;
    static constexpr int SECONDS_PER_HOURS = 3600;
    static constexpr int SECONDS_PER_DAY = 86400;
    static const engine::Color COL_WHITE, COL_BLUE, COL_RED, COL_PURPLE, COL_BLACK;

    // Number texts.
    static std::string ToIddleUnitString(double value);
    // Shortens from 10000 and without decimals, where the double overload waits until 100000:
    // 12345 is "12K" here but grouped digits there.
    static std::string ToIddleUnitString(int64_t value);
    // Without this overload an int argument would be ambiguous, since it converts equally well to
    // double and to int64_t.
    static std::string ToIddleUnitString(int value) { return ToIddleUnitString(static_cast<int64_t>(value)); }
    static std::string FormatMoney(int64_t num);
    // The current language's thousands mark (its term "Common/NUMBER_GROUP_SEPARATOR"), "." without one.
    static constexpr const char* kGroupSeparatorTerm = "Common/NUMBER_GROUP_SEPARATOR";
    static std::string GroupSeparator();
    // An empty separator turns grouping off, here and in FormatNumberDot.
    static std::string FormatMoneyDot(double money, const std::string& separator);
    static std::string FormatNumberDot(int64_t number, const std::string& separator);
    static std::string ConvertDoubleToCulture(double value);
    static std::string ConvertIntToCulture(int value);
    static std::string FormatValueToIddleUnit();

    // Rounding.
    static double RoundValue(double value);
    static int CeilToInt(double value);
    static int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }

    // Time texts.
    static std::string ConvertFloatToTimeLargestTwoUnit(double second);
    static std::string ConvertFloatToTime(double second, const std::string& format);
    // Chosen for float arguments, and unlike the double overload it catches exceptions and has a
    // fallback text. An int argument matches both equally well and does not compile without a
    // cast.
    static std::string ConvertFloatToTime(float second, const std::string& format);
    static std::string ConvertFloatToDay(double second, const std::string& format);
    static std::string FormatTime(double value);
    static std::string ConvertTimeToString(float time);
    static std::string FormatTimeToTotalDays(double time);
    static engine::TimeSpan ConvertFloatToTimeSpan(double second);
    // Goes up to the next multiple of roundTo, which must not be zero.
    static engine::TimeSpan RoundToNearest(engine::TimeSpan a, engine::TimeSpan roundTo);
    static std::string ConvertFloatToTimeAndRoundTime(double second, engine::TimeSpan roundTime,
                                                      const std::string& format);
    // Takes two UTC file times and gives the seconds between them with two decimals, negative when
    // newTime is the earlier one.
    static std::string GetStringTimeByCulture(int64_t oldTime, int64_t newTime);

    // Clock values of the player's data: Windows file times of the UTC instant.
    static int64_t GetLocalLongTime();
    // Gives the instant as local time, where GetUTCDateTimeNowByLong gives it in UTC.
    static engine::DateTime GetLocalTimeByLong(int64_t value);
    static int64_t GetUTCLongTimeNow();
    static engine::DateTime GetUTCDateTimeNowByLong(int64_t value);

    // Rich text and positions.
    static std::string GetTextMeshSpriteIcon(const std::string& iconName, float scaleRatio);
    static std::string GetTextMeshSpriteIcon(const std::string& iconName);
    // The grid lies flat on the ground: its y becomes the world's z, and the height is 0.
    static engine::Vector3 ConvertGridPosTo3DPos(float x, float y) { return {x, 0, y}; }
    static engine::Vector3 ConvertGridPosTo3DPos(float x, float y, float offsetX, float offsetZ) {
        return {x + offsetX, 0, y + offsetZ};
    }

    // Idle growth formulas.
    static double Pow(double r, double e);
    static double GetCostBuyByIddleFormular(double basePrice, double multiplierRate, int amountToBuy, int amountOwned);
    // Answers how many items the wallet covers, priced as in GetCostBuyByIddleFormular; an empty
    // wallet gives 0.
    static int GetMaxItemCanBuyByIddleFormular(double currentWalletCoin, double basePrice, double multiplierRate,
                                               int amountOwned);

    // The player's country code (the region lookup's, else the device's).
    static std::string UserCountryCode();
    static void CopyToClipboard(const std::string& text);
    static const std::string& ClipboardText();

    // Lists.
    template <class T>
    static std::vector<T>& Shuffle(std::vector<T>& list) {
        bool moved = false;
        // Walks from the back and swaps each slot with a random one at or before it. Range must
        // exclude its upper bound, or k could point past the part still open.
        for (int n = static_cast<int>(list.size()); n >= 2; --n) {
            int k = engine::Random::Range(0, n);
            if (k != n - 1) {
                std::swap(list[n - 1], list[k]);
                moved = true;
            }
        }
        // If every draw left its element in place, the first element trades places with a random
        // later one, so a list of two or more never keeps its order. A list of two thus comes back
        // swapped every time.
        if (!moved && list.size() >= 2) {
            int j = engine::Random::Range(1, static_cast<int>(list.size()));
            std::swap(list[0], list[j]);
        }
        return list;
    }
    template <class T>
    static T Last(const std::vector<T>* list) {
        // Returns a copy, or T{} for a null or empty list, so T needs a default constructor and a
        // stored T{} looks the same as no element.
        return list && !list->empty() ? list->back() : T{};
    }
    template <class T>
    static T Last(const std::vector<T>& list) {
        return Last(&list);
    }
    template <class T>
    static T Last(const std::vector<T>* list, int indexFromLast) {
        // Index 0 is the last element; in a list of three, 2 is the first and 3 already gives T{}.
        // The check also keeps the unsigned subtraction below from wrapping.
        if (!list || indexFromLast < 0 || indexFromLast >= static_cast<int>(list->size())) return T{};
        return (*list)[list->size() - 1 - indexFromLast];
    }
    template <class T>
    static T Last(const std::vector<T>& list, int indexFromLast) {
        return Last(&list, indexFromLast);
    }
    template <class T>
    static T GetRandom(const std::vector<T>* list) {
        if (!list || list->empty()) return T{};
        // A single element is returned without drawing a random number.
        if (list->size() == 1) return (*list)[0];
        return (*list)[engine::Random::Range(0, static_cast<int>(list->size()))];
    }
    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        return GetRandom(&list);
    }
    template <class T>
    static std::optional<std::vector<T>> GetRandomElements(const std::vector<T>* list, int n) {
        // std::nullopt marks a null list or a negative count, while an empty list or n = 0 gives
        // an empty vector.
        if (!list || n < 0) return std::nullopt;
        auto generator = engine::RandomGenerator::FromClock();
        // Pairs a random key with each index; sorting by key shuffles the indexes and leaves the
        // list alone. Keys 70, 20, 50 with n = 2 pick the elements 1 and 2. Since each index
        // occurs once, no position is picked twice.
        std::vector<std::pair<int, std::size_t>> keyed;
        for (std::size_t i = 0; i < list->size(); ++i) keyed.emplace_back(generator.Next(), i);
        std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<T> out;
        // Stops at the shorter of the two, so an n beyond the size returns the whole list in
        // random order.
        for (std::size_t i = 0; i < keyed.size() && static_cast<int>(i) < n; ++i) out.push_back((*list)[keyed[i].second]);
        return out;
    }
    template <class T>
    static std::optional<std::vector<T>> CloneListContent(const std::vector<T>* list) {
        // A null list stays distinct from an empty one, which gives an empty vector.
        if (!list) return std::nullopt;
        std::vector<T> out;
        for (const auto& item : *list) out.push_back(CloneOf(item));
        return out;
    }
    template <class K, class V>
    static std::optional<std::vector<V>> CloneDictValues(const std::map<K, V>* dict) {
        if (!dict) return std::nullopt;
        std::vector<V> out;
        // The values come out in the order of their keys, since std::map iterates sorted.
        for (const auto& [k, v] : *dict) out.push_back(CloneOf(v));
        return out;
    }
    template <class T>
    static const T& SelectItSelf(const T& x) {
        // Hands back the reference it was given, so a result taken from a temporary must not
        // outlive that expression.
        return x;
    }
    template <engine::NamedEnum T>
    static std::vector<T> ParseEnumToList() {
        return EnumUtility::GetList<T>();
    }

private:
    template <class T>
    static T CloneOf(const T& item) {
        // Uses Clone() where a const T offers it and the copy constructor otherwise. Plain and
        // shared pointers have no such member, so the pointer is copied and the new list shares
        // the objects it points to.
        if constexpr (requires { item.Clone(); })
            return item.Clone();
        else
            return item;
    }
};
