// The bracket: the tournament tree on its own, then the lobby on the real player data on
// Wednesday 4 June 2025, when the shipped Wednesday bracket has started, with a seeded
// generator and a stepped clock.
#include <gtest/gtest.h>

#include <map>

#include "app/EventsStartup.h"
#include "data/ProfileConfigs.h"
#include "data/UserBoosters.h"
#include "data/UserEventDatas.h"
#include "data/UserInfoDatas.h"
#include "events/bracket/EventBracketConfigs.h"
#include "events/bracket/EventBracketDialogs.h"
#include "events/bracket/EventBracketHandler.h"
#include "events/bracket/EventTourEightBracket.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Template.h"
#include "platform/services/DeviceLocale.h"
#include "shell/GameManager.h"
#include "tests/data/SaveRun.h"
#include "widgets/WidgetsStartup.h"

namespace {

using Status = BracketMatchStatus;

// Checks the seven-match tournament tree by itself, then the lobby that fills and plays it, then
// the dialogs that show it. Joining starts a search, opponents take seats one by one, the eighth
// seat triggers the payment, and the bracket then runs on timers. The player's own match waits for
// OnWinMatch or OnLoseMatch, while the others settle by themselves, so the tests step frames
// between calls. Participants made here use one letter as both id and name, which lets a seating
// be compared as a short string.
std::vector<BracketParticipantPtr> Players(const std::string& names) {
    std::vector<BracketParticipantPtr> list;
    for (char name : names)
        list.push_back(std::make_shared<BracketParticipantModel>(std::string(1, name), std::string(1, name),
                                                                 "100", 300, 0));
    return list;
}

// Joins the ids in seat order, so the string also shows who was seated first.
std::string Seats(const BracketMatchModel& match) {
    std::string out;
    for (const auto& seat : match.Participants()) out += seat->ParticipantId();
    return out;
}

TEST(BracketModel, TheTreeHasSevenMatchesLinkedFromTheFinalAndIsWalkedDepthFirst) {
    BracketModel bracket(1, nullptr);
    ASSERT_EQ(bracket.Matches().size(), 7u);
    EXPECT_EQ(bracket.Final()->MatchId(), 0);
    struct Row {
        int id, round, next, feeder1, feeder2;
    };
    // Rounds count down to the final, which is round 0, and the first matches are in round 2.
    // Match 1 is fed by 3 and 4 and match 2 by 5 and 6; -1 stands for a missing link, as with the
    // final's next match.
    for (const Row& row : {Row{0, 0, -1, 1, 2}, Row{1, 1, 0, 3, 4}, Row{2, 1, 0, 5, 6}, Row{3, 2, 1, -1, -1},
                           Row{4, 2, 1, -1, -1}, Row{5, 2, 2, -1, -1}, Row{6, 2, 2, -1, -1}}) {
        const BracketMatchModel* match = bracket.GetMatch(row.id);
        ASSERT_NE(match, nullptr) << row.id;
        auto id = [](const BracketMatchModel* m) { return m ? m->MatchId() : -1; };
        EXPECT_EQ(match->CurrentRound(), row.round) << row.id;
        EXPECT_EQ(id(match->NextMatch()), row.next) << row.id;
        EXPECT_EQ(id(match->PrevMatch1()), row.feeder1) << row.id;
        EXPECT_EQ(id(match->PrevMatch2()), row.feeder2) << row.id;
    }
    std::vector<int> walk;
    BracketMatchModel* none = nullptr;
    bracket.TraverseBracketTree(none, [&walk](const BracketMatchModel& m) {
        walk.push_back(m.MatchId());
        return false;
    });
    // The visitor returns false each time and the walk covers the whole tree: a match, then
    // everything below its first feeder, then everything below its second.
    EXPECT_EQ(walk, (std::vector<int>{0, 1, 3, 4, 2, 5, 6}));
    EXPECT_EQ(bracket.GetMatch(7), nullptr);
    EXPECT_EQ(BracketModel::TotalRounds(), 3);
}

TEST(BracketModel, SeedingPairsTheListInOrderAndWinnersMoveUpInTheOrderTheyFinish) {
    std::vector<std::pair<int, Status>> changes;
    BracketModel bracket(1, [&changes](int id, Status status) { changes.emplace_back(id, status); });
    bracket.PropagateParticipants(Players("ABCDEFG"));  // seven: nobody is seated
    EXPECT_TRUE(changes.empty());
    bracket.PropagateParticipants(Players("ABCDEFGH"));
    EXPECT_EQ(Seats(*bracket.GetMatch(3)) + Seats(*bracket.GetMatch(4)) + Seats(*bracket.GetMatch(5)) +
                  Seats(*bracket.GetMatch(6)),
              "ABCDEFGH");
    // Each match reports twice while it is seated: the first participant makes it WAITING and the
    // second makes it READY.
    EXPECT_EQ(changes, (std::vector<std::pair<int, Status>>{{3, Status::WAITING},
                                                            {3, Status::READY},
                                                            {4, Status::WAITING},
                                                            {4, Status::READY},
                                                            {5, Status::WAITING},
                                                            {5, Status::READY},
                                                            {6, Status::WAITING},
                                                            {6, Status::READY}}));
    changes.clear();
    bracket.GetMatch(4)->OnMatchCompleted("D");  // match 4 finishes first: D leads match 1
    bracket.GetMatch(3)->OnMatchCompleted("A");
    EXPECT_EQ(Seats(*bracket.GetMatch(1)), "DA");
    // A finished match reports COMPLETED before its winner is seated above. D makes match 1
    // WAITING, and A, arriving second, makes it READY.
    EXPECT_EQ(changes,
              (std::vector<std::pair<int, Status>>{
                  {4, Status::COMPLETED}, {1, Status::WAITING}, {3, Status::COMPLETED}, {1, Status::READY}}));
    // Match 2 is seated by hand here, without playing matches 5 and 6.
    bracket.GetMatch(2)->AddParticipant(Players("E")[0]);
    bracket.GetMatch(2)->AddParticipant(Players("G")[0]);
    bracket.GetMatch(2)->AddParticipant(Players("H")[0]);  // a third is ignored
    EXPECT_EQ(Seats(*bracket.GetMatch(2)), "EG");
    // An unknown id still completes the match, so the status alone does not promise a winner and
    // Winner() has to be checked for null.
    bracket.GetMatch(6)->OnMatchCompleted("nobody");  // no such winner: nothing advances
    EXPECT_EQ(bracket.GetMatch(6)->Status(), Status::COMPLETED);
    EXPECT_EQ(bracket.GetMatch(6)->Winner(), nullptr);
    bracket.GetMatch(1)->OnMatchCompleted("A");
    bracket.GetMatch(2)->OnMatchCompleted("G");
    bracket.Final()->OnMatchCompleted("G");
    ASSERT_NE(bracket.Winner(), nullptr);
    EXPECT_EQ(bracket.Winner()->ParticipantId(), "G");
    // A won match 1 before G won match 2, so A holds the first seat of the final.
    EXPECT_EQ(Seats(*bracket.Final()), "AG");
}

// Puts the player in front of the started bracket event, with the lobby closed and the gems still
// to be set by each test that joins. The order in the constructor matters: locale, resources and
// event kind come before the run, and the clock is set before the event's record is looked up.
class BracketLobbyTest : public savetest::SaveFolderTest {
protected:
    BracketLobbyTest() {
        engine::DeviceLocale::SetOverride("en_US");
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        // Has to be installed before EventAction() is asked for below, since this factory is what
        // makes the EventTourEightBracket.
        EventTypeAction::InstallKind(GameEventType::BRACKET,
                                     [] { return std::make_unique<EventTourEightBracket>(); });
        run = std::make_unique<savetest::SaveRun>();
        engine::Clock::SetTimeZoneOffset(120);
        engine::Clock::SetFixed(engine::DateTime(2025, 6, 4, 8, 0, 0, engine::DateTimeKind::Utc));
        run->UntilFirstWrite();
        engine::GameObject::Create("JoinGameManager")->AddComponent<JoinGameManager>();
        UserEventData* record = UserEventDatas::Instance()->GetEventById(1);
        // Stays null when the event is not there or its action is of another class, so tests that
        // use bracket assert it first.
        bracket = record ? dynamic_cast<EventTourEightBracket*>(record->EventAction()) : nullptr;
        handler = EventBracketHandler::Instance();
        // Keeps the time of the latest change for each pair of match and status; a later change of
        // the same pair overwrites the earlier one.
        handler->AssignMatchStatusChangedCallback(this, [this](int id, Status status) {
            changedAt[{id, status}] = engine::Time::time();
        });
    }
    ~BracketLobbyTest() override {
        // Leaving and unregistering come while the run still exists. The callback holds this
        // fixture, so it must not outlive it.
        if (bracket) bracket->LeaveGameEvent();
        handler->UnAssignMatchStatusChangedCallback(this);
        run.reset();
        EventTypeAction::InstallKind(GameEventType::BRACKET, {});
    }
    double& Gems() { return UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Gem).value; }
    void SetGems(double value) {
        UserBoosters* wallet = UserBoosters::Instance();
        // Sets the amount by adding the difference, which is negative when the wallet holds more
        // than the wanted value. The cast drops any fraction of a gem.
        wallet->AddValueBooster(BoosterType::Gem, static_cast<int64_t>(value - Gems()));
    }
    std::string Me() { return UserInfoDatas::Instance()->GetUserId(); }
    // Steps until the player's match has gone on, so the level would be played now.
    BracketMatchModel* UntilMyMatchStarts() {
        // A wait that runs out is recorded as a failure but does not stop the test, so the
        // returned match can still be null or not yet started.
        EXPECT_TRUE(run->kit.FramesUntil([this] {
            BracketMatchModel* mine = bracket->CurrentMatch();
            return mine && mine->Status() == Status::ONGOING;
        }));
        return bracket->CurrentMatch();
    }

