// The launcher, its records and the end-of-level dispatch without a dialog on screen: what each
// join announces, the level a daily record plays, a level without text, the closing routine's
// frames and the interstitial rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayTestKit.h"
#include "gameplay/EndGameHandler.h"
#include "gameplay/JoinGameManager.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AdsService.h"

namespace {

// Equality is memberwise, so a whole recorded vector can be compared with an expected one: a
// missing, extra or reordered announcement fails just as a wrong value does.
struct Announce {
    int level;
    LevelType type;
    int extra;
    bool operator==(const Announce&) const = default;
};

// The launcher reports through static events, which the fixture turns into two lists: what each
// start announced and the frame of each end. The tests drive the launcher or the end handler
// directly and then compare those lists, so no dialog or scene is needed.
class LevelRoad : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // The flag is static and changes which record a normal join creates, so it is cleared
        // before the launcher exists instead of relying on what an earlier test left.
        CRemoteConfigManager::SetJoinGameDailyForNormalMode(false);
        launcher = engine::GameObject::Create("Launcher")->AddComponent<JoinGameManager>();
        // The fixture's own address is the key, and TearDown has to use the same key to find this
        // handler again.
        JoinGameManager::onStartGame.Add(engine::EventKey::Tag(this),
                                         [this](int level, LevelType type, int extra) {
                                             announced.push_back({level, type, extra});
                                         });
        JoinGameManager::onEndGame.Add(engine::EventKey::Tag(this), [this] { endFrames.push_back(Time()); });
    }
    // The handlers capture this and sit in static events that outlive the fixture. Left in place,
    // they would write into destroyed vectors when a later test raises the event. The two config
    // values are static as well and go back to known values here.
    void TearDown() override {
        JoinGameManager::onStartGame.Remove(engine::EventKey::Tag(this));
        JoinGameManager::onEndGame.Remove(engine::EventKey::Tag(this));
        CRemoteConfigManager::SetJoinGameDailyForNormalMode(false);
        CRemoteConfigManager::SetInterAdShowAtLevel(CRemoteConfigManager::inter_ad_show_at_levelDefault);
        GameplayTest::TearDown();
    }
    // Time is counted in frames, not seconds, so the closing routine can be checked for an exact
    // frame.
    static int64_t Time() { return engine::Time::frameCount(); }

    engine::Application app;
    engine::LogCapture log;
    JoinGameManager* launcher = nullptr;
    std::vector<Announce> announced;
    std::vector<int64_t> endFrames;
};

TEST_F(LevelRoad, ANormalJoinHoldsTheLevelTextAndAnnouncesItAndAReplayAnnouncesItAgain) {
    launcher->JoinGameNormal(12);
    // The lookup is by record type: it gives null when the record held is of another type, as the
    // ranking lookup at the end of this test shows.
    const auto* record = launcher->GetJoinGameData<JoinPuzzleGame>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level, 12);
    EXPECT_EQ(record->levelType, LevelType::NORMAL);
    EXPECT_EQ(record->TrueLevelType(), LevelType::NORMAL);
    EXPECT_FALSE(record->jsonLevel.empty());
    EXPECT_TRUE(record->LevelConfig.has_value());
    launcher->ReplayGame();
    // One entry comes from the join and one from the replay. The replay reuses the stored record,
    // so both carry level 12, the same type and an extra of 0.
    EXPECT_EQ(announced, (std::vector<Announce>{{12, LevelType::NORMAL, 0}, {12, LevelType::NORMAL, 0}}));
    EXPECT_FALSE(launcher->GetJoinGameData<JoinPuzzleDailyRankingGame>());
}

