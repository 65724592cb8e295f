// Rush hour on the real player data (a fresh profile, the shipped catalogue) with the race
// settings of the event's own examples: periods and sessions opened by the stepped clock, the
// join's drawn field, the wins that thin it, the divided prize, a revived and an unrevived loss,
// and levels of other kinds that change nothing.
#include <gtest/gtest.h>

#include <tuple>

#include "data/RewardConfig.h"
#include "data/UserBoosters.h"
#include "data/UserEventDatas.h"
#include "data/UserLevelDatas.h"
#include "events/rushhour/EventRushHourHandler.h"
#include "gameplay/CoreGameManager.h"
#include "gameplay/JoinGameManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/services/DeviceLocale.h"
#include "tests/data/SaveRun.h"

namespace {

class RushHourEventTest : public savetest::SaveFolderTest {
protected:
    RushHourEventTest() {
        engine::DeviceLocale::SetOverride("en_US");
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
        EventTypeAction::InstallKind(GameEventType::RUSH_HOUR,
                                     [] { return std::make_unique<EventRushHourAction>(); });
        run = std::make_unique<savetest::SaveRun>();
        run->UntilFirstWrite();
        // The run's loader keeps the asset; the example's settings replace the shipped ones in it.
        configs = EventRushHourConfigs::Instance();
        saved = *configs;
        *configs = EventRushHourConfigs{3600, 2, 60, 50, 10, 11, 3};
        launcher = engine::GameObject::Create("JoinGameManager")->AddComponent<JoinGameManager>();
        handler = engine::GameObject::Create("EventRushHourHandler")->AddComponent<EventRushHourHandler>();
        RewardConfig::_onRewardsIncomeCallback.Add(
            engine::EventKey::Tag(this),
            [this](std::string where, std::string, std::string id, double value) {
                incomes.push_back({where, id, value});
            });
    }
    ~RushHourEventTest() override {
        RewardConfig::_onRewardsIncomeCallback.Remove(engine::EventKey::Tag(this));
        *configs = saved;
        run.reset();
        EventTypeAction::InstallKind(GameEventType::RUSH_HOUR, {});
    }

    EventRushHourAction* Action() { return handler->Action(); }
    EventRushHourState State() { return Action()->SessionState(); }
    void Frame() { run->kit.Frames(1); }
    void Away(double seconds) {
        engine::Clock::Advance(seconds);
        Frame();
    }
    void PlayNormal() { launcher->gameData = JoinPuzzleGame::Create(1, LevelType::NORMAL); }
    // What the end of a normal level raises, in the game's order: the level track counts the win
    // on the end notice before the events hear it, and the final end follows once the dialog is up.
    void WinLevel() {
        JoinGameManager::onStartGame.Invoke(1, LevelType::NORMAL, 0);
        UserLevelDatas::Instance()->AddExp(1);
        CoreGameManager::OnEndGame.Invoke(EndGameStatus::WIN);
        JoinGameManager::onEndGame.Invoke();
    }
    void LoseLevel() {
        JoinGameManager::onStartGame.Invoke(1, LevelType::NORMAL, 0);
        CoreGameManager::OnEndGame.Invoke(EndGameStatus::FULL_PARKINGLOT);
    }
    static void Revive() {
        CoreGameManager::OnBoostingUsed.Invoke(1, LevelType::NORMAL, "Revive", 0, "Revive", "Own");
    }
    static void DeclineRevive() { JoinGameManager::onEndGame.Invoke(); }
    double Wallet(BoosterType kind) { return UserBoosters::Instance()->GetBoosterCommodity(kind).value; }

