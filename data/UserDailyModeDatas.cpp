/*
 * Tracks the daily challenge by comparing stored file times, read as local dates, with the current
 * clock. OpenGame rolls the month over first and then the day, clearing the flags that have
 * expired. JoinMonthDaily stamps the time of play, which IsNewDay measures from, while WinDaily
 * and AddPoint record results without moving that stamp.
 */
#include "data/UserDailyModeDatas.h"

#include "platform/core/Clock.h"
#include "shell/GameUtils.h"

engine::Event<> UserDailyModeDatas::onDailyUpdateCallback;

namespace {
engine::DateTime Local(int64_t fileTime) {
    return GameUtils::GetLocalTimeByLong(fileTime);
}
bool SameDate(const engine::DateTime& a, const engine::DateTime& b) {
    // Compares year and day of the year, so the time of day is ignored: 00:05 and 23:50 on one
    // date match.
    return a.Year() == b.Year() && a.DayOfYear() == b.DayOfYear();
}
// A local date and time as the file time of its instant.
int64_t ToFileTime(const engine::DateTime& local) {
    // SpecifyKind only labels the value as local and leaves its clock reading alone, so the record
    // reads back as the same local day.
    return engine::DateTime::SpecifyKind(local, engine::DateTimeKind::Local).ToFileTime();
}
}  // namespace

int UserDailyModeData::Date() const {
    return Local(timeStamp).Day();
}

void UserDailyModeDatas::Init() {
    BaseUserData::Init();
    isPlayedFree = false;
    StartNewMonth();
}

void UserDailyModeDatas::OpenGame() {
    BaseUserData::OpenGame();
    if (!dailyDatas) dailyDatas.emplace();
    if (IsEndSession()) StartNewMonth();
    // Stays true until JoinMonthDaily stamps today; after that, reopening on the same date keeps
    // both flags.
    if (IsNewDay()) {
        isPlayedFree = false;
        isWonToday = false;
        Save();
    }
}

void UserDailyModeDatas::StartNewMonth() {
    timeStartMonth = engine::Clock::LocalMidnightFileTime();
    isPlayedFree = false;
    Save();
}

void UserDailyModeDatas::StartNewDay() {
    isPlayedFree = false;
    isWonToday = false;
    Save();
}

bool UserDailyModeDatas::IsEndSession() const {
    if (timeStartMonth == 0) return true;
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime start = Local(timeStartMonth);
    // Counting months from year 0 makes the turn of the year work: December 2024 is 24300 and
    // January 2025 is 24301. A clock set back to an earlier month does not end the period.
    return now.Year() * 12 + now.Month() > start.Year() * 12 + start.Month();
}

bool UserDailyModeDatas::IsNewDay() const {
    if (timeLastPlay == 0) return true;
    const engine::DateTime now = engine::Clock::Now();
    const engine::DateTime last = Local(timeLastPlay);
    // The year is tested first because the day number restarts: 1 January is day 1, below 31
    // December's 365 or 366.
    return now.Year() > last.Year() || (now.Year() == last.Year() && now.DayOfYear() > last.DayOfYear());
}

void UserDailyModeDatas::JoinMonthDaily() {
    isPlayedFree = true;
    timeLastPlay = GameUtils::GetLocalLongTime();
    Save();
}

void UserDailyModeDatas::WinDaily(const engine::DateTime& dateTime) {
    if (UserDailyModeData* day = GetDailyData(dateTime)) {
        // A repeat clear only raises the count and sends no event. A first clear creates the
        // record, whose constructor already counts 1, so it must not be counted again here.
        day->UpdateClearCount();
    } else {
        if (!dailyDatas) dailyDatas.emplace();
        dailyDatas->push_back(std::make_unique<UserDailyModeData>(ToFileTime(dateTime)));
        onDailyUpdateCallback.Invoke();
    }
    Save();
}

void UserDailyModeDatas::AddPoint(int point) {
    // Adding points is what marks today as won; WinDaily leaves this flag alone.
    isWonToday = true;
    totalPoint += point;
    onDailyUpdateCallback.Invoke();
    Save();
}

UserDailyModeData* UserDailyModeDatas::GetDailyData(const engine::DateTime& date) {
    if (!dailyDatas) return nullptr;
    for (const auto& day : *dailyDatas)
        if (day && SameDate(Local(day->timeStamp), date)) return day.get();
    return nullptr;
}

bool UserDailyModeDatas::TryGetDailyData(const engine::DateTime& date, UserDailyModeData*& data) {
    data = GetDailyData(date);
    return data != nullptr;
}

std::vector<UserDailyModeData*> UserDailyModeDatas::GetDailyDataByMonth(int month, int year) {
    std::vector<UserDailyModeData*> days;
    if (!dailyDatas) return days;
    for (const auto& day : *dailyDatas) {
        if (!day) continue;
        const engine::DateTime local = Local(day->timeStamp);
        // The result follows list order, which is the order of first clears and not of dates. The
        // pointers are borrowed from the list, so callers must not delete them.
        if (local.Month() == month && local.Year() == year) days.push_back(day.get());
    }
    return days;
}
