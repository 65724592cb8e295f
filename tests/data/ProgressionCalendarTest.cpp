// Two weeks of a player who opens the game every morning, driven start by start over one data
// folder, in a zone east and a zone west of UTC: the daily, weekly, section and period resets
// of every progression part, across a Saturday, a month end and 31 December -> 1 January.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "data/FeatureConfigs.h"
#include "data/FeatureSeams.h"
#include "data/GameDatas.h"
#include "data/MissionConfigs.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/services/DeviceLocale.h"
#include "tests/data/SaveRun.h"

namespace {

class ProgressionCalendarTest : public savetest::SaveFolderTest, public ::testing::WithParamInterface<int> {
protected:
    ProgressionCalendarTest() {
        engine::DeviceLocale::SetOverride("en_US");
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        MissionHandler::Install();
        RewardDisplay::Install([](const RewardList&) {}, {});
    }
    ~ProgressionCalendarTest() override {
        run_.reset();
        RewardDisplay::Install({}, {});
        MissionRouter::Install({}, {});
    }

    // A start of the game at that local wall-clock time in the zone under test.
    void StartAt(int year, int month, int day, int hour, int minute = 0) {
        run_.reset();
        run_ = std::make_unique<savetest::SaveRun>();
        engine::Clock::SetTimeZoneOffset(GetParam());
        const engine::DateTime utc =
            engine::DateTime(year, month, day, hour, minute, 0, engine::DateTimeKind::Utc)
                .AddMinutes(-static_cast<double>(GetParam()));
        engine::Clock::SetFixed(utc);
        run_->UntilFirstWrite();
        ASSERT_TRUE(SaveManager::isLoadDataDone);
    }

    static double Held(BoosterType kind) {
        BoosterCommodity* entry = nullptr;
        return UserBoosters::Instance()->TryGetBoosterCommodityByType(kind, entry) ? entry->value : 0;
    }
    static std::set<std::string> Guids(const UserMissionDatas& list) {
        std::set<std::string> out;
        if (list.missions)
            for (const auto& m : *list.missions)
                if (m && m->guidId) out.insert(*m->guidId);
        return out;
    }
    static int64_t LoginCount(const UserMissionDatas& list) {
        int64_t total = -1;
        if (list.missions)
            for (const auto& m : *list.missions)
                if (m && m->type == MissionType::LOGIN) total = m->currentValue;
        return total;
    }
    static int64_t Achievement(MissionType type) {
        for (const auto& a : *UserAchievementDatas::Instance()->achievements)
            if (a && a->type == type) return a->currentValue;
        return -1;
    }

