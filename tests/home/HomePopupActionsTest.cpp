// The home pop-up actions in the running queue: which ones wait for the screen to be free of
// dialogs, one whose dialog cannot be loaded is skipped with the dialog framework's error, the
// ranking-period notices follow one another, the map's opening holds the input until a second
// after the map is done, and none opens over a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "home/DoActionManager.h"
#include "home/HomeFeatureSeams.h"
#include "home/HomePopupActions.h"
#include "home/LevelMapLayout.h"
#include "home/LevelRewardDialogs.h"
#include "shell/HomeActionQueueSeam.h"
#include "shell/InfoDialogs.h"
#include "shell/TempSceneManager.h"
#include "tests/shell/DialogTestKit.h"

namespace {

class Marker : public IDoAction {
public:
    explicit Marker(bool& ran) : ran_(ran) {}
    engine::Routine DoAction() override {
        ran_ = true;
        co_return;
    }

private:
    bool& ran_;
};

class HomePopupActionsTest : public ::testing::Test {
protected:
    HomePopupActionsTest() {
        world.resources.WriteFile(
            "Dialogs/EndRankingSessionDialogs.json",
            dialogtest::DialogTemplate("EndRankingSessionDialogs", "dialogtest.DialogC"));
        world.Build();
        engine::GameObject::Create("DoActionManager")->AddComponent<DoActionManager>();
    }

    void Run() {
        DoActionManager::RunningAction();
        world.Frames(dialogtest::kAnimationFrames + 4);
    }
    bool Open(BaseDialog* dialog) const { return dialog && dialog->gameObject()->activeInHierarchy(); }

    dialogtest::DialogWorld world;
};

TEST_F(HomePopupActionsTest, TheDailyRewardOpensOverAnOpenOfferButTheRatingWaitsAndAMissingOneIsSkipped) {
    BaseDialog* offer = nullptr;
    BaseDialog* daily = nullptr;
    HomeFeatureSeams::Get().salePackageShowDialog = [&](bool noAds) {
        EXPECT_TRUE(noAds);
        return offer = world.Open<dialogtest::DialogA>("DialogA");
    };
    HomeFeatureSeams::Get().dailyRewardShowDialog = [&] {
        return daily = world.Open<dialogtest::DialogB>("DialogB");
    };
    bool after = false;
    DoActionManager::AddAction(std::make_shared<DoShowStoreNoAds>());
    DoActionManager::AddAction(std::make_shared<DoShowDailyReward>());
    DoActionManager::AddAction(std::make_shared<DoShowRate>());  // this world has no rating dialog
    DoActionManager::AddAction(std::make_shared<Marker>(after));
    Run();
    EXPECT_TRUE(Open(offer));
    EXPECT_TRUE(Open(daily)) << "the daily reward does not wait for the offer to close";
    EXPECT_EQ(DoActionManager::AmountActionPending(), 1) << "the rating waits for a free screen";
    EXPECT_FALSE(after);
    daily->OnCloseDialog();
    offer->OnCloseDialog();
    world.Frames(dialogtest::kAnimationFrames + 6);
    EXPECT_TRUE(after) << "the rating dialog that cannot be loaded holds nothing";
    const auto errors = world.headless.log().Texts(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "CAN NOT LOAD DATA BY PATH: Dialogs/RateGameDialog"),
              errors.end());
}

// The login reward queued at home while the player has already started a level: it waits for the
// home screen. Actions from below the home layer come through the queue seam the same way; the
// in-level booster tutorial's kind runs on the game screen at once.
TEST_F(HomePopupActionsTest, HomePopUpsQueuedOverALevelWaitForTheHomeScreen) {
    auto* screens = engine::GameObject::Create("TempSceneManager")->AddComponent<TempSceneManager>();
    screens->curSceneName = TempSceneManager::kGameScene;
    DoActionManager::InstallHomeQueueSeam();
    BaseDialog* daily = nullptr;
    HomeFeatureSeams::Get().dailyRewardShowDialog = [&] {
        return daily = world.Open<dialogtest::DialogB>("DialogB");
    };
    std::vector<std::string> ran;
    auto step = [&ran](std::string name) {
        return [&ran, name]() -> engine::Routine {
            ran.push_back(name);
            co_return;
        };
    };
    ASSERT_TRUE(HomeActionQueueSeam::AddAction("InLevel", step("InLevel"), false));
    DoActionManager::AddAction(std::make_shared<DoShowDailyReward>());
    ASSERT_TRUE(HomeActionQueueSeam::AddAction("HomeNotice", step("HomeNotice")));
    Run();
    EXPECT_EQ(ran, std::vector<std::string>{"InLevel"});
    EXPECT_EQ(daily, nullptr) << "no login reward over the level";
    EXPECT_TRUE(DoActionManager::IsRunning());

    screens->curSceneName = TempSceneManager::kHomeScene;
    world.Frames(dialogtest::kAnimationFrames + 4);
    EXPECT_TRUE(Open(daily));
    EXPECT_EQ(ran, (std::vector<std::string>{"InLevel", "HomeNotice"}));
    HomeActionQueueSeam::Install(nullptr, nullptr);
}