    // Held by pointer so that it can be made in the middle of the constructor, after the settings
    // it needs, and destroyed in the destructor before the event kind is removed.
    std::unique_ptr<savetest::SaveRun> run;
    EventTourEightBracket* bracket = nullptr;
    EventBracketHandler* handler = nullptr;
    std::map<std::pair<int, Status>, double> changedAt;
};

TEST_F(BracketLobbyTest, AnUnpayablePriceOpensNoLobbyAndTheGemsGoOnlyWhenTheEighthSeatIsTaken) {
    ASSERT_NE(bracket, nullptr);
    // One gem short of the price of 20.
    SetGems(19);
    EXPECT_FALSE(bracket->TryJoinGameEvent());
    EXPECT_TRUE(run->kit.log().Contains("Not enough resources!"));
    // Longer than the 4 s search, so a lobby that had opened after all would have participants by
    // now.
    run->kit.Seconds(6);
    EXPECT_TRUE(handler->participants.empty());
    SetGems(20);
    std::vector<int> joined;
    // The address of the list serves as the key, and the callback writes to that list, so it is
    // unregistered at the end of the test.
    handler->AssignParticipantsJoinedCallback(&joined, [&joined](int total) { joined.push_back(total); });
    ASSERT_TRUE(bracket->TryJoinGameEvent());
    run->kit.Seconds(3.9);
    EXPECT_TRUE(joined.empty());  // the 4 s search comes first
    // The totals start at 2 because the player already has a seat. Six calls therefore mean seven
    // seats taken, and the gems are still untouched.
    run->kit.FramesUntil([&joined] { return joined.size() == 6; });
    EXPECT_EQ(Gems(), 20);
    // The seventh call reports the total of 8, and with it the 20 gems are gone.
    run->kit.FramesUntil([&joined] { return joined.size() == 7; });
    EXPECT_EQ(joined, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(run->kit.log().Contains("Successfully paid bracket event cost!"));
    EXPECT_EQ(bracket->GetUserEventScore(), 100);
    handler->UnAssignParticipantsJoinedCallback(&joined);
}

TEST_F(BracketLobbyTest, WithoutAvatarsForOpponentsNoLobbyOpensAndNothingIsPaid) {
    ASSERT_NE(bracket, nullptr);
    auto avatars = AvatarFrameConfigs::GetInstance(AvatarConfigType::AVATARCONFIG);
    ASSERT_NE(avatars, nullptr);
    // A copy of the list, because the shared one is emptied next and has to be filled again for
    // whoever reads it later.
    const auto kept = avatars->avatarFrameConfigs;
    avatars->avatarFrameConfigs.clear();
    SetGems(20);
    EXPECT_FALSE(bracket->TryJoinGameEvent());
    // Well past the search time, so an opponent or a bracket that came late would show up in the
    // checks below.
    run->kit.Seconds(12);
    avatars->avatarFrameConfigs = kept;
    EXPECT_TRUE(handler->participants.empty());
    EXPECT_FALSE(handler->HasBracket());
    EXPECT_EQ(Gems(), 20);
}

TEST_F(BracketLobbyTest, OtherMatchesSettleFiveToFifteenSecondsAfterReadyAndWinsClaimTheirRoundsSteps) {
    ASSERT_NE(bracket, nullptr);
    SetGems(20);
    ASSERT_TRUE(bracket->TryJoinGameEvent());
    BracketMatchModel* first = UntilMyMatchStarts();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CurrentRound(), 2);
    EXPECT_NE(JoinGameManager::Instance()->GetJoinGameData<JoinGameDataBracketEvent>(), nullptr);
    // Just over the longest settling time of 15 s, so the three other first-round matches are
    // done.
    run->kit.Seconds(16);
    for (int id = 3; id <= 6; ++id) {
        // The player's own match does not settle on a timer; it ends with OnWinMatch further down.
        if (id == first->MatchId()) continue;
        ASSERT_TRUE(changedAt.count({id, Status::COMPLETED})) << id;
        const double after = changedAt[{id, Status::COMPLETED}] - changedAt[{id, Status::READY}];
        EXPECT_GE(after, 5.0) << id;
        // The extra thirtieth of a second is slack, as a timer is only seen to end on a frame.
        EXPECT_LE(after, 15.0 + 1.0 / 30) << id;
    }
    std::vector<std::pair<int, bool>> ends;
    bracket->AssignOnGameplayEndCallback(this, [&ends, this](BracketMatchModel* match, bool won) {
        ends.emplace_back(match->MatchId(), won);
        // Rounds count down while reward steps count up: winning in round 2 claims step 0, round 1
        // claims step 1 and the final, round 0, claims step 2.
        bracket->ClaimRewardsByRound(match->CurrentRound());
    });
    const int firstId = first->MatchId();
    bracket->OnWinMatch();
    run->kit.Frames(5);
    EXPECT_EQ(ends, (std::vector<std::pair<int, bool>>{{firstId, true}}));
    EXPECT_EQ(bracket->CurrentMatch()->CurrentRound(), 1);
    EXPECT_EQ(bracket->data->rewardDatas->GetRewardByStep(0)->status, RewardStepStatus::CLAIM);
    // The next win may only be reported once the new match is running, so the test waits before
    // each one.
    UntilMyMatchStarts();
    bracket->OnWinMatch();
    run->kit.Frames(5);
    EXPECT_EQ(bracket->data->rewardDatas->GetRewardByStep(1)->status, RewardStepStatus::CLAIM);
    BracketMatchModel* final = UntilMyMatchStarts();
    EXPECT_EQ(final->MatchId(), 0);
    bracket->OnWinMatch();
    run->kit.Frames(5);
    EXPECT_EQ(bracket->data->rewardDatas->GetRewardByStep(2)->status, RewardStepStatus::CLAIM);
    ASSERT_NE(handler->Bracket()->Winner(), nullptr);
    EXPECT_EQ(handler->Bracket()->Winner()->ParticipantId(), Me());
    // The callback refers to the local list of ends and must go before the test returns.
    bracket->UnAssignOnGameplayEndCallback(this);
}

