// Lives on a fixed clock (regeneration, the unlimited window, spending, the lives day and a
// player coming back after a break), the board counters and the win-streak ladder.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameDatas.h"
#include "data/SaveManager.h"
#include "data/UserGameDatas.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"
#include "tests/support/HeadlessApp.h"

namespace {

using savetest::SaveRun;

// Lives alone, on the kit's fixed clock, with the write requests counted.
class LivesTest : public ::testing::Test {
protected:
    // The hook and the event handler are in place before Init, so anything Init saved or raised
    // would be counted too. Tests that expect zero rely on it doing neither.
    LivesTest() {
        BaseUserData::SetSaveHook([this] { ++saves; });
        UserLiveDatas::onCallbackLive.Add(engine::EventKey::Tag(this), [this](int64_t, float) { ++events; });
        lives.Init();
    }
    // The callback is static, so the handler holding this must be removed before the fixture is
    // gone.
    ~LivesTest() override { UserLiveDatas::onCallbackLive.Remove(engine::EventKey::Tag(this)); }
    static int64_t Now() { return engine::Clock::UtcNowFileTime(); }
    // File time counts steps of 100 nanoseconds, so one second is 10,000,000 of them.
    static int64_t SecondsAgo(double s) { return Now() - static_cast<int64_t>(s * 10'000'000); }

