// The win-streak dialog's parts on the real template: the chances bar fills the spent chances,
// the round details offer the challenge, continue-or-reset or the claimed mark, a bought chance
// brings the challenge back and a reset returns to the round list.
#include <gtest/gtest.h>

#include "app/EventsStartup.h"
#include "data/UserBoosters.h"
#include "data/UserEventDatas.h"
#include "events/winstreak/EventWinStreakDialogs.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Template.h"
#include "platform/services/DeviceLocale.h"
#include "tests/data/SaveRun.h"
#include "widgets/WidgetsStartup.h"

namespace {

class WinStreakScreensTest : public savetest::SaveFolderTest {
protected:
    WinStreakScreensTest() : savedRoot_(engine::Assets::Root()) {
        engine::DeviceLocale::SetOverride("en_US");
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        WidgetsStartup::Install();
        EventsStartup::Register();
        run = std::make_unique<savetest::SaveRun>();
        engine::Clock::SetTimeZoneOffset(120);
        engine::Clock::SetFixed(engine::DateTime(2025, 6, 6, 8, 0, 0, engine::DateTimeKind::Utc));
        run->UntilFirstWrite();
        engine::GameObject::Create("JoinGameManager")->AddComponent<JoinGameManager>();
        record = UserEventDatas::Instance()->GetEventById(2);
        streak = record ? dynamic_cast<EventWinStreakAction*>(record->EventAction()) : nullptr;
        auto found = engine::Assets::Get<engine::Template>(EventWinStreakDialogs::kPath);
        engine::GameObject* copy = found ? found->Instantiate() : nullptr;
        dialog = copy ? copy->GetComponent<EventWinStreakDialogs>() : nullptr;
        run->kit.Frames(1);
    }
    ~WinStreakScreensTest() override {
        if (dialog) engine::DestroyImmediate(dialog->gameObject());
        run.reset();
        EventTypeAction::InstallKind(GameEventType::WIN_STREAK, {});
        EventTypeAction::InstallKind(GameEventType::RUSH_HOUR, {});
        engine::Assets::SetRoot(savedRoot_);
        engine::DeviceLocale::SetOverride(std::nullopt);
    }
    int Filled(EventWinStreakRemainGamesUI& bar) {
        int filled = 0;
        for (const auto& image : bar.imgGamesCount) filled += image->color() == bar.filledBar;
        return filled;
    }
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    std::unique_ptr<savetest::SaveRun> run;
    UserEventData* record = nullptr;
    EventWinStreakAction* streak = nullptr;
    EventWinStreakDialogs* dialog = nullptr;

private:
    std::filesystem::path savedRoot_;
};

TEST_F(WinStreakScreensTest, TheRoundCardsShowTheCurrentRoundsChancesAndLockTheLaterOnes) {
    ASSERT_TRUE(streak && dialog);
    dialog->ParseData(record);
    EventWinStreakMainTab& main = *dialog->eventMainTab;
    ASSERT_EQ(main.eventRounds.size(), 3u);
    EXPECT_TRUE(main.eventRounds[0]->remainGamesUI->gameObject()->activeSelf());
    EXPECT_EQ(Filled(*main.eventRounds[0]->remainGamesUI), 0);
    EXPECT_FALSE(Active(main.eventRounds[0]->pnlLock));
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(Active(main.eventRounds[i]->pnlLock)) << i;
        EXPECT_FALSE(main.eventRounds[i]->remainGamesUI->gameObject()->activeSelf()) << i;
    }
    EXPECT_EQ(main.eventRounds[1]->txtRoundStep->text(), "Round 2");
}

TEST_F(WinStreakScreensTest, NoChanceLeftOffersContinueOrResetAndABoughtChanceBringsTheChallengeBack) {
    ASSERT_TRUE(streak && dialog);
    dialog->ParseData(record);
    EventWinStreakMainTab& main = *dialog->eventMainTab;
    streak->SetRemainGames(0);
    main.ClickViewEventRoundContent(0);
    EventWinStreakRoundContent& round = *main.roundContent;
    EXPECT_EQ(main.currentPage, EventWinStreakMainTab::ROUND_CONTENT_PAGE_INDEX);
    EXPECT_EQ(Filled(*round.remainGamesUI), 3);
    EXPECT_FALSE(round.btnChallenge->gameObject()->activeSelf());
    EXPECT_TRUE(Active(round.pnlContinueOrReset));
    UserBoosters::Instance()->AddValueBooster(BoosterType::Gem, 100);
    round.ClickContinue();
    EXPECT_TRUE(round.btnChallenge->gameObject()->activeSelf());
    EXPECT_FALSE(Active(round.pnlContinueOrReset));
    EXPECT_EQ(Filled(*round.remainGamesUI), 2);  // the chances bar follows the action
    // A reset fills the tab again and returns to the round list.
    round.ClickResetStreak();
    EXPECT_EQ(main.currentPage, EventWinStreakMainTab::ALL_ROUNDS_PAGE_INDEX);
    EXPECT_EQ(streak->GetRemainGames(), 3);
}

TEST_F(WinStreakScreensTest, AClaimedRoundShowsOnlyItsClaimedPanel) {
    ASSERT_TRUE(streak && dialog);
    streak->ClaimRewardsByStep(0);
    dialog->ParseData(record);
    EventWinStreakMainTab& main = *dialog->eventMainTab;
    EXPECT_TRUE(Active(main.eventRounds[0]->rewardsClaimedUI));
    main.ClickViewEventRoundContent(0);
    EventWinStreakRoundContent& round = *main.roundContent;
    EXPECT_TRUE(Active(round.pnlRewardsClaimed));
    EXPECT_FALSE(round.btnChallenge->gameObject()->activeSelf());
    EXPECT_FALSE(Active(round.pnlContinueOrReset));
    EXPECT_EQ(round.rewards.size(), 1u);
}

}  // namespace
