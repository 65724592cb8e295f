// The star event on the real player data on Wednesday 4 June 2025, when the shipped star event has
// started: its ticket clock, its points and its prices, then its dialogs on their templates.
#include <gtest/gtest.h>

#include "app/EventLevelHook.h"
#include "data/UserBoosters.h"
#include "data/UserProfileDatas.h"
#include "events/star/EventStarDialogs.h"
#include "gameplay/GameplayLevelConfigs.h"
#include "gameplay/JoinGameManager.h"
#include "shell/GameUtils.h"
#include "tests/events/EventRunTest.h"

namespace {

// Drives the star event's action, model and dialogs against one running save and checks the
// numbers that come out. The fixture steers the ticket count in the wallet, the saved time of the
// last ticket and the ball counts in the action's model; the tests then call the action or press a
// dialog's buttons. Action and dialogs work on the same wallet and record, so a ticket added by
// the dialog's timer shows up in the wallet. Where a round is played, it is joined first, then
// given its points, then ended or quit.
constexpr int64_t kTicks = 10'000'000;

class StarEventTest : public eventtest::EventRunTest {
protected:
    // GoogleTest's ASSERT macros can't be used in a constructor, so the tests that use star check
    // it for null themselves before anything else.
    StarEventTest()
        : EventRunTest(engine::DateTime(2025, 6, 4, 8, 0, 0, engine::DateTimeKind::Utc), 0),
          star(ActionAs<EventStarAction>()) {}
    double Tickets() { return UserBoosters::Instance()->GetBoosterCommodity(BoosterType::STAR_TICKET).value; }
    // The wallet is changed by adding a difference, which is negative when the count drops: going
    // from 5 tickets to 0 adds -5.
    void SetTickets(double value) {
        UserBoosters::Instance()->AddValueBooster(BoosterType::STAR_TICKET,
                                                  static_cast<int64_t>(value - Tickets()));
    }
    void SetGems(double value) {
        const double now = UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Gem).value;
        UserBoosters::Instance()->AddValueBooster(BoosterType::Gem, static_cast<int64_t>(value - now));
    }
    int64_t Clock() { return record->GetValueByKey(EventStarAction::KET_TIME_ADD_TICKET)->GetLongValue(); }
    // Ten million ticks make a second, and a negative argument puts the clock in the future. The
    // subtraction runs in double, which can't hold every large tick count exactly, so readings of
    // this clock are compared with a tolerance.
    void SetClockSecondsAgo(double seconds) {
        record->UpdateOrAddValueData(
            EventStarAction::KET_TIME_ADD_TICKET,
            engine::AnyValue(static_cast<int64_t>(GameUtils::GetLocalLongTime() - seconds * kTicks)));
    }
    // The reset clears what an earlier call left, so the total rests on the first kind alone, at
    // one point a ball: Points(200, true, 1.5) makes 200 ball points and 300 with the multiplier.
    void Points(int64_t perKind1, bool win, double multiplier = 1) {
        star->model->ResetModel();
        star->model->ballMultipliers[0].value = perKind1;
        star->model->SetIsWin(win);
        star->model->SetBonusMultiplier(multiplier);
    }

    EventStarAction* star = nullptr;
};

TEST_F(StarEventTest, TheStartTopsTheWalletUpToFiveTicketsAndAGameCostsOne) {
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(record->state, EventState::STARTING);
    EXPECT_EQ(Tickets(), 5);
    EXPECT_TRUE(star->IsMaxTicket());
    star->JoinGameEvent();
    EXPECT_EQ(Tickets(), 4);
    EXPECT_NE(JoinGameManager::Instance()->GetJoinGameData<JoinGameDataStarEvent>(), nullptr);
    SetTickets(0);
    EXPECT_FALSE(star->IsCanJoinGame());
}

TEST_F(StarEventTest, OpeningTheDialogCatchesUpTheTicketsEarnedSinceTheClock) {
    ASSERT_NE(star, nullptr);
    struct Case {
        double tickets, secondsAgo, added, clockSecondsAgo, timer;
    };
    // A ticket takes 50 seconds. From 1 ticket and 120 seconds, two are added and 100 seconds used
    // up, so the clock ends 20 seconds back with 30 to wait. From 2 tickets and 175 seconds, the
    // third ticket fills the wallet, and the 25 seconds left over are dropped by setting the clock
    // to now. A clock 30 seconds ahead adds nothing and stays where it is.
    for (const Case& c :
         {Case{2, 175, 3, 0, 0}, Case{1, 120, 2, 20, 30}, Case{3, 49, 0, 49, 1}, Case{3, -30, 0, -30, 0}}) {
        SetTickets(c.tickets);
        SetClockSecondsAgo(c.secondsAgo);
        star->CatchUpTickets();
        EXPECT_EQ(Tickets(), c.tickets + c.added) << c.secondsAgo;
        EXPECT_NEAR((GameUtils::GetLocalLongTime() - Clock()) / static_cast<double>(kTicks),
                    c.clockSecondsAgo, 1e-3)
            << c.secondsAgo;
        EXPECT_NEAR(star->timerAddTicketRemain, c.timer, 1e-3) << c.secondsAgo;
    }
}

