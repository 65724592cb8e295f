/*
 * Simulates the player's position in two rankings with local random steps. Init creates both
 * entries at the last place, each opening pushes them down, and added points move them up. Entries
 * are found by the name of their ranking, and a period ends with the local month in which the
 * entry was created. Both the stored end and the current time are local clock readings treated as
 * UTC, so they must be changed together.
 */
#include "data/UserRankingDatas.h"

#include <algorithm>

#include "platform/codec/EnumNames.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "shell/GameUtils.h"

namespace {
// Takes 64 bits so the sum cannot overflow before clamping: 298 + 5 = 303 becomes 300, and 2 - 3 =
// -1 becomes 0.
int32_t ClampRank(int64_t rank) {
    return static_cast<int32_t>(std::clamp<int64_t>(rank, 0, UserRankingDatas::LAST_RANK));
}

// The local wall clock read as if it were UTC, the way the month's end is written.
double LocalClockAsUtcFileTime() {
    const engine::DateTime now = engine::Clock::Now();
    // Relabelling the kind keeps the clock digits, so 23:30 local stays 23:30 instead of being
    // shifted by the time zone.
    return static_cast<double>(
        engine::DateTime::SpecifyKind(now, engine::DateTimeKind::Unspecified).ToFileTimeUtc());
}
}  // namespace

bool UserRankingData::IsEndRank() const {
    return startDate != 0 && LocalClockAsUtcFileTime() > endTime;
}

// The name is what gets saved, so renaming an enum member would make existing entries impossible
// to find.
std::string UserRankingDatas::KeyOf(RankingID id) {
    return std::string(engine::EnumName(id));
}

double UserRankingDatas::EndOfCurrentMonth() {
    const engine::DateTime today = engine::Clock::Now();
    const engine::DateTime first(today.Year(), today.Month(), 1, engine::DateTimeKind::Unspecified);
    // Stepping a month on and a second back handles every month length: from 1 February it gives
    // the 28th or 29th at 23:59:59.
    const engine::DateTime last = first.AddMonths(1).AddSeconds(-1);
    // Present-day file times exceed what a double holds exactly, so the value is rounded by a few
    // 100 ns ticks.
    return static_cast<double>(last.ToFileTimeUtc());
}

void UserRankingDatas::Init() {
    BaseUserData::Init();
    rankings.emplace();
    FakeCreateRank(RankingID::MonthDailyRank, 0, LAST_RANK);
    FakeCreateRank(RankingID::StarLevelRank, 0, LAST_RANK);
}

void UserRankingDatas::OpenGame() {
    BaseUserData::OpenGame();
    FakeHandleMonthlyLocalRank();
    FakeHandleLevelLocalRank();
}

void UserRankingDatas::FakeCreateRank(RankingID id, int startingPoint, int lastRankPos) {
    AddOrUpdateRank(id, startingPoint, lastRankPos, EndOfCurrentMonth());
}

// An existing entry only loses places; its period is not checked here. A missing one starts at the
// last place without a drop.
void UserRankingDatas::FakeHandleMonthlyLocalRank() {
    UserRankingData* entry = nullptr;
    if (TryGetRankingDataByKey(RankingID::MonthDailyRank, entry))
        TryDecreaseRank_FakeRank(RankingID::MonthDailyRank);
    else
        FakeCreateRank(RankingID::MonthDailyRank, 0, LAST_RANK);
}

void UserRankingDatas::FakeHandleLevelLocalRank() {
    UserRankingData* entry = nullptr;
    if (TryGetRankingDataByKey(RankingID::StarLevelRank, entry))
        TryDecreaseRank_FakeRank(RankingID::StarLevelRank);
    else
        FakeCreateRank(RankingID::StarLevelRank, 0, LAST_RANK);
}

bool UserRankingDatas::TryGetRankingDataByKey(RankingID key, UserRankingData*& data) {
    return TryGetRankingDataByKey(KeyOf(key), data);
}

bool UserRankingDatas::TryGetRankingDataByKey(const std::string& key, UserRankingData*& data) {
    data = GetRankingByKey(key);
    return data != nullptr;
}

UserRankingData* UserRankingDatas::GetRankingByKey(const std::string& key) {
    if (!rankings || key.empty()) return nullptr;
    // An entry whose key is unset equals no string and is passed over.
    for (const auto& entry : *rankings)
        if (entry && entry->key == key) return entry.get();
    return nullptr;
}

void UserRankingDatas::AddOrUpdateRank(RankingID key, int64_t value, int32_t rank, double endTime) {
    AddOrUpdateRank(KeyOf(key), value, rank, endTime);
}

void UserRankingDatas::AddOrUpdateRank(const std::string& key, int64_t value, int32_t rank, double endTime) {
    if (UserRankingData* entry = GetRankingByKey(key)) {
        // An existing entry keeps its start and end; the endTime argument counts only when the
        // entry is created.
        entry->value = value;
        entry->rank = rank;
    } else {
        if (!rankings) rankings.emplace();
        auto made = std::make_unique<UserRankingData>();
        made->key = key;
        made->value = value;
        made->rank = rank;
        made->startDate = GameUtils::GetUTCLongTimeNow();
        made->endTime = endTime;
        rankings->push_back(std::move(made));
    }
    Save();
}

void UserRankingDatas::TryDecreaseRank_FakeRank(RankingID key) {
    UserRankingData* entry = nullptr;
    if (!TryGetRankingDataByKey(key, entry)) return;
    entry->rank = ClampRank(static_cast<int64_t>(entry->rank) + engine::Random::Range(2, 6));
}

// Does nothing when the ranking has no entry, so the points are then dropped.
void UserRankingDatas::TryAddPointToExistRank_FakeRank(RankingID key, int64_t value) {
    UserRankingData* entry = nullptr;
    if (!TryGetRankingDataByKey(key, entry)) return;
    entry->value += value;
    entry->rank = ClampRank(static_cast<int64_t>(entry->rank) - engine::Random::Range(1, 4));
}

// The pointers still belong to rankings, and ended entries are neither removed nor restarted.
std::vector<UserRankingData*> UserRankingDatas::RankEndSessions() {
    std::vector<UserRankingData*> ended;
    if (!rankings) return ended;
    for (const auto& entry : *rankings)
        if (entry && entry->IsEndRank()) ended.push_back(entry.get());
    return ended;
}

int32_t UserRankingDatas::GetUserMonthlyRank() {
    UserRankingData* entry = nullptr;
    return TryGetRankingDataByKey(RankingID::MonthDailyRank, entry) ? entry->rank : LAST_RANK;
}
