// The claim, progress and time rules of the progression parts, on the shipped designer data, and
// what broken designer data and a clock turned back do to them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/FeatureConfigs.h"
#include "data/GameDatas.h"
#include "platform/core/Clock.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using economytest::EconomyTest;

// Tests in this fixture reach the features through their singletons and move time in two ways:
// SetLocal for rules tied to a calendar day, and Clock::Advance for rules tied to elapsed seconds.
// Handlers added to static callbacks capture locals by reference, so each test removes its own
// before it returns.
class ProgressionRulesTest : public EconomyTest {
protected:
    // Turns a local wall-clock time into the UTC instant the clock stores by subtracting the
    // current zone offset. With an offset of +420 minutes, 10:00 local is stored as 03:00 UTC. The
    // offset itself is left alone, so it must be set before this call.
    static void SetLocal(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        const int zone = static_cast<int>(engine::Clock::TimeZoneOffset().TotalMinutes());
        engine::Clock::SetFixed(
            engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Utc)
                .AddMinutes(-static_cast<double>(zone)));
    }
};

TEST_F(ProgressionRulesTest, BattlePassPointsPassSeveralStepsAndDoubleInsideTheWindow) {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    ASSERT_TRUE(pass->Unlock(true));
    ASSERT_EQ(pass->GetBattlePassStep().size(), 30u);
    int changes = 0;
    UserBattlePassDatas::onBattePassChangeProgress.Add(engine::EventKey::Tag(this), [&] { ++changes; });
    ClearRecords();
    // One grant can pass several steps: 350 pays for three steps of 100 and leaves 50 towards the
    // fourth. The whole grant raises one change callback and one save, not one for each step.
    pass->AddBattlePassPoint(350);  // the first ten steps need 100 each
    EXPECT_EQ(pass->currentStep, 3);
    EXPECT_EQ(pass->currentValue, 50);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(saves, 1);

    // 30 seconds left of a window, then a grant of 600 seconds: 630 from now.
    pass->AddTimeDoublePoint(RewardConfig(RewardType::Double_PassPoint, 0, 30, 0));
    pass->AddTimeDoublePoint(RewardConfig(RewardType::Double_PassPoint, 0, 600, 0));
    EXPECT_FLOAT_EQ(pass->totalTimeX2PassPoint, 630);
    // Inside the window the 10 points count twice, so 50 becomes 70. Advancing 631 seconds passes
    // the 630-second window, and the next 10 count once, giving 80.
    pass->AddBattlePassPoint(10);
    EXPECT_EQ(pass->currentValue, 70);
    engine::Clock::Advance(631.0);
    pass->AddBattlePassPoint(10);
    EXPECT_EQ(pass->currentValue, 80);
    UserBattlePassDatas::onBattePassChangeProgress.Remove(engine::EventKey::Tag(this));
}

TEST_F(ProgressionRulesTest, BattlePassItemsNeedTheirStepAndThePaidPassForPro) {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    pass->Unlock(true);
    EXPECT_EQ(pass->LastestClaimedIndex(), -1);
    // 200 points bring currentStep to 2. The free item of step 2 can then be claimed, while that
    // of step 3 has to wait for the next 100 points.
    pass->AddBattlePassPoint(200);  // steps 0 and 1 reached
    BattlePassData* step2 = pass->GetBattlePassDataByStep(2);
    BattlePassData* step3 = pass->GetBattlePassDataByStep(3);
    ASSERT_TRUE(step2 && step3);
    EXPECT_TRUE(step2->free->IsCanClaim(pass->currentStep));
    EXPECT_FALSE(step3->free->IsCanClaim(pass->currentStep));
    EXPECT_FALSE(step2->pro->IsCanClaim(pass->currentStep));  // LOCK until bought
    ClearRecords();
    pass->ClaimReward(*step2->free);
    EXPECT_EQ(shown.size(), 1u);
    const int savesBefore = saves;
    pass->ClaimReward(*step2->free);  // a second claim grants nothing
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(saves, savesBefore + 1);  // ... but still asks for a save
    EXPECT_EQ(pass->LastestClaimedIndex(), 2);
    // Buying the pass changes the existing steps in place: the pro item held through step2 was
    // locked above and can be claimed right after.
    pass->PurchaseBattlePass();
    EXPECT_EQ(pass->proPassStatus(), RewardStepStatus::UNLOCK);
    EXPECT_TRUE(step2->pro->IsCanClaim(pass->currentStep));

    // A new season keeps the bought pass on its steps.
    pass->timeStartPass = 0;
    // With a start time of 0 the season counts as long over, so this call draws a new one. The
    // steps are looked up again afterwards, since step2 and step3 were taken from the earlier
    // season.
    pass->CheckCreateBattlePass();
    ASSERT_NE(pass->GetBattlePassDataByStep(0), nullptr);
    EXPECT_EQ(pass->GetBattlePassDataByStep(0)->pro->status, RewardStepStatus::UNLOCK);
}

