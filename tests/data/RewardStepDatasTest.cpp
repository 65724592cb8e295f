// Reward ladders: climbing with goals (and without), claim rules, attaching steps to saved
// progress, claiming a step's rewards, and the shipped point-chest ladder.
#include <gtest/gtest.h>

#include <limits>

#include "data/RewardStepDatas.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using economytest::EconomyTest;
using economytest::Income;

// Builds a step in code, so a ladder can be tested without an asset. The rewards are taken by
// value and moved in.
RewardStepConfig Step(int32_t step, int64_t goal, RewardList rewards = {}) {
    RewardStepConfig config;
    config.step = step;
    config.goalValue = goal;
    config.rewards = std::move(rewards);
    return config;
}

class RewardStepDatasTest : public ::testing::Test {
protected:
    RewardStepDatasTest() {
        // The hook is static on BaseUserData, so it counts the save requests of any user data, not
        // just those of the ladder member.
        BaseUserData::SetSaveHook([this] { ++saves; });
        ladder.Init();
        ladder.onChangeRewardStep.Add(engine::EventKey::Tag(this), [this](RewardStepData* record) {
            // The event may carry a null record when the ladder stands on a step without one. That
            // case is noted as -1, which no step in these tests uses.
            events.push_back(record ? record->step : -1);
        });
    }
    // Called after the set-up, so that saves and events raised by SetConfig or SetCurrentStep do
    // not count towards the call under test.
    void Reset() {
        saves = 0;
        events.clear();
    }

    RewardStepDatas ladder;
    int saves = 0;
    std::vector<int32_t> events;
};

TEST_F(RewardStepDatasTest, ProgressPassesEveryGoalItReaches) {
    ladder.SetConfig(std::vector<RewardStepConfig>{Step(0, 10), Step(1, 20), Step(2, 30)},
                     RewardStepStatus::UNLOCK);
    ladder.currentValue = 5;
    Reset();
    // The climb starts from 5 + 40 = 45 points. Step 0 takes 10 and leaves 35, step 1 takes 20 and
    // leaves 15, and 15 is short of the 30 of step 2. The whole climb raises one event and one
    // save, not one per step.
    EXPECT_TRUE(ladder.UpdateProgress(40));
    EXPECT_EQ(ladder.currentStep, 2);
    EXPECT_EQ(ladder.currentValue, 15);
    EXPECT_EQ(events, std::vector<int32_t>{2});
    EXPECT_EQ(saves, 1);

    Reset();
    // The return value says whether a step was passed. Adding 0 passes none, yet the event and the
    // save still happen.
    EXPECT_FALSE(ladder.UpdateProgress(0));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ladder.GoalValue(), 30);
    // The total covers the goals of all attached steps, 10 + 20 + 30, whatever the current step
    // is.
    EXPECT_EQ(ladder.TotalGoalValue(), 60);
    EXPECT_EQ(ladder.TotalReward(), 3);
}

