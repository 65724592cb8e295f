// The options icon's dot over a running data layer: it shows while an achievement or the daily
// login reward can be claimed, and only while the icon is enabled does it follow their changes.
#include <gtest/gtest.h>

#include "data/FeatureConfigs.h"
#include "data/HomeSceneSignals.h"
#include "data/UserAchievementDatas.h"
#include "data/UserDailyRewardDatas.h"
#include "settings/SettingsButtons.h"
#include "tests/data/SaveRun.h"

namespace {

class OptionsDotTest : public savetest::SaveFolderTest {
protected:
    OptionsDotTest() {
        run.UntilFirstWrite();
        icon = engine::GameObject::Create("Options")->AddComponent<OptionsDialogIcon>();
        dot = engine::GameObject::Create("Dot", icon->gameObject());
        dot->SetActive(false);
        icon->panelNoti = dot;
    }

    // Every achievement tier that can be claimed, claimed.
    static void ClaimAllAchievements() {
        UserAchievementDatas* achievements = UserAchievementDatas::Instance();
        for (int guard = 0; guard < 100 && achievements->IsCanClaim(); ++guard)
            for (auto& a : achievements->GetAllAchievement())
                if (a && a->IsCanClaim()) achievements->ClaimAchievement(a->guidId.value_or(""));
    }

    savetest::SaveRun run;
    OptionsDialogIcon* icon = nullptr;
    engine::GameObject* dot = nullptr;
};

TEST_F(OptionsDotTest, TheDotShowsWhileAnAchievementOrTheDailyRewardCanBeClaimed) {
    UserAchievementDatas* achievements = UserAchievementDatas::Instance();
    UserDailyRewardDatas* daily = UserDailyRewardDatas::Instance();
    ASSERT_TRUE(achievements && daily);
    ClaimAllAchievements();
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_EQ(dot->activeSelf(), DailyRewardHandler::IsCanClaim());

    if (DailyRewardHandler::IsCanClaim()) ASSERT_TRUE(DailyRewardHandler::ClaimDay(daily->CurrentDayIndex()));
    ASSERT_FALSE(DailyRewardHandler::IsCanClaim());
    EXPECT_FALSE(dot->activeSelf()) << "nothing left to claim";

    achievements->DoAchievementByType(MissionType::WIN_GAME, 1000);
    ASSERT_TRUE(achievements->IsCanClaim());
    EXPECT_TRUE(dot->activeSelf()) << "an achievement became claimable";
    ClaimAllAchievements();
    EXPECT_FALSE(dot->activeSelf());

    // A disabled icon follows nothing.
    icon->gameObject()->SetActive(false);
    achievements->DoAchievementByType(MissionType::WIN_STREAK, 1000);
    ASSERT_TRUE(achievements->IsCanClaim());
    EXPECT_FALSE(dot->activeSelf());
}

}  // namespace