TEST_F(ProgressionRulesTest, PassMissionWindowsEndAtMidnightOrSaturday) {
    struct Case {
        // The hours follow from the dates. Daily: 23:00 to midnight is 1. Weekly: Wednesday 12:00
        // to Saturday 00:00 is 12 + 24 + 24 = 60. Purchase: Wednesday 00:00 to Saturday 00:00 is
        // 72. The last case starts ten hours into a Saturday, so 168 - 10 = 158 hours remain until
        // the next one.
        BattlePassMissionType type;
        int day, hour;
        double hoursLeft;
    };
    // December 2026: Wednesday 23, Saturday 26.
    const Case cases[] = {
        {BattlePassMissionType::DAILY, 23, 23, 1},
        {BattlePassMissionType::WEEK, 23, 12, 60},
        {BattlePassMissionType::PURCHASE, 23, 0, 72},
        {BattlePassMissionType::WEEK, 26, 10, 7 * 24 - 10},  // drawn on a Saturday: a whole week
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + " " + std::to_string(c.hour));
        // The clock has to be set before the list draws its missions, because the window is
        // measured from that moment.
        SetLocal(2026, 12, c.day, c.hour);
        UserBattlePassMissionDatas list(c.type);
        list.CreateMission();
        EXPECT_DOUBLE_EQ(list.GetTotalTimeRemain(), c.hoursLeft * 3600);
    }
}

TEST_F(ProgressionRulesTest, DailyMissionsCountFromEverywhereAndKeepGrowingPastTheGoal) {
    // Installing the handler connects DoMissionStep to the real features, so one step reaches the
    // daily missions and the achievements alike.
    MissionHandler::Install();
    UserDailyMissionDatas* daily = UserDailyMissionDatas::Instance();
    ClearRecords();
    MissionHandler::DoMissionStep(MissionType::SPIN_WHEEL, 1);  // no daily mission counts it
    EXPECT_EQ(saves, 1);                                        // only the achievements asked
    MissionData* win = nullptr;
    for (auto& m : *daily->missions)
        if (m->type == MissionType::LOGIN) win = m.get();
    ASSERT_NE(win, nullptr);
    const int64_t logins = win->currentValue;
    MissionHandler::DoMissionStep(MissionType::LOGIN, 4);
    // Progress is shown without a cap: with 1 login before, four more read "5/1". The claimable
    // mission sorts to the front of the active list.
    EXPECT_EQ(win->GetProgress(), std::to_string(logins + 4) + "/1");
    EXPECT_TRUE(win->IsCanClaim());
    EXPECT_EQ(daily->GetActiveMissions().front()->type, MissionType::LOGIN);
    EXPECT_TRUE(daily->ClaimMission(*win->guidId));
    EXPECT_FALSE(daily->ClaimMission("no-such-mission"));
    // A claimed mission still counts further steps, so the value reaches logins + 5, but it now
    // sorts to the back.
    MissionHandler::DoMissionStep(MissionType::LOGIN, 1);
    EXPECT_EQ(win->currentValue, logins + 5);
    EXPECT_EQ(daily->GetActiveMissions().back()->type, MissionType::LOGIN);
}