TEST_F(BracketLobbyTest, AfterALossTheRestIsSimulatedToAWinnerAndLeavingStopsEveryTimer) {
    ASSERT_NE(bracket, nullptr);
    SetGems(20);
    ASSERT_TRUE(bracket->TryJoinGameEvent());
    UntilMyMatchStarts();
    bracket->OnLoseMatch();
    // Three rounds of at most 15 s each come to 45 s, so the tournament has a winner by now even
    // when the slowest times are drawn.
    run->kit.Seconds(50);
    ASSERT_NE(handler->Bracket()->Winner(), nullptr);
    EXPECT_NE(handler->Bracket()->Winner()->ParticipantId(), Me());
    bracket->LeaveGameEvent();
    // A new lobby, left while the first round counts down: nothing fires afterwards.
    SetGems(20);
    ASSERT_TRUE(bracket->TryJoinGameEvent());
    run->kit.FramesUntil([this] { return handler->HasBracket(); });
    // Stops inside the countdown, with the timers of the first round still pending.
    run->kit.Seconds(2);
    bracket->LeaveGameEvent();
    // Cleared after leaving, so changes made while the lobby was filling do not count; whatever
    // turns up in the next 30 s would come from a timer that was left running.
    changedAt.clear();
    run->kit.Seconds(30);
    EXPECT_TRUE(changedAt.empty());
    EXPECT_FALSE(handler->HasBracket());
}

