// The win-streak dialog's parts on the real template: the chances bar fills the spent chances,
// the round details offer the challenge, continue-or-reset or the claimed mark, a bought chance
// brings the challenge back and a reset returns to the round list.
#include <gtest/gtest.h>

#include "data/UserBoosters.h"
#include "events/winstreak/EventWinStreakDialogs.h"
#include "tests/events/EventRunTest.h"

namespace {

// Opens the win-streak dialog on its template and checks which panels, buttons and bar segments
// are shown as the streak's state changes. The tests set the state through the action, fill the
// dialog from the event record, then press the round's buttons. Those presses go back through the
// action, and the open round follows it without being filled again by the test.
class WinStreakScreensTest : public eventtest::EventRunTest {
protected:
    WinStreakScreensTest()
        : EventRunTest(engine::DateTime(2025, 6, 6, 8, 0, 0, engine::DateTimeKind::Utc), 2),
          streak(ActionAs<EventWinStreakAction>()),
          dialog(Build<EventWinStreakDialogs>(EventWinStreakDialogs::kPath)) {}
    int Filled(EventWinStreakRemainGamesUI& bar) {
        int filled = 0;
        // Each comparison adds 0 or 1, so the result is the number of segments in the spent
        // colour.
        for (const auto& image : bar.imgGamesCount) filled += image->color() == bar.filledBar;
        return filled;
    }
    static bool Active(const engine::Ref<engine::GameObject>& object) {
        // A reference that isn't set counts as not active, so it is never followed.
        return object && object->activeSelf();
    }

    EventWinStreakAction* streak = nullptr;
    EventWinStreakDialogs* dialog = nullptr;
};

TEST_F(WinStreakScreensTest, TheRoundCardsShowTheCurrentRoundsChancesAndLockTheLaterOnes) {
    ASSERT_TRUE(streak && dialog);
    dialog->ParseData(record);
    EventWinStreakMainTab& main = *dialog->eventMainTab;
    ASSERT_EQ(main.eventRounds.size(), 3u);
    EXPECT_TRUE(main.eventRounds[0]->remainGamesUI->gameObject()->activeSelf());
    // The bar counts spent chances, not the ones left: with all three still there, no segment is
    // filled.
    EXPECT_EQ(Filled(*main.eventRounds[0]->remainGamesUI), 0);
    EXPECT_FALSE(Active(main.eventRounds[0]->pnlLock));
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(Active(main.eventRounds[i]->pnlLock)) << i;
        EXPECT_FALSE(main.eventRounds[i]->remainGamesUI->gameObject()->activeSelf()) << i;
    }
    // Rounds are numbered from 0 in the code and from 1 on screen, so index 1 reads "Round 2".
    EXPECT_EQ(main.eventRounds[1]->txtRoundStep->text(), "Round 2");
}

TEST_F(WinStreakScreensTest, NoChanceLeftOffersContinueOrResetAndABoughtChanceBringsTheChallengeBack) {
    ASSERT_TRUE(streak && dialog);
    dialog->ParseData(record);
    EventWinStreakMainTab& main = *dialog->eventMainTab;
    // The chances are set after the dialog was filled and before the round is opened, so the
    // details have to take them from the action when they open.
    streak->SetRemainGames(0);
    main.ClickViewEventRoundContent(0);
    EventWinStreakRoundContent& round = *main.roundContent;
    EXPECT_EQ(main.currentPage, EventWinStreakMainTab::ROUND_CONTENT_PAGE_INDEX);
    EXPECT_EQ(Filled(*round.remainGamesUI), 3);
    EXPECT_FALSE(round.btnChallenge->gameObject()->activeSelf());
    EXPECT_TRUE(Active(round.pnlContinueOrReset));
    UserBoosters::Instance()->AddValueBooster(BoosterType::Gem, 100);
    // The first continue costs 20 of the 100 gems added above and brings the chances from 0 to 1,
    // so the bar drops from three filled segments to two.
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
    // Claimed directly, without playing the round, and before the dialog is filled, so the card
    // already shows the claim when it first appears.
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