TEST_F(StarEventTest, AddingTicketsStopsAtFiveAndRestartsTheClock) {
    ASSERT_NE(star, nullptr);
    SetTickets(3);
    SetClockSecondsAgo(100);
    star->AddTicket(5);
    EXPECT_EQ(Tickets(), 5);
    EXPECT_EQ(Clock(), GameUtils::GetLocalLongTime());
    SetClockSecondsAgo(100);
    star->AddTicket(5);  // full: only the clock restarts
    EXPECT_EQ(Tickets(), 5);
    EXPECT_EQ(Clock(), GameUtils::GetLocalLongTime());
    SetTickets(2);
    SetClockSecondsAgo(100);
    star->AddTicket(0);  // nothing below five
    EXPECT_NE(Clock(), GameUtils::GetLocalLongTime());
}

TEST_F(StarEventTest, PointsWeighEachBallKindAndALossKeepsAQuarter) {
    EventStarModel model;
    model.ResetModel();
    ASSERT_EQ(model.ballMultipliers.size(), 10u);
    model.ballMultipliers[0].value = 4;  // kind 1: 4 points
    model.ballMultipliers[2].value = 2;  // kind 3: 6 points
    // A bonus counts as plain points and isn't weighed by its kind: 4 + 6 + 2 = 12, where a
    // weighed one would give 16.
    model.ballBonuses[2].value = 2;
    model.SetIsWin(true);
    EXPECT_EQ(model.TotalBallPoints(), 12);
    model.SetIsWin(false);
    EXPECT_EQ(model.TotalBallPoints(), 3);
    // Two decimals are kept and an exact half goes to the even digit, so 1.125 becomes 1.12, not
    // 1.13, while 1.375 becomes 1.38.
    for (auto [given, kept] : {std::pair{1.125, 1.12}, {1.375, 1.38}, {1.5, 1.5}}) {
        model.SetBonusMultiplier(given);
        EXPECT_DOUBLE_EQ(model.BonusMultiplier(), kept) << given;
    }
    EXPECT_EQ(EventStarAction::GetCostContinue(2).value, 60);
}

TEST_F(StarEventTest, AWinGrantsItsPointsAndTheBestRoundAndGivingUpALostGameKeepsAQuarterAgain) {
    ASSERT_NE(star, nullptr);
    star->JoinGameEvent();
    Points(200, true, 1.5);
    star->EndGameStarWin();
    EXPECT_EQ(star->GetTotalPoint(), 300);
    EXPECT_EQ(star->GetPointBestRound(), 300);
    UserStatsDatas* stats = UserProfileDatas::Instance()->statsDatas.get();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->GetStatsModeData(StatsMode::USER_PROFILE_STAR_CHALLENGE)
                  ->GetStatsFieldAction(StatsFieldActionType::USER_PROFILE_TOTAL_POINTS)
                  ->value,
              300);
    EXPECT_GE(record->rewardDatas->currentStep, 1);  // the ladder moved on
    star->JoinGameEvent();
    // The loss cuts 12 to 3 before quitting cuts once more, so giving up is worth about a
    // sixteenth of the ball points.
    Points(12, false);
    EXPECT_EQ(star->model->TotalBallPointsWithBonusMulti(), 3);
    star->OnStarEventQuit();
    EXPECT_EQ(star->GetTotalPoint(), 300);  // 3 / 4 rounds to nothing
}

TEST_F(StarEventTest, TheLevelsBoardedPassengersAreTheBalls) {
    GameplayLevelConfigs level;
    // Kind 12 lies outside the model's ten kinds and has to be skipped, not written past the end
    // of the list. The others give 2 * 1 + 1 * 2 + 3 * 3 = 13.
    level.PassengerTypes = {1, 1, 2, 3, 3, 3, 12};
    EventStarModel model;
    EventLevelHook::FillStarModel(model, &level, true, "");
    EXPECT_EQ(model.ballMultipliers[0].value, 2);
    EXPECT_EQ(model.ballMultipliers[2].value, 3);
    EXPECT_EQ(model.TotalBallPoints(), 2 + 2 + 9);
    // Text that can't be read as a snapshot leaves no balls at all. The model is filled afresh, or
    // the 13 points from the call before would still leave a quarter.
    EventLevelHook::FillStarModel(model, &level, false, "not a snapshot");
    EXPECT_EQ(model.TotalBallPoints(), 0);
}