TEST_F(ProgressionRulesTest, AchievementTiersShareOneCounter) {
    UserAchievementDatas* achievements = UserAchievementDatas::Instance();
    AchievementData* wins = nullptr;
    for (auto& a : *achievements->achievements)
        if (a->type == MissionType::WIN_GAME) wins = a.get();
    ASSERT_NE(wins, nullptr);
    // The goals run 10, 50, 100 over one counter that claiming does not reset. 25 passes the first
    // goal, and 25 + 35 = 60 is enough for the first two, so two claims in a row succeed and the
    // display then reads 60/100.
    achievements->DoAchievementByType(MissionType::WIN_GAME, 25);
    EXPECT_EQ(wins->SortIndex(), INT32_MAX);  // 25 of 10: claimable
    achievements->DoAchievementByType(MissionType::WIN_GAME, 35);
    achievements->ClaimAchievement(*wins->guidId);
    EXPECT_TRUE(wins->IsCanClaim());  // 60 of 50
    achievements->ClaimAchievement(*wins->guidId);
    EXPECT_FALSE(wins->IsCanClaim());
    EXPECT_EQ(wins->GetProgress(), "60/100");
    // A claimable achievement takes the largest index, INT32_MAX. Below its goal the index falls
    // back to the progress, here 60.
    EXPECT_EQ(wins->SortIndex(), 60);
    achievements->DoAchievementByType(MissionType::WIN_GAME, 40);
    // 60 + 40 reaches the last goal of 100. With no tier left after this claim, isClaim is set and
    // the achievement moves to the end of the list.
    achievements->ClaimAchievement(*wins->guidId);
    EXPECT_TRUE(wins->isClaim);
    EXPECT_EQ(wins->GetProgress(), "100/100");
    EXPECT_EQ(achievements->GetAllAchievement().back()->type, MissionType::WIN_GAME);
}

TEST_F(ProgressionRulesTest, BagWaitsInUtcAndItsSkipPriceFollowsTheTimeLeft) {
    UserBagDatas* bags = UserBagDatas::Instance();
    bags->ClaimBag(2);  // 3600 s
    bags->ClaimBag(1);
    bags->UnlockBag(0);
    UserBagData* bag = bags->GetBagBySlotIndex(0);
    // 3600 - 3100 leaves 500 seconds. The prices checked in this test fit one unit for every six
    // seconds begun: 500 / 6 is 83.3 and gives 84, 30 seconds give 5, and the last half second
    // still costs 1.
    engine::Clock::Advance(3100.0);
    EXPECT_NEAR(bag->GetTimeRemain(), 500, 0.5);
    EXPECT_DOUBLE_EQ(bag->GetCostSkipWaiting().value, 84);
    engine::Clock::SetTimeZoneOffset(-11 * 60);  // a zone change moves nothing
    EXPECT_NEAR(bag->GetTimeRemain(), 500, 0.5);
    engine::Clock::Advance(470.0);
    EXPECT_DOUBLE_EQ(bag->GetCostSkipWaiting().value, 5);
    engine::Clock::Advance(29.5);
    EXPECT_DOUBLE_EQ(bag->GetCostSkipWaiting().value, 1);
    EXPECT_FALSE(bag->IsCanOpen());
    engine::Clock::Advance(1.0);
    EXPECT_TRUE(bag->IsCanOpen());
    // Claiming a bag only places it in a slot. The wait starts with UnlockBag, which slot 1 has
    // not had, so passing time does not open it.
    EXPECT_FALSE(bags->GetBagBySlotIndex(1)->IsCanOpen());  // never started

    bags->OpenBag(0);
    // Opening the bag empties slot 0, which is offered again ahead of the later free slots. With
    // slot 1 still taken, three more bags fill all four, and a further claim leaves the list at
    // four.
    EXPECT_EQ(bags->GetFreeSlot(), 0);
    bags->ClaimBag(1);
    bags->ClaimBag(1);
    bags->ClaimBag(1);
    EXPECT_TRUE(bags->IsFull());
    bags->ClaimBag(1);
    EXPECT_EQ(bags->bags->size(), 4u);
}

TEST_F(ProgressionRulesTest, AdsBonusLadderClaimsOnlyItsCurrentStepAndLastsToMidnight) {
    SetLocal(2026, 6, 10, 18);
    UserAdsBonusDatas* ads = UserAdsBonusDatas::Instance();
    // The reset comes after the clock is set, so the ladder's end is worked out from 18:00 on this
    // day. Midnight is then six hours away, or 21600 seconds.
    ads->ResetData();
    std::vector<int32_t> raised;
    UserAdsBonusDatas::callbackAdsReward.Add(engine::EventKey::Tag(this),
                                             [&](int32_t s) { raised.push_back(s); });
    ads->currentStep = 1;
    // Step 2 is refused while step 1 is current, and raises nothing. Claiming step 1 raises the
    // callback once, with 2, the step that is now current.
    EXPECT_FALSE(ads->ClaimStep(2));
    EXPECT_TRUE(ads->ClaimStep(1));
    EXPECT_EQ(raised, std::vector<int32_t>{2});
    EXPECT_DOUBLE_EQ(ads->GetTimeRemain(), 21600);
    UserAdsBonusDatas::callbackAdsReward.Remove(engine::EventKey::Tag(this));
}