TEST_F(RewardStepDatasTest, BeyondTheLastStepEveryPointIsAStep) {
    ladder.SetConfig(std::vector<RewardStepConfig>{Step(0, 1), Step(1, 1), Step(2, 1)},
                     RewardStepStatus::UNLOCK);
    ladder.SetCurrentStep(3);
    Reset();
    // Step 3 has no record, so its goal falls back to 1. Four points then carry the ladder from 3
    // to 7 with nothing left over.
    EXPECT_EQ(ladder.GoalValue(), 1);
    EXPECT_TRUE(ladder.UpdateProgress(4));
    EXPECT_EQ(ladder.currentStep, 7);
    EXPECT_EQ(ladder.currentValue, 0);
    EXPECT_EQ(events, std::vector<int32_t>{-1}) << "no record for step 7";

    // A grant far beyond the ladder stops at the last step number instead of spinning.
    EXPECT_TRUE(ladder.UpdateProgress(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(ladder.currentStep, std::numeric_limits<int32_t>::max());
    // Climbing from step 7 to the highest int32_t costs one point per step, and the points that
    // could not be spent stay in currentValue.
    EXPECT_EQ(ladder.currentValue,
              std::numeric_limits<int64_t>::max() - (std::numeric_limits<int32_t>::max() - 7));
}

TEST_F(RewardStepDatasTest, AGapBetweenStepsCostsOnePointPerStep) {
    ladder.SetConfig(std::vector<RewardStepConfig>{Step(0, 2), Step(4, 10)}, RewardStepStatus::UNLOCK);
    // The grant is written as its parts: 2 points pass step 0, 3 points pass the missing steps 1,
    // 2 and 3 at one each, and 4 are left towards the goal of 10 at step 4.
    EXPECT_TRUE(ladder.UpdateProgress(2 + 3 + 4));
    EXPECT_EQ(ladder.currentStep, 4);
    EXPECT_EQ(ladder.currentValue, 4);
}

TEST_F(RewardStepDatasTest, AGoalOfZeroStopsTheClimb) {
    ladder.SetConfig(std::vector<RewardStepConfig>{Step(0, 5), Step(1, 0)}, RewardStepStatus::UNLOCK);
    // Passing step 0 takes 5 and leaves 995 on step 1. A goal of 0 blocks the climb; treating it
    // as reached would pass the step without using up points.
    EXPECT_TRUE(ladder.UpdateProgress(1000));
    EXPECT_EQ(ladder.currentStep, 1);
    EXPECT_FALSE(ladder.UpdateProgress(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(ladder.currentStep, 1);
    // The 995 points already held plus the largest int64_t would overflow, so the sum stops at the
    // maximum.
    EXPECT_EQ(ladder.currentValue, std::numeric_limits<int64_t>::max()) << "progress collects and saturates";
}

TEST_F(RewardStepDatasTest, WithoutAttachedStepsTheGoalIsOne) {
    // Only Init has run here. The lookups must answer with null and the goal with 1, so progress
    // can be handled before any steps are attached.
    EXPECT_EQ(ladder.GoalValue(), 1);
    EXPECT_EQ(ladder.GetRewardConfigByStep(0), nullptr);
    EXPECT_EQ(ladder.CurrentReward(), nullptr);
    EXPECT_EQ(ladder.TotalGoalValue(), 0);
}

TEST(RewardStepData, ClaimRule) {
    struct Case {
        RewardStepStatus status;
        int32_t current;
        bool claimable;
    };
    // A step can be claimed only while it is UNLOCK and the current step lies beyond it. Step 2 is
    // not claimable at 2, becomes so at 3, and the other statuses refuse even at 9.
    for (const Case& c : {Case{RewardStepStatus::UNLOCK, 2, false}, Case{RewardStepStatus::UNLOCK, 3, true},
                          Case{RewardStepStatus::CLAIM, 9, false}, Case{RewardStepStatus::LOCK, 9, false}}) {
        RewardStepData record;
        record.step = 2;
        record.status = c.status;
        EXPECT_EQ(record.IsCanClaim(c.current), c.claimable)
            << engine::EnumName(c.status) << " at step " << c.current;
    }
    RewardStepData claimed;
    claimed.OnClaim();
    EXPECT_EQ(claimed.status, RewardStepStatus::CLAIM);
}

TEST_F(RewardStepDatasTest, AttachingStepsToSavedProgressKeepsTheSavedStatuses) {
    std::vector<RewardStepConfig> five;
    for (int s = 0; s < 5; ++s) five.push_back(Step(s, 10));
    // The status given to SetConfig is only the starting value for records it creates, here five
    // of them.
    ladder.SetConfig(five, RewardStepStatus::LOCK);
    ladder.SetRewardStatusByStep(1, RewardStepStatus::CLAIM);
    ladder.SetRewardStatusByStep(9, RewardStepStatus::CLAIM);  // no such record: nothing

    five.push_back(Step(5, 10));
    five.erase(five.begin() + 3);  // a step that left the asset keeps its record
    // Records 0 to 4 already exist and keep their status, so UNLOCK reaches only the new step 5.
    ladder.SetConfig(five, RewardStepStatus::UNLOCK);
    ASSERT_EQ(ladder.TotalReward(), 6);
    const std::vector<RewardStepStatus> expected = {RewardStepStatus::LOCK, RewardStepStatus::CLAIM,
                                                    RewardStepStatus::LOCK, RewardStepStatus::LOCK,
                                                    RewardStepStatus::LOCK, RewardStepStatus::UNLOCK};
    for (int s = 0; s < 6; ++s) EXPECT_EQ(ladder.GetRewardByStep(s)->status, expected[s]) << s;
    // The record of the removed step 3 survives without a config. Code that walks the records must
    // therefore expect Config() to be null.
    EXPECT_EQ(ladder.GetRewardByStep(3)->Config(), nullptr);
    // Only the five steps that still have a config count, 5 * 10, although there are six records.
    EXPECT_EQ(ladder.TotalGoalValue(), 50);
    EXPECT_EQ(ladder.GetConfig<RewardStepConfig>().size(), 5u);

    ladder.SetAllRewardsStatus(RewardStepStatus::UNLOCK);
    // Resetting progress returns to step 0 but leaves the statuses alone, so step 1 is still
    // UNLOCK. Locking or reopening steps needs a separate call.
    ladder.ResetProgress();
    EXPECT_EQ(ladder.GetRewardByStep(1)->status, RewardStepStatus::UNLOCK);
    EXPECT_EQ(ladder.currentStep, 0);
}

TEST_F(RewardStepDatasTest, StepMovesRaiseTheEventAndSave) {
    ladder.SetConfig(std::vector<RewardStepConfig>{Step(0, 10), Step(1, 10)}, RewardStepStatus::UNLOCK);
    Reset();
    // The 25 points exceed the goal of 10, but only UpdateProgress turns points into steps.
    ladder.AddProgress(25);
    EXPECT_EQ(ladder.currentStep, 0) << "AddProgress passes no step";
    EXPECT_EQ(ladder.currentValue, 25);
    ladder.AddCurrentStep(1);
    ladder.SetCurrentStep(0);
    // Each of the three calls raises one event with the record it ends on and asks for one save,
    // including the move back to step 0.
    EXPECT_EQ(events, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(ladder.GetNextRewardConfigStep()->step, 1);
}

// Uses the economy fixture because claiming a step pays into the real wallet and opens the reward
// pop-up.
class RewardStepClaimTest : public EconomyTest {};

TEST_F(RewardStepClaimTest, ClaimingAStepGrantsAndShowsItsRewards) {
    RewardStepDatas ladder;
    ladder.Init();
    const RewardList rewards = {RewardConfig(RewardType::Booster, 0, 200, 0),
                                RewardConfig(RewardType::Booster, 1, 3, 0)};
    ladder.SetConfig(std::vector<RewardStepConfig>{Step(0, 10, rewards)}, RewardStepStatus::UNLOCK);
    std::vector<int32_t> events;
    ladder.onChangeRewardStep.Add(engine::EventKey::Tag(this),
                                  [&](RewardStepData* record) { events.push_back(record->step); });
    ClearRecords();

    // The ladder still stands on step 0, where IsCanClaim would answer false, and the claim goes
    // through. ClaimStep does not apply that rule itself.
    ladder.ClaimStep(0);
    EXPECT_EQ(ladder.GetRewardByStep(0)->status, RewardStepStatus::CLAIM);
    EXPECT_EQ(Held(BoosterType::Coin), 1200);
    EXPECT_EQ(Held(BoosterType::Gem), 13);
    ASSERT_EQ(incomes.size(), 2u);
    EXPECT_EQ(incomes[0], (Income{"RewardsStepRoot", "Booster", "Coin", 200}));
    ASSERT_EQ(shown.size(), 1u);
    // Both rewards arrive in a single pop-up, while each reports its own income.
    EXPECT_EQ(shown[0].size(), 2u);
    EXPECT_EQ(events, std::vector<int32_t>{0});
    // A lower bound is enough, since the gem grant asks for a save as well as the ladder.
    EXPECT_GE(saves, 1);

    ClearRecords();
    ladder.ClaimStep(4);  // no record: nothing
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(saves, 0);
}

TEST_F(RewardStepClaimTest, TheShippedPointChestLadder) {
    auto asset = RewardStepConfigs::GetInstance("Configs/PointChestConfigs");
    ASSERT_EQ(asset->configs.size(), 5u);
    for (size_t i = 0; i < asset->configs.size(); ++i) {
        const RewardStepConfig& step = asset->configs[i];
        // The steps must number 0, 1, 2 and so on without a gap, because a missing step would cost
        // a single point instead of a goal.
        EXPECT_EQ(step.step, static_cast<int32_t>(i));
        EXPECT_TRUE(step.EditorValidateGoalValue());
        ASSERT_NE(step.GetRewardView(), nullptr);
        for (const RewardConfig& reward : step.rewards) {
            EXPECT_NE(reward.Reward(), nullptr) << "every shipped reward kind can be claimed";
            // A negative amount would be refused at the claim, and a zero amount would give the
            // player nothing.
            EXPECT_GT(reward.value, 0);
        }
    }
    EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