TEST_F(StarEventTest, TheTicketTimerCountsDownAddsATicketAndFollowsTheWallet) {
    ASSERT_NE(star, nullptr);
    auto* dialog = Build<EventStarDialogs>(EventStarDialogs::kPath);
    ASSERT_TRUE(dialog && dialog->ticketTimerUI);
    BoosterTimerUI& timer = *dialog->ticketTimerUI;
    SetTickets(3);
    SetClockSecondsAgo(30);
    star->CatchUpTickets();
    dialog->ParseData(record);
    EXPECT_TRUE(timer.txtTimer->gameObject()->activeSelf());
    run->kit.Frames(1);
    // 20 s left read with the second under way: the whole seconds shown are 20 (20.98 s).
    EXPECT_EQ(timer.txtTimer->text(), " 0m 20s");
    // The remaining 20 seconds run out and the ticket starts a new wait of 50; the half second
    // over is covered by the tolerance of 1 below.
    run->kit.Seconds(20.5);
    EXPECT_EQ(Tickets(), 4);
    EXPECT_NEAR(timer.timer, 50, 1);  // restarted by the wallet's change
    SetTickets(4);
    run->kit.Seconds(51);
    EXPECT_EQ(Tickets(), 5);
    EXPECT_FALSE(timer.txtTimer->gameObject()->activeSelf());
}

TEST_F(StarEventTest, TheLoseDialogOffersAnAdFirstThenGivingUpTakesTwoPresses) {
    ASSERT_NE(star, nullptr);
    auto* dialog = Build<EventEndLoseDialog>(EventEndLoseDialog::kPath);
    ASSERT_NE(dialog, nullptr);
    star->JoinGameEvent();
    auto* join = JoinGameManager::Instance()->GetJoinGameData<JoinGameDataStarEvent>();
    Points(48, false);  // 48 ball points lost: 12 shown, 3 kept on quitting
    int continued = 0, quit = 0;
    dialog->ParseData(
        join, star, [&continued](bool) { ++continued; }, [&quit] { ++quit; });
    EXPECT_TRUE(dialog->btnWatchAds->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->btnGiveUp->gameObject()->activeSelf());
    EXPECT_EQ(dialog->txtCurrentPoints->text(), "<size=36><sprite name=exp></size> 12");
    EXPECT_EQ(dialog->txtQuittingPoints->text(), "<size=36><sprite name=exp></size> 3");
    SetGems(100);
    dialog->Button_CostContinue();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(join->continueTimes, 1);
    EXPECT_EQ(UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Gem).value, 80);
    // Opened again, the dialog goes by continueTimes, now 1: the price rises from 20 to 40, the ad
    // is gone and giving up takes its place.
    dialog->ParseData(
        join, star, [&continued](bool) { ++continued; }, [&quit] { ++quit; });
    EXPECT_EQ(dialog->costConfig.value, 40);
    EXPECT_FALSE(dialog->btnWatchAds->gameObject()->activeSelf());
    EXPECT_TRUE(dialog->btnGiveUp->gameObject()->activeSelf());
    dialog->Button_GiveUp();
    EXPECT_EQ(quit, 0);
    EXPECT_TRUE(dialog->confirmContent->activeSelf());
    dialog->Button_GiveUp();
    EXPECT_EQ(quit, 1);
}

TEST_F(StarEventTest, TheLoseDialogGivesUpByItselfAfterFiveMinutes) {
    ASSERT_NE(star, nullptr);
    auto* dialog = Build<EventEndLoseDialog>(EventEndLoseDialog::kPath);
    ASSERT_NE(dialog, nullptr);
    star->JoinGameEvent();
    int quit = 0;
    dialog->ParseData(
        JoinGameManager::Instance()->GetJoinGameData<JoinGameDataStarEvent>(), star, [](bool) {},
        [&quit] { ++quit; });
    // 299 and 301 seconds bracket the limit, and a count of exactly 1 shows that the dialog
    // doesn't quit again on the frames after it.
    run->kit.Seconds(299);
    EXPECT_EQ(quit, 0);
    run->kit.Seconds(2);
    EXPECT_EQ(quit, 1);
}

TEST_F(StarEventTest, TheWinCounterCountsToTheTotalThenToTheMultipliedTotal) {
    auto* dialog = Build<EventStarEndWinDialog>(EventStarEndWinDialog::kPath);
    ASSERT_TRUE(dialog && dialog->pointAnim);
    EventStarTotalPointsAnim& counter = *dialog->pointAnim;
    counter.ParseData(200, 1.5);
    EXPECT_EQ(counter.txtMultiplier->text(), "1.50");
    counter.DoAnim();
    // At 1.35 seconds the first count has reached 200; at 2.4 seconds the second has gone on to
    // 200 * 1.5 = 300.
    run->kit.Seconds(0.3 + 1.0 + 0.05);
    EXPECT_EQ(counter.txtTotal->text(), "200");
    run->kit.Seconds(0.55 + 0.5);
    EXPECT_EQ(counter.txtTotal->text(), "300");
}

}  // namespace