    // Declared before lives, so the kit with its clock is built first and destroyed last.
    testkit::HeadlessApp kit;
    UserLiveDatas lives;
    int saves = 0;
    int events = 0;
};

TEST_F(LivesTest, FreshLivesAreFullWithNoPeriodOrWindow) {
    EXPECT_EQ(lives.currentLive, 5);
    EXPECT_TRUE(lives.IsMaxLive());
    EXPECT_FALSE(lives.IsLimitTime());
    EXPECT_EQ(lives.TimeRemainAddLive(), 0);
    EXPECT_TRUE(lives.IsCanUse());
}

// Five lives, spend three, 900 s pass, the check fills up to five; a reward of three goes above
// the cap; another full period while one runs falls back to five.
TEST_F(LivesTest, LivesDay) {
    // The clock stands still, so the period started by the first spend, from five to four, still
    // equals Now() after the third.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(lives.UseLive());
    EXPECT_EQ(lives.currentLive, 2);
    EXPECT_EQ(lives.timeWaitingAddLive, Now());
    // 900 s are three periods of 300 s, so the two lives become exactly five. The check also
    // restarts the period here, which the next step builds on.
    engine::Clock::Advance(900);
    lives.CheckLive();
    EXPECT_EQ(lives.currentLive, 5);
    // A reward is added without regard to the cap: 5 + 3 = 8.
    lives.Reward(RewardConfig(RewardType::LIVE, 0, 3, 0));
    EXPECT_EQ(lives.currentLive, 8);
    engine::Clock::Advance(300);
    lives.CheckLive();
    EXPECT_EQ(lives.currentLive, 5);
}

TEST_F(LivesTest, CheckCreditsWholePeriodsAndRestartsThePeriodNow) {
    // A starting number of lives, how long ago the period began, the lives expected after one
    // check, and whether the period start moves to the present.
    struct Case {
        int64_t lives;
        double periodAgo;
        int64_t expected;
        bool restarted;
    };
    // Whole periods are the elapsed time divided by 300 and rounded down: 650 gives 2, so 2 + 2 =
    // 4, while 299 gives none and leaves the start where it was. In the last row 333 periods have
    // passed, but the result stops at five.
    const std::vector<Case> cases = {
        {2, 650, 4, true},     // two periods; the extra 50 s are lost
        {7, 301, 5, true},     // rewarded lives above the cap fall back to five
        {2, 299, 2, false},    // not a whole period yet
        {0, 100000, 5, true},  // a long break fills up to the cap only
    };
    for (const Case& c : cases) {
        lives.currentLive = c.lives;
        // The fields are set directly, so no spend or reward raises an event and the two counts
        // after the loop belong to CheckLive alone.
        lives.timeWaitingAddLive = SecondsAgo(c.periodAgo);
        const int64_t before = lives.timeWaitingAddLive;
        lives.CheckLive();
        EXPECT_EQ(lives.currentLive, c.expected) << c.lives << " lives, " << c.periodAgo << " s";
        EXPECT_EQ(lives.timeWaitingAddLive, c.restarted ? Now() : before);
    }
    // Regeneration is silent: crediting lives neither raises the live event nor asks for a save.
    EXPECT_EQ(events, 0);
    EXPECT_EQ(saves, 0);
}

TEST_F(LivesTest, ALapsedWindowIsClearedByOneCheckAndTheNextOneCredits) {
    lives.currentLive = 1;
    lives.timeWaitingAddLive = SecondsAgo(700);
    // The window began 1000 s ago and lasts 600 s, so it ended 400 s ago. IsLimitTime already
    // reports false, but the fields stay set until a check clears them.
    lives.currentTimeUnlimited = SecondsAgo(1000);
    lives.totalTimeUnlimited = 600;
    EXPECT_FALSE(lives.IsLimitTime());
    // One check does one thing. This one clears the window and credits nothing, although 700 s
    // have passed; the next finds two whole periods and gives 1 + 2 = 3.
    lives.CheckLive();
    EXPECT_EQ(lives.currentTimeUnlimited, 0);
    EXPECT_EQ(lives.totalTimeUnlimited, 0);
    EXPECT_EQ(lives.currentLive, 1);
    lives.CheckLive();
    EXPECT_EQ(lives.currentLive, 3);
}

TEST_F(LivesTest, ReviceOneLiveStopsThePeriodAtTheCap) {
    lives.currentLive = 4;
    lives.timeWaitingAddLive = SecondsAgo(300);
    // Reaching the cap sets the period to 0, which means that none is running. Below the cap, as
    // in the next call, the period starts again from now.
    lives.ReviceOneLive();
    EXPECT_EQ(lives.currentLive, 5);
    EXPECT_EQ(lives.timeWaitingAddLive, 0);
    lives.currentLive = 3;
    lives.ReviceOneLive();
    EXPECT_EQ(lives.currentLive, 4);
    EXPECT_EQ(lives.timeWaitingAddLive, Now());
    EXPECT_EQ(events, 2);
    lives.currentLive = 5;
    // At the cap there is nothing to give, so the call raises no event and the count stays at 2.
    lives.ReviceOneLive();
    EXPECT_EQ(events, 2);
}

TEST_F(LivesTest, UnlimitedWindowMakesPlayFreeAndARewardRestartsItLonger) {
    lives.currentLive = 2;
    lives.currentTimeUnlimited = SecondsAgo(600);
    lives.totalTimeUnlimited = 1800;
    // 1800 s in total less the 600 s gone leaves 1200 s.
    EXPECT_FLOAT_EQ(lives.TimeRemain(), 1200);
    const int eventsBefore = events;
    // Inside the window the call succeeds without taking a life or raising the event.
    EXPECT_TRUE(lives.UseLive());
    EXPECT_EQ(lives.currentLive, 2);
    EXPECT_EQ(events, eventsBefore);
    // The new length is the old total plus the reward, 1800 + 1800 = 3600, counted from now. The
    // 600 s already used are thus given back; extending the remainder would have left 3000 s.
    lives.Reward(RewardConfig(RewardType::LIVE_UNLIMITED, 0, 1800, 0));
    EXPECT_EQ(lives.currentTimeUnlimited, Now());
    EXPECT_FLOAT_EQ(lives.totalTimeUnlimited, 3600);
    EXPECT_FLOAT_EQ(lives.TimeRemain(), 3600);
}

TEST_F(LivesTest, NoLifeLeftRefusesAndRaisesNothing) {
    lives.currentLive = 0;
    EXPECT_FALSE(lives.IsCanUse());
    EXPECT_FALSE(lives.UseLive());
    EXPECT_EQ(events, 0);
    EXPECT_EQ(saves, 0);
}

TEST_F(LivesTest, TimeToTheNextLifeIsTheDistanceToAFullPeriod) {
    lives.currentLive = 3;
    // The result is a distance without a sign: 310 s is 10 s past a full period and reads as 10,
    // while 120 s is 180 s short of one and reads as 180.
    lives.timeWaitingAddLive = SecondsAgo(310);
    EXPECT_NEAR(lives.TimeRemainAddLive(), 10, 1e-3);
    lives.timeWaitingAddLive = SecondsAgo(120);
    EXPECT_NEAR(lives.TimeRemainAddLive(), 180, 1e-3);
}

TEST_F(LivesTest, SpendingAboveTheCapKeepsTheRunningPeriod) {
    lives.currentLive = 7;
    lives.timeWaitingAddLive = SecondsAgo(100);
    const int64_t period = lives.timeWaitingAddLive;
    // Going from 7 to 6 stays above the cap, so the running period is kept. The later spend from 5
    // to 4 drops below it and starts a new period now.
    EXPECT_TRUE(lives.UseLive());
    EXPECT_EQ(lives.timeWaitingAddLive, period);
    lives.currentLive = 5;
    EXPECT_TRUE(lives.UseLive());
    EXPECT_EQ(lives.timeWaitingAddLive, Now());
}

TEST_F(LivesTest, ANegativeLifeRewardIsRefused) {
    // The amounts would take away lives or window time. Each call is refused with one error and
    // changes neither field.
    lives.Reward(RewardConfig(RewardType::LIVE, 0, -3, 0));
    lives.Reward(RewardConfig(RewardType::LIVE_UNLIMITED, 0, -60, 0));
    EXPECT_EQ(lives.currentLive, 5);
    EXPECT_EQ(lives.totalTimeUnlimited, 0);
    EXPECT_EQ(kit.log().Texts(engine::LogLevel::Error).size(), 2u);
}

// ---------------------------------------------------------------- through the save

class GameDatasRunTest : public savetest::SaveFolderTest {
    // Belongs to the fixture and not to a run, so the designer data stays in place when a test
    // starts the game twice.
    economytest::ShippedResources resources;
};

// Closing the game with two lives and coming back twenty minutes later gives five.
TEST_F(GameDatasRunTest, TwoLivesAndTwentyMinutesAwayGiveFive) {
    {
        // The scope closes the first game before the second is built on the same folder.
        SaveRun first;
        first.UntilFirstWrite();
        UserLiveDatas* lives = UserLiveDatas::Instance();
        ASSERT_NE(lives, nullptr);
        EXPECT_EQ(lives->currentLive, 5);
        for (int i = 0; i < 3; ++i) lives->UseLive();
        EXPECT_EQ(lives->currentLive, 2);
        // Lets the write requested by the spends happen before the game closes; the second run
        // would otherwise not find two lives in the file.
        first.kit.Frames(1);
    }
    SaveRun second;
    // The clock moves after the second run is built and before it loads the save. 1200 s are four
    // periods, so 2 + 4 would be 6 and the cap makes it five.
    engine::Clock::Advance(20 * 60);
    second.UntilFirstWrite();
    EXPECT_EQ(UserLiveDatas::Instance()->currentLive, 5);
}

TEST_F(GameDatasRunTest, BoardsGetTheNextIdAndCountBoosters) {
    SaveRun run;
    run.UntilFirstWrite();
    UserGameDatas* game = UserGameDatas::Instance();
    ASSERT_NE(game->CurrentGameBoardData(), nullptr);
    EXPECT_EQ(game->CurrentGameBoardData()->id, 0);
    std::vector<int32_t> added;
    // The address of a static variable serves as a key that no other handler shares.
    static int tag;
    UserGameDatas::AssignAddGameBoardDataCallback(engine::EventKey::Tag(&tag),
                                                  [&](UserGameBoardData& b) { added.push_back(b.id); });
    game->AddUserGameBoardData(std::make_unique<UserGameBoardData>());
    // Removed at once because the callback holds a reference to the local list.
    UserGameDatas::UnassignAddGameBoardDataCallback(engine::EventKey::Tag(&tag));
    EXPECT_EQ(added, std::vector<int32_t>{1});
    // The new board is stored last, and the lookup by id returns that very object and not a copy.
    EXPECT_EQ(game->GetUserGameBoardDataById(1), game->GameBoardDatas().back().get());

    UserGameBoardData* board = game->CurrentGameBoardData();
    EXPECT_EQ(board->GetBoosterCounter(BoosterType::SortCar), 0);
    board->UseBooster(BoosterType::SortCar, 2);
    // 2 - 5 would be -3, but the counter stops at 0. The next call proves that no debt is kept:
    // adding 3 gives 3 and not 0.
    board->UseBooster(BoosterType::SortCar, -5);
    EXPECT_EQ(board->GetBoosterCounter(BoosterType::SortCar), 0);
    board->UseBooster(BoosterType::SortCar, 3);
    EXPECT_EQ(board->GetBoosterCounter(BoosterType::SortCar), 3);
}

// The shipped ladder has goals 3, 5 and 7.
TEST_F(GameDatasRunTest, StreakStepsAreClaimableAtTheExactStreakThatCompletesTheStepsBefore) {
    SaveRun run;
    run.UntilFirstWrite();
    UserWinStreakData* streak = UserWinStreakData::Instance();
    // The goals add up: 3 + 5 + 7 = 15.
    EXPECT_EQ(streak->totalStreak, 15);
    EXPECT_EQ(streak->LastGoalValue(), 7);
    struct Case {
        int64_t streak;
        int32_t step;
        bool claimable;
    };
    for (const Case& c :
         std::vector<Case>{{3, 1, true}, {8, 2, true}, {9, 2, false}, {0, 0, true}, {2, 1, false}}) {
        streak->currentStreak = c.streak;
        EXPECT_EQ(streak->IsCanClaimStep(c.step), c.claimable) << c.streak << " " << c.step;
    }
}

TEST_F(GameDatasRunTest, WinsClimbTheStreakAndAResetKeepsTheClaims) {
    SaveRun run;
    run.UntilFirstWrite();
    UserWinStreakData* streak = UserWinStreakData::Instance();
    static int tag;
    int updates = 0;
    UserWinStreakData::_onUpdateStrealCallback.Add(engine::EventKey::Tag(&tag), [&] { ++updates; });
    // Three wins complete the first goal of 3, which moves the current step from 0 to 1.
    for (int i = 0; i < 3; ++i) streak->UpdateStreak();
    EXPECT_EQ(streak->currentStreak, 3);
    EXPECT_EQ(streak->CurrentStep(), 1);
    // Taken just before the claim, so the check measures the 100 coins of the reward whatever the
    // profile started with.
    const double coinsBefore = UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Coin).value;
    streak->ClaimReward();
    EXPECT_EQ(streak->GetRewardStep(0)->status, RewardStepStatus::CLAIM);
    EXPECT_EQ(UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Coin).value, coinsBefore + 100);
    // The streak and the step return to 0, but the claimed mark stays, so losing a streak does not
    // make the first reward available again.
    streak->ResetStreak();
    EXPECT_EQ(streak->currentStreak, 0);
    EXPECT_EQ(streak->CurrentStep(), 0);
    EXPECT_EQ(streak->GetRewardStep(0)->status, RewardStepStatus::CLAIM);
    // Three wins and one reset; claiming a reward does not raise this callback.
    EXPECT_EQ(updates, 4);
    UserWinStreakData::_onUpdateStrealCallback.Remove(engine::EventKey::Tag(&tag));
}

TEST_F(GameDatasRunTest, RatingAndTutorialFlags) {
    SaveRun run;
    run.UntilFirstWrite();
    static int tag;
    int rated = 0;
    UserGameDatas::OnUserRatedCallback.Add(engine::EventKey::Tag(&tag), [&] { ++rated; });
    UserGameDatas::Instance()->UserRate5Stars();
    // Completing the tutorial sets its own flag and must not raise the rating callback, so the
    // count stays at 1.
    UserGameDatas::Instance()->CompleteTut();
    UserGameDatas::OnUserRatedCallback.Remove(engine::EventKey::Tag(&tag));
    EXPECT_EQ(rated, 1);
    EXPECT_TRUE(UserGameDatas::Instance()->isUserRate5Stars);
    EXPECT_TRUE(UserGameDatas::Instance()->inGameTut);
}

}  // namespace