TEST_F(ProgressionRulesTest, PointChestClaimPaysTheFirstReachedStepAndEmptiesTheChest) {
    UserChestPointDatas* chest = UserChestPointDatas::Instance();
    // 250 points pass the first goal of 100 and leave 150 towards the next goal of 200.
    chest->AddPoint(250);
    EXPECT_EQ(chest->RewardStepData()->currentStep, 1);
    EXPECT_EQ(chest->GetProgress(), "150/200");
    ASSERT_TRUE(chest->IsCanClaim());
    const double coins = Held(BoosterType::Coin);
    // The claim also drops the 150 points beyond the first goal, so progress returns to 0/100 and
    // a second claim is refused.
    EXPECT_TRUE(chest->ClaimReward());
    EXPECT_EQ(Held(BoosterType::Coin), coins + 200);  // step 0's reward only
    EXPECT_EQ(chest->GetProgress(), "0/100");
    EXPECT_FALSE(chest->IsCanClaim());
    EXPECT_FALSE(chest->ClaimReward());
}

TEST_F(ProgressionRulesTest, VipLevelsUpOnceAndSwapsItsBoosts) {
    PrivilegeBoostHandler::Reset();
    UserVIPDatas* vip = UserVIPDatas::Instance();
    vip->OpenGame();
    int levelUps = 0;
    // The presenter is static and captures a local by reference, so it is replaced with an empty
    // one at the end of the test.
    UserVIPDatas::SetLevelUpPresenter([&](int32_t) { ++levelUps; });
    vip->AddVP(100);  // exactly level 0's goal
    EXPECT_EQ(vip->CurrentVIPLevel(), 1);
    EXPECT_EQ(vip->CurrentVP(), 0);
    EXPECT_EQ(levelUps, 1);
    EXPECT_FLOAT_EQ(PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType::Chest_Coin), 0.05f);
    // The 1900 points are used up exactly by three goals, taking the level from 1 to 4, yet the
    // presenter is called only once for the whole grant.
    vip->AddVP(300 + 600 + 1000);  // levels 1, 2 and 3 at once
    EXPECT_EQ(vip->CurrentVIPLevel(), 4);
    EXPECT_EQ(levelUps, 2);
    // The new level's boost replaces the old one. Were they added together, the earlier 0.05 would
    // push this above 0.2.
    EXPECT_FLOAT_EQ(PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType::Chest_Coin), 0.2f);
    EXPECT_FLOAT_EQ(PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType::Coin_Idle_Income),
                    0.2f);
    EXPECT_TRUE(log().Contains("Chest_Coin:20%"));
    vip->AddVP(1000000);  // the last level's goal of 0 holds the player there
    EXPECT_EQ(vip->CurrentVIPLevel(), 9);
    EXPECT_FLOAT_EQ(vip->ProgressFill(), 1);  // the top level's goal of 0: a full bar
    UserVIPDatas::SetLevelUpPresenter({});
}

TEST_F(ProgressionRulesTest, PiggyBankCapsAtItsCapacityAndReportsTheAmountGiven) {
    UserPiggyBankData* piggy = UserPiggyBankData::Instance();
    std::vector<int32_t> reported;
    UserPiggyBankData::onGemChangeCallback.Add(engine::EventKey::Tag(this),
                                               [&](int32_t v) { reported.push_back(v); });
    piggy->AddGem(480);
    EXPECT_FALSE(piggy->IsFull());
    EXPECT_TRUE(piggy->IsCanClaim());
    // 480 + 50 would be 530, but the bank stops at 500. The callback still reports the 50 that was
    // given, not the 20 that fitted. At 480 the bank could already be claimed without being full.
    piggy->AddGem(50);
    EXPECT_EQ(piggy->currentGem, 500);
    EXPECT_TRUE(piggy->IsFull());
    EXPECT_EQ(reported, (std::vector<int32_t>{480, 50}));
    EXPECT_EQ(piggy->GetDescription(), "Your piggy bank is full!\nBreak it before the period ends.");
    EXPECT_EQ(PiggyBankConfig::Instance()->GetReward(1)->value, 600);
    UserPiggyBankData::onGemChangeCallback.Remove(engine::EventKey::Tag(this));
}