TEST_F(BracketLobbyTest, AFixedSeedGivesTheSameTournament) {
    ASSERT_NE(bracket, nullptr);
    auto play = [this] {
        // Seeded before joining, because the opponents and the course of their matches are drawn
        // from the generator from that point on.
        engine::Random::InitState(42);
        SetGems(20);
        bracket->TryJoinGameEvent();
        UntilMyMatchStarts();
        bracket->OnLoseMatch();
        run->kit.Seconds(50);
        // The winners' names in match order, with a question mark for a match without one. The
        // string is built before LeaveGameEvent, which drops the bracket.
        std::string result;
        for (BracketMatchModel* match : handler->Bracket()->Matches())
            result += match->Winner() ? match->Winner()->Name() + "," : "?,";
        bracket->LeaveGameEvent();
        return result;
    };
    const std::string once = play();
    EXPECT_EQ(play(), once);
}

TEST_F(BracketLobbyTest, GeneratedOpponentsAreToldApartByTheirIds) {
    const auto a = BracketParticipantModel::CreateRandomBotUser();
    const auto b = BracketParticipantModel::CreateRandomBotUser();
    EXPECT_FALSE(a->ParticipantId().empty());
    EXPECT_NE(a->ParticipantId(), b->ParticipantId());
    // The score is drawn from 0 up to but not including 300.
    EXPECT_GE(a->score, 0);
    EXPECT_LT(a->score, 300);
}

}  // namespace