TEST_F(LevelRoad, WithTheRemoteFlagButNoMultiQueueSetANormalJoinStaysOnItsOwnBoard) {
    // This record is made directly, without the launcher, to show its two types: it presents
    // itself as RANKING, while TrueLevelType still tells that the player is on a normal level.
    const auto record = JoinPuzzleGame_NormalButDailyType::Create(3);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->levelType, LevelType::RANKING);
    EXPECT_EQ(record->TrueLevelType(), LevelType::NORMAL);
    // The game ships no multi-queue set, so the flagged join plays the level's normal board
    // rather than a level without text.
    CRemoteConfigManager::SetJoinGameDailyForNormalMode(true);
    launcher->JoinGameNormal(3);
    // The log line shows that the flagged path was tried and then fell back. Without it, the test
    // would also pass if the flag were ignored.
    EXPECT_TRUE(log.ContainsSubstring("Games/GameNormalBLevelConfigs is not shipped"));
    EXPECT_FALSE(launcher->GetJoinGameData<JoinPuzzleGame_NormalButDailyType>());
    EXPECT_EQ(announced, (std::vector<Announce>{{3, LevelType::NORMAL, 0}}));
}

TEST_F(LevelRoad, TheDailyRankingPlaysTheLevelOfTheDayOfTheMonth) {
    // The day alone picks the level: 17 March 2026 gives level 17, and the month and year play no
    // part in the number. The record keeps the date, so the day can be read back from it.
    launcher->JoinDailyRankingGame(engine::DateTime(2026, 3, 17));
    const auto* record = launcher->GetJoinGameData<JoinPuzzleDailyRankingGame>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->level, 17);
    EXPECT_EQ(record->TrueLevelType(), LevelType::RANKING);
    EXPECT_EQ(record->DateJoinGame().Day(), 17);
    EXPECT_EQ(announced, (std::vector<Announce>{{17, LevelType::RANKING, 0}}));
}

TEST_F(LevelRoad, ALevelWithoutTextAnnouncesNothingAndGoesHome) {
    bool home = false;
    // The key is the address of the local flag, which keeps this handler apart from the fixture's
    // own. It refers to that local, so it has to be removed before the test body ends.
    JoinGameManager::onDoneLoadHome.Add(engine::EventKey::Tag(&home), [&home] { home = true; });
    launcher->JoinGameNormal(5000);
    // The way home takes some frames after the failed join, so the flag is read only after
    // stepping.
    app.StepFrames(4);
    JoinGameManager::onDoneLoadHome.Remove(engine::EventKey::Tag(&home));
    EXPECT_TRUE(log.ContainsSubstring("CAN NOT FIND JSON LEVEL: 5000"));
    EXPECT_TRUE(announced.empty());
    // A failed join leaves no record behind, so a later replay has no level 5000 to start.
    EXPECT_FALSE(launcher->GetJoinGameData<JoinPuzzleGame>());
    EXPECT_TRUE(home);
}

TEST_F(LevelRoad, EventAndRoomRecordsAreNeverReplayed) {
    launcher->JoinStarEvent(nullptr);
    launcher->ReplayGame();
    // This overload takes an opponent and stores a JoinGameDataNormal, not the JoinPuzzleGame that
    // the overload taking a level number stores.
    launcher->JoinGameNormal(PlayerJoinGameModel::CreateRandomOpponent(), nullptr);
    launcher->ReplayGame();
    EXPECT_TRUE(announced.empty());
    // The refused replay does not drop the record; it is still held and can be read.
    EXPECT_TRUE(launcher->GetJoinGameData<JoinGameDataNormal>());
}

TEST(PlayerJoinGameModelTest, RandomOpponentsAreNumberedFromZeroTo9998) {
    engine::Application app;
    // The draw is random, so the range is sampled 2000 times. The upper bound is inclusive: 9998
    // may come up, 9999 may not. The ASSERT forms stop at the first bad draw, before a missing
    // userId could be dereferenced.
    for (int i = 0; i < 2000; ++i) {
        const auto opponent = PlayerJoinGameModel::CreateRandomOpponent();
        ASSERT_TRUE(opponent && opponent->userId && opponent->nickname);
        const int n = std::stoi(*opponent->userId);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 9998);
        ASSERT_EQ(*opponent->nickname, "user_" + *opponent->userId);
        ASSERT_FALSE(opponent->isPlayer);
    }
}