TEST_F(ProgressionRulesTest, IdleIncomeAccruesFromTheUnlockUpToTheStackingLimit) {
    UserIdleIncomeDatas* idle = UserIdleIncomeDatas::Instance();
    EXPECT_FLOAT_EQ(idle->TotalSecondSinceLastClaim(), 0);
    // Before the unlock no time accrues at all, so there is nothing to earn. The unlock sets the
    // starting point for the hour measured next.
    EXPECT_TRUE(idle->CalculateOfflineEarn().empty());
    idle->Unlock(true);
    engine::Clock::Advance(3600.0);
    RewardList hour = idle->CalculateOfflineEarn();
    ASSERT_EQ(hour.size(), 2u);
    EXPECT_EQ(hour[0].value, 600);  // 10 coins a minute
    EXPECT_EQ(hour[1].value, 1);    // a gem an hour
    // 49 hours have now passed since the unlock, but the limit holds the count at 28800 seconds.
    // That is 480 minutes at 10 coins each, so the claim pays 4800 and sets the count back to 0.
    engine::Clock::Advance(2 * 86400.0);
    EXPECT_FLOAT_EQ(idle->TotalSecondSinceLastClaim(), 28800);
    EXPECT_EQ(idle->OnClaimReward()[0].value, 4800);
    EXPECT_FLOAT_EQ(idle->TotalSecondSinceLastClaim(), 0);
}

TEST_F(ProgressionRulesTest, DailyRewardPoliciesOnMissedDays) {
    UserDailyRewardDatas* calendar = UserDailyRewardDatas::Instance();
    SetLocal(2026, 3, 2, 10);
    calendar->Init();
    calendar->OpenGame();  // policy 0 from the shipped calendar
    EXPECT_TRUE(calendar->OnClaimDailyReward(0));
    // Day 5 is not the day the calendar stands on, so the claim is refused.
    EXPECT_FALSE(calendar->OnClaimDailyReward(5));
    SetLocal(2026, 3, 3, 10);
    calendar->OpenGame();
    EXPECT_EQ(calendar->currentDayIndex, 1);  // claimed yesterday: the streak goes on
    SetLocal(2026, 3, 5, 10);
    calendar->OpenGame();
    EXPECT_EQ(calendar->currentDayIndex, 0);  // day 1 missed: the calendar starts again
    // Starting again also drops the records of the earlier streak, which leaves a single entry.
    EXPECT_EQ(calendar->dailyRewardDatas->size(), 1u);

    // 31 December -> 1 January is the next day.
    SetLocal(2026, 12, 31, 20);
    calendar->OpenGame();
    calendar->OnClaimDailyReward(calendar->currentDayIndex);
    // The index is read after the claim, so the step to before + 1 has to come from the opening on
    // 1 January. The day of the year falls from 365 to 1 here, and the two dates must still count
    // as neighbours.
    const int32_t before = calendar->currentDayIndex;
    SetLocal(2027, 1, 1, 9);
    calendar->OpenGame();
    EXPECT_EQ(calendar->currentDayIndex, before + 1);
}