namespace {

// The bracket dialog on its template, driven by the real lobby.
class BracketScreensTest : public BracketLobbyTest {
protected:
    // The base constructor has already made the lobby and its action; this adds the widgets and
    // the remaining event kinds that the dialogs need.
    BracketScreensTest() {
        WidgetsStartup::Install();
        EventsStartup::Register();
    }
    ~BracketScreensTest() override {
        // BRACKET is left out because the base destructor, which runs after this one, removes it.
        for (GameEventType kind : {GameEventType::STAR, GameEventType::WIN_STREAK, GameEventType::RUSH_HOUR})
            EventTypeAction::InstallKind(kind, {});
    }
};

TEST_F(BracketScreensTest, ALossShowsTheLoseEndAtOnceAndPlayingAgainDropsTheTournamentForTheEntryPage) {
    ASSERT_NE(bracket, nullptr);
    SetGems(20);
    EventBracketDialogs* dialog = EventBracketDialogs::ShowDialog(bracket->data);
    ASSERT_NE(dialog, nullptr);
    run->kit.Seconds(0.5);
    dialog->OnUserJoinBracket();
    EXPECT_FALSE(dialog->btnBack->gameObject()->activeSelf());  // no way back from the lobby
    run->kit.Seconds(1);
    EXPECT_EQ(dialog->tabBase->TabCurrentIndex(), EventBracketDialogs::PENDING_PAGE_INDEX);
    BracketMatchModel* mine = UntilMyMatchStarts();
    ASSERT_NE(mine, nullptr);
    // Calls the dialog's end handler directly, so the loss page is tested without ending the match
    // in the bracket itself.
    dialog->OnGameplayEndCallback(mine, false);
    run->kit.Frames(2);
    EventBracketEndDialog* end = nullptr;
    // The type of the pointer selects which dialog is looked for.
    ASSERT_TRUE(GameManager::Instance()->TryGetActiveDialog(end));
    EXPECT_EQ(end->txtMessage->text(), "Better luck next time");
    EXPECT_NE(end->imgTrophy->sprite(), nullptr);
    EXPECT_EQ(end->txtNotifier->color(), engine::Color(1, 0, 0, 1));
    // Playing again gives up the whole tournament, not just the lost match, and brings the dialog
    // underneath back to its entry page.
    end->ClickPlayAgain();
    EXPECT_FALSE(handler->HasBracket());
    EXPECT_EQ(dialog->tabBase->TabCurrentIndex(), EventBracketDialogs::ENTRY_PAGE_INDEX);
}

TEST_F(BracketScreensTest, ACompletedMatchBoxNamesItsWinnerAboveTheWinTerm) {
    auto found = engine::Assets::Get<engine::Template>(EventBracketFullTreeDialog::kPath);
    engine::GameObject* copy = found ? found->Instantiate() : nullptr;
    ASSERT_NE(copy, nullptr);
    run->kit.Frames(1);
    BracketMatchUI& box = *copy->GetComponent<EventBracketFullTreeDialog>()->matchesUI[3];
    // A tournament apart from the lobby and without a callback, so nothing tells the box about
    // changes and the test calls OnStatusChanged itself.
    BracketModel tournament(1, nullptr);
    tournament.PropagateParticipants(Players("ABCDEFGH"));
    box.ParseData(tournament.GetMatch(3));
    EXPECT_EQ(box.txtNotice->text(), "Ready");
    tournament.GetMatch(3)->OnMatchCompleted("B");
    box.OnStatusChanged(BracketMatchStatus::COMPLETED);
    EXPECT_EQ(box.txtNotice->text(), "B\nwins");
    // B sits in the second seat of match 3, so index 1 gets the badge and index 0, which is A, the
    // loser panel.
    EXPECT_TRUE(box.participantsUI[1]->winnerBadge->activeSelf());
    EXPECT_TRUE(box.participantsUI[0]->loserPanel->activeSelf());
    // The box was given a match of the local tournament, so it is cleared while both still exist.
    box.Clear();
    engine::DestroyImmediate(copy);
}

}  // namespace