    std::unique_ptr<savetest::SaveRun> run_;
};

TEST_P(ProgressionCalendarTest, TwoWeeksOfMorningStartsResetEachPartByItsOwnCalendar) {
    // Monday 21 December 2026, the first start: a fresh profile.
    StartAt(2026, 12, 21, 9);
    UserDailyMissionDatas* daily = UserDailyMissionDatas::Instance();
    EXPECT_EQ(LoginCount(*daily), 2);  // the fresh profile's login and the day's first login
    EXPECT_EQ(Achievement(MissionType::LOGIN), 2);

    // What the player does on the first day.
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    pass->Unlock(true);
    pass->ClaimDailyBonus();
    UserWheelDatas::Instance()->Unlock(true);
    UserIdleIncomeDatas::Instance()->Unlock(true);
    UserAdsBonusDatas::Instance()->ClaimStep(0);
    UserAdsBonusDatas::Instance()->ClaimStep(1);
    UserPiggyBankData::Instance()->AddGem(120);
    UserBagDatas::Instance()->ClaimBag(2);  // the 3600-second bag
    UserBagDatas::Instance()->UnlockBag(0);
    UserDailyRewardDatas::Instance()->OnClaimDailyReward(0);
    const int64_t seasonStart = pass->timeStartPass;
    EXPECT_EQ(seasonStart, engine::Clock::LocalMidnightFileTime());
    std::set<std::string> weekly = Guids(*pass->weekMissionDatas);
    std::set<std::string> todays = Guids(*UserDailyMissionDatas::Instance());
    run_->manager->SaveDataInstantly();

    // Later the same day: nothing resets.
    StartAt(2026, 12, 21, 22, 30);
    EXPECT_EQ(Guids(*UserDailyMissionDatas::Instance()), todays);
    EXPECT_EQ(LoginCount(*UserDailyMissionDatas::Instance()), 2);
    EXPECT_EQ(UserAdsBonusDatas::Instance()->currentStep, 2);
    // The four-hour bonus period claimed at 09:00 is long over: a new bonus is on offer.
    EXPECT_FALSE(UserBattlePassDatas::Instance()->isClaimDaily);
    const double ticketsDay1 = Held(BoosterType::WheelTicket);

    struct Day {
        int month, day;
        bool saturday, sectionEnd, piggyEnd;
    };
    const Day days[] = {
        {12, 22, false, false, false}, {12, 23, false, false, false}, {12, 24, false, false, false},
        {12, 25, false, false, false}, {12, 26, true, false, false},  {12, 27, false, false, false},
        {12, 28, false, true, true},   {12, 29, false, false, false}, {12, 30, false, false, false},
        {12, 31, false, false, false}, {1, 1, false, false, false},   {1, 2, true, false, false},
        {1, 3, false, false, false},
    };
    double tickets = ticketsDay1;
    int dayNumber = 1;  // calendar day of the daily reward the player is on
    for (const Day& d : days) {
        SCOPED_TRACE(std::to_string(d.month) + "/" + std::to_string(d.day));
        StartAt(d.month == 1 ? 2027 : 2026, d.month, d.day, 8);
        daily = UserDailyMissionDatas::Instance();
        pass = UserBattlePassDatas::Instance();

        // Daily missions: a new set each local day with that day's login.
        EXPECT_NE(Guids(*daily), todays);
        EXPECT_EQ(LoginCount(*daily), 1);
        todays = Guids(*daily);

        // Battle pass: the same season; the daily bonus is on offer again; the weekly list runs
        // to Saturday 00:00, and a list drawn on a Saturday runs a whole week.
        EXPECT_EQ(pass->timeStartPass, seasonStart);
        EXPECT_FALSE(pass->isClaimDaily);
        if (d.saturday) {
            EXPECT_NE(Guids(*pass->weekMissionDatas), weekly);
            weekly = Guids(*pass->weekMissionDatas);
        } else {
            EXPECT_EQ(Guids(*pass->weekMissionDatas), weekly);
        }
        EXPECT_GT(pass->weekMissionDatas->GetTotalTimeRemain(), 0);
        EXPECT_LE(pass->weekMissionDatas->GetTotalTimeRemain(), 7 * 86400.0);
        pass->ClaimDailyBonus();

        // Ads bonus: back at step 0 every day.
        EXPECT_EQ(UserAdsBonusDatas::Instance()->currentStep, 0);
        UserAdsBonusDatas::Instance()->ClaimStep(0);

        // Wheels: one ticket a day; the seven-day section that began on 21 December ends on the
        // 28th with exactly one ticket and no daily ticket that day.
        if (d.sectionEnd) {
            EXPECT_EQ(Held(BoosterType::WheelTicket), 1);
            EXPECT_EQ(UserWheelDatas::Instance()->timeBeginWheelSection,
                      engine::Clock::LocalMidnightFileTime());
        } else {
            EXPECT_EQ(Held(BoosterType::WheelTicket), tickets + 1);  // the super wheel gives none
        }

        // Piggy bank: the seven-day period ends on the 28th, emptying the bank.
        EXPECT_EQ(UserPiggyBankData::Instance()->currentGem, d.day >= 28 || d.month == 1 ? 0 : 120);

        // Idle income: a night away is capped at eight hours.
        EXPECT_FLOAT_EQ(UserIdleIncomeDatas::Instance()->TotalSecondSinceLastClaim(), 28800.0f);
        UserIdleIncomeDatas::Instance()->OnClaimReward();

        // Bags: the hour-long wait (in UTC) is over by the next morning.
        if (UserBagData* bag = UserBagDatas::Instance()->GetBagBySlotIndex(0)) {
            EXPECT_EQ(bag->state, BagState::OPEN);
            UserBagDatas::Instance()->OpenBag(0);
        }

        // Daily reward: claimed every day, so the seven-day calendar runs on; after its last day
        // it starts again at day 0, and 1 January is simply the next day.
        UserDailyRewardDatas* calendar = UserDailyRewardDatas::Instance();
        if (dayNumber == 7) dayNumber = 0;
        EXPECT_EQ(calendar->currentDayIndex, dayNumber);
        EXPECT_TRUE(calendar->OnClaimDailyReward(calendar->currentDayIndex));
        ++dayNumber;

        tickets = Held(BoosterType::WheelTicket);  // the bag may have held tickets too
        run_->manager->SaveDataInstantly();
    }
    EXPECT_EQ(Achievement(MissionType::LOGIN), 2 + 13);
}

// A start at 23:30 and one at 00:30 local, an hour apart and on the same UTC date in the east:
// the device's zone decides that a new day began.
TEST_P(ProgressionCalendarTest, MidnightIsTheDevicesLocalMidnight) {
    StartAt(2026, 12, 30, 23, 30);
    const std::set<std::string> before = Guids(*UserDailyMissionDatas::Instance());
    UserAdsBonusDatas::Instance()->ClaimStep(0);
    run_->manager->SaveDataInstantly();
    StartAt(2026, 12, 31, 0, 30);
    EXPECT_NE(Guids(*UserDailyMissionDatas::Instance()), before);
    EXPECT_EQ(UserAdsBonusDatas::Instance()->currentStep, 0);
    EXPECT_NEAR(UserDailyMissionDatas::Instance()->GetTotalTimeRemain(), 23.5 * 3600, 60);
}

INSTANTIATE_TEST_SUITE_P(Zones, ProgressionCalendarTest, ::testing::Values(7 * 60, -5 * 60),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param > 0 ? std::string("East0700") : std::string("West0500");
                         });

}  // namespace