TEST_F(ProgressionRulesTest, WheelTicketsComeDailyFromLevelTenAndEveryTenLevels) {
    UserWheelDatas* wheels = UserWheelDatas::Instance();
    UserWheelData* lucky = wheels->GetUserWheelData(EventWheelType::LUCKY_SPIN);
    UserWheelData* super = wheels->GetUserWheelData(EventWheelType::SUPER_SPIN);
    const double start = Held(BoosterType::WheelTicket);
    UserLevelDatas::Instance()->SetCurrentLevelUi(9);
    engine::Clock::Advance(86400.0);
    lucky->OnUserOnline();
    EXPECT_EQ(Held(BoosterType::WheelTicket), start);  // below level 10
    UserLevelDatas::Instance()->SetCurrentLevelUi(10);
    // The visit at level 9 did not use up the day's ticket: at level 10 the same day still gives
    // one. The second call gives nothing more, and neither does the super wheel.
    lucky->OnUserOnline();
    lucky->OnUserOnline();
    super->OnUserOnline();
    EXPECT_EQ(Held(BoosterType::WheelTicket), start + 1);  // once a day, ticket wheels only
    engine::Clock::Advance(2 * 86400.0);
    lucky->OnUserOnline();
    EXPECT_EQ(Held(BoosterType::WheelTicket), start + 2);  // two days away: still one

    UserLevelDatas::Instance()->SetCurrentLevelUi(25);
    // Level 25 has earned two bonuses, one per ten levels, and one is marked as claimed, so one is
    // left. The progress text shows the 5 levels gained since level 20. After the claim both are
    // used.
    lucky->claimFreeSpinBonus = 1;
    EXPECT_TRUE(lucky->CanClaimFreeTicketBonus());
    EXPECT_EQ(lucky->ProgressText(), "5/10");
    EXPECT_FLOAT_EQ(lucky->FillProcess(), 0.5f);
    lucky->OnClaimBonus();
    EXPECT_EQ(lucky->claimFreeSpinBonus, 2);
    EXPECT_FALSE(lucky->CanClaimFreeTicketBonus());

    int spins = 0;
    UserWheelDatas::onWheelSpinCallback.Add(engine::EventKey::Tag(this), [&](int32_t) { ++spins; });
    wheels->OnStartSpinCash(EventWheelType::LUCKY_SPIN);
    wheels->OnStartSpinWheel(true, EventWheelType::LUCKY_SPIN);
    // Both ways of starting a spin add to the wheel's count, but only one callback is raised for
    // the two.
    EXPECT_EQ(lucky->spinedNumber, 2);
    EXPECT_EQ(spins, 1);
    UserWheelDatas::onWheelSpinCallback.Remove(engine::EventKey::Tag(this));

    UserBoosters::Instance()->AddValueBooster(BoosterType::WheelTicket, 20);
    // The reset sets the tickets to exactly 1, however many are held, so the 20 just added are
    // gone, and the spin count returns to 0.
    wheels->ResetDatas(0);
    EXPECT_EQ(Held(BoosterType::WheelTicket), 1);
    EXPECT_EQ(lucky->spinedNumber, 0);
}

TEST_F(ProgressionRulesTest, DailyMissionsKeepTheirSetOnTheSameDayOfTheYearAYearLater) {
    UserDailyMissionDatas* daily = UserDailyMissionDatas::Instance();
    // The id is copied as text, because the mission it comes from may be replaced when a new set
    // is drawn.
    const std::string first = *daily->missions->front()->guidId;
    engine::Clock::Advance(365 * 86400.0);  // 2027-01-01: the same day of the year
    daily->OpenGame();
    EXPECT_EQ(*daily->missions->front()->guidId, first);
    engine::Clock::Advance(86400.0);
    daily->OpenGame();
    EXPECT_NE(*daily->missions->front()->guidId, first);
    EXPECT_TRUE(daily->firstLoginOfDay);
}

// Designer files that would crash or hang the parts: each is reported by name and its feature
// stays closed; the game still opens.
class BrokenDesignerDataTest : public savetest::SaveFolderTest {
protected:
    // The asset root is an empty temporary folder, so the run finds only the designer files a test
    // writes. assets_ is a member and is therefore built before this body uses its path.
    BrokenDesignerDataTest() { engine::Assets::SetRoot(assets_.Path()); }
    testkit::TempDir assets_;
};

