// The player-level track over the shipped level configs: levels passed by experience, the queue
// of feature unlocks and its run at the home-screen init.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "data/GameStartup.h"
#include "data/HomeSceneSignals.h"
#include "data/LevelConfigs.h"
#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "online/config/CRemoteConfigManager.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"

namespace {

using savetest::SaveRun;

// Checks how experience turns into player levels over the shipped track and how the features of
// each level are unlocked. AddExp raises the level and puts each level reached into
// lvsNotShowUnlockFeature; the home-screen init then works through that queue and calls the action
// installed for each unlock type. The fixture records level events in reports and the ids of
// FEATURE unlocks in unlocked. Levels are counted from 0 inside and from 1 in the UI, so every
// expected number depends on which of the two is read.
class UserLevelDatasTest : public savetest::SaveFolderTest {
protected:
    UserLevelDatasTest() {
        run.UntilFirstWrite();
        level = UserLevelDatas::Instance();
        UserLevelDatas::onLevelCallback.Add(engine::EventKey::Tag(this),
                                            [this](int32_t lv, int64_t exp, int64_t goal) {
                                                reports.push_back({lv, exp, goal});
                                            });
        // Puts a recorder in place of the FEATURE action, so a test sees which unlocks ran and in
        // what order. Unlocks of other types do not show up in this list.
        LevelUnlockAction::Install(LevelUnlockType::FEATURE,
                                   [this](const UnlockLevelConfig& c) { unlocked.push_back(c.id); });
    }
    ~UserLevelDatasTest() override {
        UserLevelDatas::onLevelCallback.Remove(engine::EventKey::Tag(this));
        // The installed lambda captures this, so it has to be taken out before the fixture goes
        // away.
        LevelUnlockAction::Install(LevelUnlockType::FEATURE, nullptr);
    }
    std::vector<int32_t> Queue() const { return *level->lvsNotShowUnlockFeature; }