    std::shared_ptr<EventRushHourConfigs> configs;
    EventRushHourConfigs saved;
    std::unique_ptr<savetest::SaveRun> run;
    JoinGameManager* launcher = nullptr;
    EventRushHourHandler* handler = nullptr;
    std::vector<std::tuple<std::string, std::string, double>> incomes;
};

TEST_F(RushHourEventTest, ThePeriodOpensASessionAndAJoinDrawsTheField) {
    ASSERT_NE(Action(), nullptr);
    // The record is created at the opening; the first frame opens the period.
    EXPECT_EQ(State(), EventRushHourState::SESSION_NEW);
    EXPECT_TRUE(handler->isNotify);
    EXPECT_DOUBLE_EQ(handler->LoadEventTimer(), 3600);
    Action()->JoinGameEvent();
    EXPECT_EQ(State(), EventRushHourState::SESSION_ONGOING);
    EXPECT_EQ(Action()->FinalRemainCompetitors(), 10);
    EXPECT_EQ(Action()->RemainCompetitors(), 50);
    EXPECT_TRUE(run->kit.log().Contains("final remain competitors: 10"));
    // Widths as the store keeps them.
    EXPECT_EQ(Action()->data->GetValueByKey(EventRushHourAction::KEY_RUSH_HOUR_SESSION_RETAKE)->GetIntValue(),
              1);
    EXPECT_NE(
        Action()->data->GetValueByKey(EventRushHourAction::KEY_RUSH_HOUR_EVENT_BEGIN_TIME)->GetLongValue(),
        0);
    Away(1800);
    EXPECT_NEAR(handler->LoadEventTimer(), 1800, 0.1);
}

TEST_F(RushHourEventTest, ThreeWinsThinTheFieldToTheDrawnNumberAndGrantTheDividedPrize) {
    const double coins = Wallet(BoosterType::Coin), gems = Wallet(BoosterType::Gem);
    Action()->JoinGameEvent();
    PlayNormal();
    WinLevel();
    EXPECT_GE(Action()->RemainCompetitors(), 37);
    EXPECT_LE(Action()->RemainCompetitors(), 50);
    EXPECT_EQ(State(), EventRushHourState::SESSION_ONGOING);
    EXPECT_TRUE(handler->isCompletedLevel);
    WinLevel();
    WinLevel();
    EXPECT_EQ(Action()->RemainCompetitors(), 10);
    EXPECT_EQ(State(), EventRushHourState::SESSION_END);
    // 1000 coins and 10 gems among 10.
    EXPECT_EQ(Wallet(BoosterType::Coin), coins + 100);
    EXPECT_EQ(Wallet(BoosterType::Gem), gems + 1);
    ASSERT_EQ(handler->FinalRewards().size(), 2u);
    EXPECT_EQ(std::get<0>(incomes.front()), "RewardsStepRoot");
    // The listeners have gone with the session.
    WinLevel();
    EXPECT_EQ(Action()->RemainCompetitors(), 10);

    // The interval opens the second session of the period; after it none until the period ends.
    Away(59);
    EXPECT_EQ(State(), EventRushHourState::SESSION_END);
    Away(2);
    EXPECT_EQ(State(), EventRushHourState::SESSION_NEW);
    Action()->JoinGameEvent();
    LoseLevel();
    DeclineRevive();
    EXPECT_EQ(State(), EventRushHourState::SESSION_END);
    Away(600);
    EXPECT_EQ(State(), EventRushHourState::SESSION_END);
    Away(3000);
    EXPECT_EQ(State(), EventRushHourState::SESSION_NEW);
    EXPECT_EQ(Action()->data->GetValueByKey(EventRushHourAction::KEY_RUSH_HOUR_SESSION_RETAKE)->GetIntValue(),
              0);
}

TEST_F(RushHourEventTest, ARevivedLossKeepsTheSessionAndADeclinedOneEndsItWithoutReward) {
    Action()->JoinGameEvent();
    PlayNormal();
    WinLevel();
    LoseLevel();
    EXPECT_TRUE(Action()->isLosingGame);
    Revive();
    EXPECT_FALSE(Action()->isLosingGame);
    EXPECT_EQ(State(), EventRushHourState::SESSION_ONGOING);
    const double coins = Wallet(BoosterType::Coin);
    LoseLevel();
    DeclineRevive();
    EXPECT_EQ(State(), EventRushHourState::SESSION_END);
    EXPECT_EQ(Wallet(BoosterType::Coin), coins);
    EXPECT_TRUE(handler->FinalRewards().empty());
    EXPECT_TRUE(run->kit.log().ContainsSubstring("true remain competitors: "));
}

TEST_F(RushHourEventTest, LevelsOfOtherKindsChangeNothing) {
    Action()->JoinGameEvent();
    const engine::DateTime today = engine::Clock::Today();
    for (int kind = 0; kind < 2; ++kind) {
        if (kind == 0)
            launcher->gameData =
                JoinPuzzleMonthlyChallengeGame::Create(today, today.Day(), 0, LevelType::DAILY);
        else
            launcher->gameData = JoinPuzzleDailyRankingGame::Create(today, today.Day(), LevelType::RANKING);
        LoseLevel();
        DeclineRevive();
    }
    EXPECT_EQ(State(), EventRushHourState::SESSION_ONGOING);
    EXPECT_FALSE(Action()->isLosingGame);
    EXPECT_EQ(Action()->RemainCompetitors(), 50);
}

// The race counts the shown level's steps, and the shipped track takes one win a level: past
// the first levels too, every win is one level of the race.
TEST_F(RushHourEventTest, EveryWinOnTheShippedTrackCountsOneLevelOfTheRace) {
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);
    Action()->JoinGameEvent();
    for (int wins = 1; wins <= 2; ++wins) {
        PlayNormal();
        WinLevel();
        EXPECT_EQ(Action()->LevelWinStreak(), wins);
        EXPECT_EQ(UserLevelDatas::Instance()->CurrentLevelUI(), 12 + wins);
    }
}

