// The win streak on the real player data: on Friday 6 June 2025 the shipped Friday entry starts
// with three chances and the price multiplier at 1; rounds are cleared and failed, chances bought
// for gems and the streak reset, as the win-streak screens drive them.
#include <gtest/gtest.h>

#include "app/EventLevelHook.h"
#include "data/UserBoosters.h"
#include "data/UserEventDatas.h"
#include "events/winstreak/EventWinStreakAction.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/services/DeviceLocale.h"
#include "tests/data/SaveRun.h"

namespace {

// Plays rounds through the win-streak action over a full save with the clock fixed, and checks
// chances, price and current round after each step. A failed round takes a chance, a bought
// continue gives one back and raises the price, and a cleared round lowers the price and moves the
// streak on once its reward is claimed. That claim happens in the frames after the round, so the
// tests run a few frames before they read the state.
class WinStreakEventTest : public savetest::SaveFolderTest {
protected:
    WinStreakEventTest() {
        engine::DeviceLocale::SetOverride("en_US");
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        // The factory goes in before the run is built, so that the record's action can be an
        // EventWinStreakAction; with another type, the cast at the end of this constructor leaves
        // streak null.
        EventTypeAction::InstallKind(GameEventType::WIN_STREAK,
                                     [] { return std::make_unique<EventWinStreakAction>(); });
        run = std::make_unique<savetest::SaveRun>();
        engine::Clock::SetTimeZoneOffset(120);
        engine::Clock::SetFixed(engine::DateTime(2025, 6, 6, 8, 0, 0, engine::DateTimeKind::Utc));
        run->UntilFirstWrite();
        engine::GameObject::Create("JoinGameManager")->AddComponent<JoinGameManager>();
        UserEventData* record = UserEventDatas::Instance()->GetEventById(2);
        streak = record ? dynamic_cast<EventWinStreakAction*>(record->EventAction()) : nullptr;
    }
    ~WinStreakEventTest() override {
        // The run is torn down while its factory is still installed. The factory belongs to the
        // class, not to this fixture, so it is emptied afterwards to keep it out of the next test.
        run.reset();
        EventTypeAction::InstallKind(GameEventType::WIN_STREAK, {});
    }
    double Gems() { return UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Gem).value; }
    void Clear() {
        // The step is read anew on each call, so three calls in a row clear rounds 0, 1 and 2, as
        // the frames in between let the claim move the streak on.
        streak->OnClearStep(streak->GetCurrentStep());
        run->kit.Frames(5);  // back home, where the round's rewards are claimed
    }

    std::unique_ptr<savetest::SaveRun> run;
    EventWinStreakAction* streak = nullptr;
};

TEST_F(WinStreakEventTest, TheStreakStartsWithThreeChancesAndAbsentValuesAreStoredOnFirstRead) {
    ASSERT_NE(streak, nullptr);
    EXPECT_EQ(streak->data->state, EventState::STARTING);
    EXPECT_EQ(streak->GetRemainGames(), 3);
    EXPECT_EQ(streak->GetContinueCostMultiply(), 1);
    EXPECT_EQ(streak->GetCurrentStep(), 0);
    EXPECT_EQ(streak->GetTotalSteps(), 3);
    streak->data->values->clear();
    // This read writes the default of 3 into the emptied values, so the stored entry can be looked
    // up only after it.
    EXPECT_EQ(streak->GetRemainGames(), 3);
    EXPECT_NE(streak->data->GetValueByKey(EventWinStreakAction::KEY_WIN_STREAK_REMAIN_GAMES), nullptr);
    EXPECT_EQ(streak->GetContinueCostMultiply(), 1);
    EXPECT_EQ(streak->GetTotalPoint(), 0);
}

TEST_F(WinStreakEventTest, ContinuesGrowThePriceAndClearedRoundsShrinkItBackToTwenty) {
    ASSERT_NE(streak, nullptr);
    UserBoosters::Instance()->AddValueBooster(BoosterType::Gem, 500);
    for (int i = 0; i < 3; ++i) streak->OnFailedStep(0);
    run->kit.Frames(5);
    EXPECT_EQ(streak->GetRemainGames(), 0);
    streak->OnFailedStep(0);  // a failed round at no chance left stays at none
    EXPECT_EQ(streak->GetRemainGames(), 0);
    streak->TryJoinStep(0);  // no chance: ignored
    // Read after the failures, so the difference holds just the two continues. The price is 20
    // times the multiplier, which goes from 1 to 3 here: 20 and 40 are paid and 60 comes next.
    const double before = Gems();
    streak->OnContinueStreak();
    streak->OnContinueStreak();
    EXPECT_EQ(Gems(), before - 20 - 40);
    EXPECT_EQ(streak->GetRemainGames(), 2);
    EXPECT_EQ(streak->GetCurrentContinueCost().value, 60);
    Clear();
    EXPECT_EQ(streak->GetCurrentContinueCost().value, 40);
    EXPECT_EQ(streak->GetRemainGames(), 2);  // a cleared round spends no chance
    Clear();
    // The multiplier doesn't fall below 1: the second clear brings the price from 40 to 20, and
    // this one leaves it there.
    Clear();
    EXPECT_EQ(streak->GetCurrentContinueCost().value, 20);
}

TEST_F(WinStreakEventTest, TheLastRoundStaysCurrentOnceClaimedAndAResetReopensEveryRound) {
    ASSERT_NE(streak, nullptr);
    std::vector<std::pair<int, bool>> ends;
    streak->AssignGameplayEndCallback(this,
                                      [&ends](int step, bool clear) { ends.emplace_back(step, clear); });
    Clear();
    Clear();
    Clear();
    EXPECT_EQ(streak->GetCurrentStep(), 2);
    for (int step = 0; step < 3; ++step) EXPECT_TRUE(streak->IsStepClaimed(step)) << step;
    EXPECT_EQ(ends, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, true}}));
    bool reset = true;
    streak->AssignContinueStreakCallback(this, [&reset](bool isContinue) { reset = !isContinue; });
    streak->OnResetStreak();
    EXPECT_TRUE(reset);
    EXPECT_EQ(streak->GetCurrentStep(), 0);
    EXPECT_EQ(streak->GetRemainGames(), 3);
    for (int step = 0; step < 3; ++step) EXPECT_FALSE(streak->IsStepClaimed(step)) << step;
    // Both callbacks refer to locals of this test, so they are taken off, under the key they were
    // added with, before those locals end.
    streak->UnAssignGameplayEndCallback(this);
    streak->UnAssignContinueStreakCallback(this);
}

TEST_F(WinStreakEventTest, TheLevelsEndPlaysTheCurrentRoundAndAWonLastRoundPaysOnlyOnce) {
    ASSERT_NE(streak, nullptr);
    JoinGameDataWinstreakEvent game(streak->data);
    EventLevelHook::OnEventLevelEnd(game, false);
    run->kit.Frames(5);
    EXPECT_EQ(streak->GetRemainGames(), 2);
    EXPECT_EQ(streak->GetCurrentStep(), 0);
    for (int round = 0; round < 3; ++round) {
        EventLevelHook::OnEventLevelEnd(game, true);
        run->kit.Frames(5);
    }
    EXPECT_EQ(streak->GetCurrentStep(), 2);
    EXPECT_TRUE(streak->IsStepClaimed(2));
    const double gems = Gems();
    EventLevelHook::OnEventLevelEnd(game, true);  // the claimed last round, won again
    run->kit.Frames(5);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(streak->GetCurrentContinueCost().value, 20);
}

}  // namespace