    struct Report {
        int32_t level;
        int64_t exp;
        int64_t goal;
        // Lets whole vectors of reports be compared, so a missing, extra or reordered event fails
        // the check.
        bool operator==(const Report&) const = default;
    };
    // Declared before run, so the shipped configs are in place before run is built and are
    // released after it.
    economytest::ShippedResources resources;
    SaveRun run;
    UserLevelDatas* level = nullptr;
    std::vector<Report> reports;
    std::vector<int32_t> unlocked;
};

TEST_F(UserLevelDatasTest, AFreshProfileIsLevelOne) {
    EXPECT_EQ(level->CurrentLevel(), 0);
    EXPECT_EQ(level->CurrentLevelUI(), 1);
    EXPECT_EQ(level->CurrentExp(), 0);
    EXPECT_EQ(level->GoalEXP(), 1);
    EXPECT_EQ(UserLevelDatas::Configs()->size(), 30u);
    EXPECT_TRUE(Queue().empty());
}

TEST_F(UserLevelDatasTest, RemoteRuleListsReadTheShownLevel) {
    GameStartup::InstallPlayerLevel();
    // The two rules cover levels 1 to 3 and 4 to 10. A fresh profile is level 0 inside, which
    // neither range includes, so the 30 can only come from the shown level 1.
    const auto rules =
        CRemoteTimeDelayShowInter::Create(R"({"_data":[{"time":30,"levelStart":1,"levelEnd":3},)"
                                          R"({"time":45,"levelStart":4,"levelEnd":10}]})");
    EXPECT_EQ(rules.CurrentTimeInterval_IfHaveConfiged(), 30.0f) << "a fresh profile shows level 1";
    level->SetCurrentLevelUi(6);
    EXPECT_EQ(rules.CurrentTimeInterval_IfHaveConfiged(), 45.0f);
}

TEST_F(UserLevelDatasTest, EveryGainReportsAndALevelPassedIsQueued) {
    // The shipped track takes one win a level; a designer's goal of 2 at level 5.
    LevelConfigs::Instance()->levels[5].goalValue = 2;
    level->OpenGame();
    // Jumps straight to level 5; the reports are cleared next so that only the two gains below are
    // compared.
    level->UpdateLevel(5);
    reports.clear();
    level->AddExp(1);
    EXPECT_EQ(level->CurrentLevel(), 5);
    EXPECT_TRUE(Queue().empty());
    level->AddExp(1);
    EXPECT_EQ(level->CurrentLevel(), 6);
    EXPECT_EQ(Queue(), std::vector<int32_t>{6});
    // The first gain stays on level 5 with 1 of 2; the second fills the goal, so the report
    // already names level 6 with 0 of its goal of 1.
    EXPECT_EQ(reports, (std::vector<Report>{{5, 1, 2}, {6, 0, 1}}));
    // The goal was changed in the object that Instance() hands out, so it is set back for whoever
    // reads it next.
    LevelConfigs::Instance()->levels[5].goalValue = 1;
}

// Levels passed in one gain are all queued, so no level's unlocks are skipped.
TEST_F(UserLevelDatasTest, AGainOverSeveralLevelsQueuesEachOfThem) {
    // With a goal of 1 on each level, four points pass four levels in one call.
    level->AddExp(4);
    EXPECT_EQ(level->CurrentLevel(), 4);
    EXPECT_EQ(Queue(), (std::vector<int32_t>{1, 2, 3, 4}));
    HomeSceneSignals::onSceneInitCallback.Invoke();
    // Queued level 3 gives id 2 and level 4 gives id 4. Level 2 unlocks the shop, which does not
    // go through the FEATURE recorder and is checked in the store data.
    EXPECT_EQ(unlocked, (std::vector<int32_t>{2, 4}));  // the wheel, then the battle pass
    EXPECT_TRUE(UserStoreDatas::Instance()->isUnlock);  // the shop, at level 2
    EXPECT_TRUE(Queue().empty());
}

TEST_F(UserLevelDatasTest, QueuedUnlocksRunInOrderAtTheHomeInitAndOnlyOnce) {
    // Queued out of level order on purpose: the unlocks must follow the queue, so level 4's id 4
    // comes before level 3's id 2.
    level->lvsNotShowUnlockFeature->assign({4, 3});
    level->OpenGame();  // a second opening subscribes nothing twice
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_EQ(unlocked, (std::vector<int32_t>{4, 2}));
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_EQ(unlocked.size(), 2u);
}

TEST_F(UserLevelDatasTest, AFailingUnlockLeavesTheWholeQueueForTheNextVisit) {
    LevelUnlockAction::Install(LevelUnlockType::FEATURE, [](const UnlockLevelConfig& c) {
        if (c.id == 4) throw std::runtime_error("battle pass not ready");
    });
    level->lvsNotShowUnlockFeature->assign({3, 4});
    level->OnLoadHomeSceneDoneCheck();
    // Level 3 had already run without error, yet it stays queued with level 4. Its unlock will
    // therefore run again on the next visit, so an action has to tolerate being repeated.
    EXPECT_EQ(Queue(), (std::vector<int32_t>{3, 4}));
    // The exception is logged and does not reach the caller, so a failing unlock does not stop the
    // home screen's init.
    EXPECT_EQ(run.kit.log().Texts(engine::LogLevel::Exception).size(), 1u);
}

TEST_F(UserLevelDatasTest, ALevelTheTrackLacksHasGoalOneAndNothingToGrant) {
    std::shared_ptr<LevelConfig> config;
    // The track has 30 levels, yet the lookup for 40 succeeds with a made-up config. Its goal of 1
    // keeps the player moving: one point takes level 40 to 41.
    EXPECT_TRUE(UserLevelDatas::TryGetLevelConfigByLevel(40, config));
    EXPECT_EQ(config->step, 40);
    EXPECT_EQ(config->goalValue, 1);
    EXPECT_TRUE(config->rewards.empty());
    EXPECT_TRUE(config->featureUnlocks.empty());
    EXPECT_EQ(UserLevelDatas::GetLevelConfigByLevel(40)->goalValue, 1);
    level->UpdateLevel(40);
    level->AddExp(1);
    EXPECT_EQ(level->CurrentLevel(), 41);
}

TEST_F(UserLevelDatasTest, TheServersLevelIsTakenWithoutEventOrWrite) {
    reports.clear();
    int saves = 0;
    BaseUserData::SetSaveHook([&] { ++saves; });
    // The argument is the shown level, so 5 is stored as 4. The levels skipped on the way are not
    // queued for unlocking.
    level->SetCurrentLevelUi(5);
    // The hook refers to the local counter, so it is removed before the test returns.
    BaseUserData::SetSaveHook(nullptr);
    EXPECT_EQ(level->CurrentLevel(), 4);
    EXPECT_EQ(level->CurrentLevelUI(), 5);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Queue().empty());
}

TEST_F(UserLevelDatasTest, ANegativeGainIsRefused) {
    level->AddExp(-3);
    EXPECT_EQ(level->CurrentExp(), 0);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(run.kit.log().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST(LevelConfigs, TheShippedTrackUnlocksEachFeatureOnce) {
    testkit::HeadlessApp kit;
    economytest::ShippedResources resources;
    auto track = LevelConfigs::Instance();
    ASSERT_NE(track, nullptr);
    // The argument is an unlock id and the result is the level that grants it: id 2 gives level 3,
    // which matches the queue tests. An unknown id gives -1.
    EXPECT_EQ(track->GetLevelUnlockFeature(1), 2);
    EXPECT_EQ(track->GetLevelUnlockFeature(2), 3);
    EXPECT_EQ(track->GetLevelUnlockFeature(4), 4);
    EXPECT_EQ(track->GetLevelUnlockFeature(99), -1);
    for (std::size_t i = 0; i < track->levels.size(); ++i) {
        // The step has to equal the position, because other code here reaches a level by indexing,
        // as with levels[5] above.
        EXPECT_EQ(track->levels[i].step, static_cast<int32_t>(i));
        EXPECT_GT(track->levels[i].goalValue, 0);
        // One win a level: Next level is the next board, and the map and the track agree.
        EXPECT_EQ(track->levels[i].goalValue, 1) << "level " << i + 1;
    }
}

}  // namespace