TEST_F(RushHourEventTest, ASessionLeftOpenAtAStartListensAgainAndAnExpiredOneStartsANewPeriod) {
    Action()->JoinGameEvent();
    PlayNormal();
    LoseLevel();  // the app closes here, the lose dialog still up
    Action()->isLosingGame = false;
    Action()->UnregisterCallbacks();
    Action()->OpenGame();
    EXPECT_EQ(State(), EventRushHourState::SESSION_ONGOING);
    WinLevel();
    EXPECT_LT(Action()->RemainCompetitors(), 51);
    EXPECT_EQ(Action()->LevelWinStreak(), 1);
    engine::Clock::Advance(3600);
    Action()->OpenGame();
    EXPECT_EQ(State(), EventRushHourState::SESSION_NEW);
}

struct Division {
    int remain;
    RewardType type;
    int id;
    int64_t value, expected;
};

class RushHourDivision : public RushHourEventTest, public ::testing::WithParamInterface<Division> {};

TEST_P(RushHourDivision, CoinsRoundToHundredsHalvesToEvenAndTheRestRoundsUp) {
    const Division& d = GetParam();
    RewardStepDatas& ladder = *Action()->data->rewardDatas;
    RewardStepConfig prize;
    prize.rewards = {RewardConfig(d.type, d.id, d.value, 0)};
    ladder.SetConfig(std::vector<RewardStepConfig>{prize}, RewardStepStatus::UNLOCK);
    Action()->data->UpdateOrAddValueData(EventRushHourAction::KEY_RUSH_HOUR_SESSION_REMAIN_COMPETITORS,
                                         engine::AnyValue(int32_t{d.remain}));
    RewardList granted;
    handler->CalculateAndClaimRewards(granted);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted[0].value, d.expected);
}

INSTANTIATE_TEST_SUITE_P(Prizes, RushHourDivision,
                         ::testing::Values(Division{4, RewardType::Booster, 0, 1000, 200},
                                           Division{3, RewardType::Booster, 0, 1000, 300},
                                           Division{3, RewardType::Booster, 1, 10, 4},
                                           Division{10, RewardType::Booster, 1, 10, 1},
                                           // No one left would divide by zero: the player alone.
                                           Division{0, RewardType::Booster, 1, 10, 10}));

}  // namespace