TEST_F(BrokenDesignerDataTest, BadFilesAreNamedAndTheirFeaturesStayClosed) {
    assets_.WriteFile("Configs/BattlePassConfigs.json", "{ \"passID\": 1, ");
    assets_.WriteFile("Configs/WheelConfigs.json",
                      R"({"durationSectionByDay": 7, "lvPass2ClaimFreeSpin": 10, "wheelTypePanels": [
                         {"wheelType": 0, "sections": [{"reward": {"type": 0, "id": 0, "value": 5}, "weight": 0}]}]})");
    assets_.WriteFile("Configs/AdsBonusConfigs.json", R"({"adsBonusResetTime": -5, "configs": []})");
    assets_.WriteFile(
        "Configs/BagConfigs.json",
        R"({"bags": [{"bagId": 1, "timeUnlock": -60, "rewards": [{"type": 0, "id": 0, "value": 1, "dropRate": 0}]}]})");
    assets_.WriteFile(
        "Configs/IdleIncomeConfigs.json",
        R"({"defaultMaxStackSecond": 100, "sources": [{"reward": {"type": 0, "id": 0, "value": 5}, "periodSecond": 0}]})");
    // The run starts only after the files are written, since the configs are read from that
    // folder. Reaching the first write shows that the game opened in spite of them.
    auto run = std::make_unique<savetest::SaveRun>();
    run->UntilFirstWrite();
    engine::LogCapture& log = run->kit.log();
    EXPECT_TRUE(log.ContainsSubstring("Configs/BattlePassConfigs"));

    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    // With its file cut off in mid-object the pass has no steps, so even a forced unlock starts no
    // season and leaves the start time at 0.
    pass->Unlock(true);
    EXPECT_EQ(pass->timeStartPass, 0);
    EXPECT_TRUE(pass->GetBattlePassStep().empty());

    // The only section has weight 0, which leaves nothing to draw from. The pick answers -1 in
    // place of an index, and the log names the reason.
    EXPECT_EQ(WheelConfigs::Instance()->wheelTypePanels[0].PickSection(), -1);
    EXPECT_TRUE(log.ContainsSubstring("sum to zero"));

    EXPECT_DOUBLE_EQ(UserAdsBonusDatas::Instance()->GetTimeRemain(), 0);
    EXPECT_TRUE(log.Contains("Invalid ads bonus reset time - negative value"));

    // The bag with a negative wait opens at once and drops only what is guaranteed (nothing).
    EXPECT_TRUE(BagConfigs::Instance()->GetBagConfigById(1)->GetRewardWhenOpen().empty());
    EXPECT_TRUE(log.ContainsSubstring("negative unlock time"));

    UserIdleIncomeDatas::Instance()->Unlock(true);
    // 50 seconds stay below the 100-second limit, so the empty result comes from the source's
    // period of 0, by which elapsed time cannot be divided, and not from the cap.
    engine::Clock::Advance(50.0);
    EXPECT_TRUE(UserIdleIncomeDatas::Instance()->CalculateOfflineEarn().empty());
    EXPECT_TRUE(log.ContainsSubstring("positive period"));
}

// The device clock turned back after stamps were written: nothing is given twice and nothing
// waits for the clock to catch up.
TEST_F(ProgressionRulesTest, AClockTurnedBackNeitherGrantsTwiceNorLocksAFeature) {
    // Level 12 is above the wheel's ticket level of 10, so a ticket withheld later is due to the
    // clock and not to the level.
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);
    UserIdleIncomeDatas* idle = UserIdleIncomeDatas::Instance();
    idle->Unlock(true);
    UserBagDatas::Instance()->ClaimBag(1);  // 900 s
    UserBagDatas::Instance()->UnlockBag(0);
    UserWheelData* wheel = UserWheelDatas::Instance()->GetUserWheelData(EventWheelType::LUCKY_SPIN);
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    pass->Unlock(true);
    pass->ClaimDailyBonus();

    engine::Clock::Advance(-30 * 86400.0);  // a month back
    // Every stamp written above now lies 30 days in the future. Opening the game lets each feature
    // notice this, and the idle time reads 0 instead of a negative number.
    GameDatas::Instance()->OpenGame();
    EXPECT_FLOAT_EQ(idle->TotalSecondSinceLastClaim(), 0);
    EXPECT_TRUE(pass->isClaimDaily);  // the claimed bonus is not offered again at once
    const double tickets = Held(BoosterType::WheelTicket);
    wheel->OnUserOnline();
    EXPECT_EQ(Held(BoosterType::WheelTicket), tickets);
    EXPECT_EQ(pass->timeStartPass, engine::Clock::LocalMidnightFileTime());  // a new season from today

    // No time had passed between the unlock and the jump back, so the whole 900-second wait is
    // still due. It runs from the turned-back time: 901 seconds are enough, not 30 days more.
    engine::Clock::Advance(901.0);
    EXPECT_TRUE(UserBagDatas::Instance()->GetBagBySlotIndex(0)->IsCanOpen());
    EXPECT_GT(idle->TotalSecondSinceLastClaim(), 0);  // idle income accrues again
    engine::Clock::Advance(86400.0);
    wheel->OnUserOnline();
    EXPECT_EQ(Held(BoosterType::WheelTicket), tickets + 1);
}

}  // namespace