TEST_F(LevelRoad, ADeclinedReviveClosesTheMatchAtTheFrameEndAndAsksForTheAdOneFrameLater) {
    auto* handler = engine::GameObject::Create("End")->AddComponent<EndGameHandler>();
    auto ads = engine::ScriptedAdsService::InstallNew();
    ads->SetAnswer(engine::ScriptedAdsService::Answer::Complete);
    CRemoteConfigManager::SetInterAdShowAtLevel(0);  // no player level here: n is 0
    app.Step();
    // The next Step advances the counter by one, so this is the number of the frame the decline
    // falls in. If the counter stands at 1 here, the decline is in frame 2, the close is recorded
    // in frame 3 and the ad is asked for in the step after that.
    const int64_t declined = Time() + 1;
    app.Step();  // the decline comes inside this frame, from a button
    handler->InformEndgame(LevelType::NORMAL, EndGameStatus::FULL_PARKINGLOT);
    EXPECT_TRUE(endFrames.empty());
    app.Step();
    EXPECT_EQ(endFrames, (std::vector<int64_t>{declined + 1}));
    EXPECT_TRUE(ads->shown().empty());
    app.Step();
    // The close and the ad request must not share a frame: the list was still empty one step
    // earlier. The name is the one GetInterWhere builds for a lost normal level.
    EXPECT_EQ(ads->shown(), (std::vector<std::string>{"Lose_NORMAL"}));
    EXPECT_TRUE(log.ContainsSubstring("Complete Show inter"));
}

// WIN alone gives the Win prefix here; NONE, which is no result at all, is named as a loss.
TEST(EndGameHandlerRules, PlacementsNameTheResultAndTheMode) {
    EXPECT_EQ(EndGameHandler::GetInterWhere(LevelType::NORMAL, EndGameStatus::WIN), "Win_NORMAL");
    EXPECT_EQ(EndGameHandler::GetInterWhere(LevelType::RANKING, EndGameStatus::FULL_PARKINGLOT),
              "Lose_RANKING");
    EXPECT_EQ(EndGameHandler::GetInterWhere(LevelType::DAILY, EndGameStatus::NONE), "Lose_DAILY");
}

TEST(EndGameHandlerRules, TheFirstLevelsAskForNoAdThenTheTimeThenTheSpaceRulesDecide) {
    // This test has no fixture to restore the config, so it starts from a reset one.
    CRemoteConfigManager::ResetForRun();
    CRemoteConfigManager::SetInterAdShowAtLevel(5);
    // No time rule at all; a space rule of 3 from level 0.
    CRemoteConfigManager::SetTimeDelayShowInter(CRemoteTimeDelayShowInter::NoConfig());
    CRemoteConfigManager::SetSpaceLevelShowInter(
        CRemoteSpaceLevelShowInter::Create(R"({"_data":[{"space":3,"levelStart":0,"levelEnd":100}]})"));
    struct Case {
        int n;
        bool ad;
    };
    // Levels 3 and 4 are below the minimum of 5, so 3 gets no ad although it divides by 3. From 5
    // on the remainder decides: 5, 7 and 8 leave one, while 6 and 9 do not.
    for (const Case c : {Case{3, false}, Case{4, false}, Case{5, false}, Case{6, true}, Case{7, false},
                         Case{8, false}, Case{9, true}})
        EXPECT_EQ(EndGameHandler::WantsInterstitial(c.n), c.ad) << c.n;
    // A time rule covering n asks at every level it covers.
    CRemoteConfigManager::SetTimeDelayShowInter(
        CRemoteTimeDelayShowInter::Create(R"({"_data":[{"time":30,"levelStart":5,"levelEnd":8}]})"));
    // Level 4 is outside the time rule's 5 to 8 and also below the minimum. Level 7 is covered and
    // gets its ad although the space rule of 3, still installed, would refuse it, so the time rule
    // is asked first.
    EXPECT_FALSE(EndGameHandler::WantsInterstitial(4));
    EXPECT_TRUE(EndGameHandler::WantsInterstitial(7));
    // A space of 0 means no ad, never a division by zero.
    CRemoteConfigManager::SetTimeDelayShowInter(CRemoteTimeDelayShowInter::NoConfig());
    CRemoteConfigManager::SetSpaceLevelShowInter(
        CRemoteSpaceLevelShowInter::Create(R"({"_data":[{"space":0,"levelStart":0,"levelEnd":100}]})"));
    EXPECT_FALSE(EndGameHandler::WantsInterstitial(10));
}

}  // namespace