// A home pop-up already waiting when the player starts a level keeps waiting for the home screen,
// also once its dialog wait is over; a booster tutorial of that level does not wait behind it.
TEST_F(HomePopupActionsTest, AWaitingHomePopUpHoldsNeitherTheLevelNorItsOwnActions) {
    auto* screens = engine::GameObject::Create("TempSceneManager")->AddComponent<TempSceneManager>();
    screens->curSceneName = TempSceneManager::kHomeScene;
    DoActionManager::InstallHomeQueueSeam();
    BaseDialog* bonus = nullptr;
    HomeFeatureSeams::Get().adsBonusShowDialog = [&] {
        return bonus = world.Open<dialogtest::DialogB>("DialogB");
    };
    BaseDialog* offer = world.Open<dialogtest::DialogA>("DialogA");
    DoActionManager::AddAction(std::make_shared<DoShowAdsBonus>());
    Run();
    EXPECT_EQ(bonus, nullptr) << "it waits for the open offer";

    // The offer closed on the way to a level.
    screens->curSceneName = TempSceneManager::kGameScene;
    offer->OnCloseDialog();
    world.Frames(dialogtest::kAnimationFrames + 6);
    EXPECT_EQ(bonus, nullptr) << "no ads bonus over the level";
    bool tutorial = false;
    ASSERT_TRUE(HomeActionQueueSeam::AddAction(
        "DoIngameBoosterTutorial",
        [&tutorial]() -> engine::Routine {
            tutorial = true;
            co_return;
        },
        false));
    HomeActionQueueSeam::RunningAction();
    world.Frames(2);
    EXPECT_TRUE(tutorial) << "the level's tutorial runs at once";

    screens->curSceneName = TempSceneManager::kHomeScene;
    world.Frames(dialogtest::kAnimationFrames + 4);
    EXPECT_TRUE(Open(bonus));
    HomeActionQueueSeam::Install(nullptr, nullptr);
}

TEST_F(HomePopupActionsTest, EndedRankingPeriodsShowTheirNoticeOneAfterAnother) {
    for (int i = 0; i < 3; ++i) DoActionManager::AddAction(std::make_shared<DoEndRankingSession>());
    Run();
    GameManager* dialogs = world.manager;
    for (int shown = 1; shown <= 3; ++shown) {
        dialogtest::DialogC* notice = nullptr;
        ASSERT_TRUE(dialogs->TryGetActiveDialog(notice)) << shown;
        EXPECT_EQ(DoActionManager::AmountActionPending(), 3 - shown);
        notice->OnCloseDialog();
        world.Frames(dialogtest::kAnimationFrames + 6);
    }
    dialogtest::DialogC* none = nullptr;
    EXPECT_FALSE(dialogs->TryGetActiveDialog(none));
}

TEST_F(HomePopupActionsTest, TheMapsOpeningHoldsTheInputUntilASecondAfterTheMapIsDone) {
    auto* map = engine::GameObject::Create("Map")->AddComponent<LevelMapLayout>();
    DoActionManager::AddAction(std::make_shared<DoLevelProgressOpenAnim>());
    DoActionManager::RunningAction();
    world.Frames(2);
    EXPECT_TRUE(BlockerEveryThing::IsBlocking());
    world.headless.Seconds(0.5);
    EXPECT_FALSE(map->IsDoneOpenAnim()) << "the map has not been laid out";
    map->isDoneLayout = true;
    world.headless.Seconds(0.3);  // 0.1 s and a frame end after the centring, without a car to drive
    EXPECT_TRUE(map->IsDoneOpenAnim());
    world.headless.Seconds(0.8);
    EXPECT_TRUE(BlockerEveryThing::IsBlocking());
    world.headless.Seconds(0.4);
    EXPECT_FALSE(BlockerEveryThing::IsBlocking());
    EXPECT_FALSE(DoActionManager::IsRunning());
}

TEST_F(HomePopupActionsTest, HowToLevelUpOpensTheSharedInfoDialogWithTheLevelTexts) {
    auto* levels = engine::GameObject::Create("LevelRewardDialogs")->AddComponent<LevelRewardDialogs>();
    levels->ClickHowToLevelUp();
    world.Frames(dialogtest::kAnimationFrames + 2);
    InfoDialogs* info = nullptr;
    ASSERT_TRUE(world.manager->TryGetActiveDialog(info));
    // No language is loaded here: the texts are their keys.
    EXPECT_EQ(info->tmpTitle->text(), "LEVEL_DESCIPTION_TITLE");
    EXPECT_EQ(info->tmpContent->text(), "LEVEL_DESCIPTION");
}

}  // namespace
