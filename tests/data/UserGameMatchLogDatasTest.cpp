// The match log against a scripted board: the puzzle's events are raised on GameplaySignals the
// way the gameplay relay forwards them, and the passenger queue is a list the test sets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/GameplaySignals.h"
#include "data/UserGameDatas.h"
#include "data/UserGameMatchLogDatas.h"
#include "tests/data/EconomyTestKit.h"

namespace {

// Drives the match log through GameplaySignals and checks what it keeps in memory, hands to its
// listeners, writes as JSON and reads back from a save. A match runs from onStartGame through
// moves, boosters and slots to OnEndGame, which adds a result, and then to onEndGame, which files
// the record under its level and rules. The fixture collects what the two completion events
// deliver, and the queue field stands in for the board's waiting passengers. Since that queue is
// read when an event arrives, a test must change it before raising the event.
class MatchLogTest : public economytest::EconomyTest {
protected:
    MatchLogTest() {
        // The lambda returns a copy of the current queue on each call, so reassigning the field in
        // the middle of a test changes the index that later events record.
        GameplaySignals::InstallPassengerQuery([this] { return queue; });
        UserGameMatchLogDatas::_onGameLogComplete.Add(
            engine::EventKey::Tag(this), [this](LogMatchData& record, const std::string& snapshot) {
                // Keeps the address, not a copy, so a test can check that the listener was given
                // the very object held in the history.
                closed.push_back(&record);
                closedSnapshots.push_back(snapshot);
            });
        UserGameMatchLogDatas::_onGameFailLogComplete.Add(
            engine::EventKey::Tag(this), [this](LogMatchData& copy, const std::string& snapshot) {
                // The copy is turned into text inside the handler, so nothing here depends on how
                // long it lives after the call.
                fails.push_back(copy.ToJson());
                failResults.push_back(copy._finalResult.value_or("<none>"));
                failSnapshots.push_back(snapshot);
            });
    }
    // The events are static and outlive the fixture. Without the removal, a later test's event
    // would call a lambda whose captured this is gone.
    ~MatchLogTest() override {
        UserGameMatchLogDatas::_onGameLogComplete.Remove(engine::EventKey::Tag(this));
        UserGameMatchLogDatas::_onGameFailLogComplete.Remove(engine::EventKey::Tag(this));
    }

    static UserGameMatchLogDatas* Log() { return UserGameMatchLogDatas::Instance(); }
    // An end of play as the board raises it: the snapshot first, then the end.
    static void End(EndGameStatus status, const std::string& snapshot) {
        // The fail event fires during OnEndGame and passes the snapshot along, so the capture has
        // to arrive first.
        GameplaySignals::OnCaptureGameSnapshot.Invoke(snapshot);
        GameplaySignals::OnEndGame.Invoke(status);
    }

    // The front entry is the passenger index written into records, here 7. An empty list means
    // nobody is waiting, and nullopt means there is no board to ask; both give -1 in a result's
    // detail.
    std::optional<std::vector<int>> queue = std::vector<int>{7, 8};
    std::vector<LogMatchData*> closed;
    std::vector<std::string> closedSnapshots;
    std::vector<std::string> fails, failResults, failSnapshots;
};

// Plays one match through a loss, a revive and a win. Both ends must land in the same record,
// because onEndGame comes only after the second.
TEST_F(MatchLogTest, LoseReviveWinGivesOneRecordWithBothResultsAndThePartsJson) {
    GameplaySignals::onStartGame.Invoke(4, LevelType::NORMAL, 3);
    GameplaySignals::OnStartGame.Invoke();
    GameplaySignals::OnBusStartMove.Invoke(5, true);
    GameplaySignals::OnBusStartMove.Invoke(6, false);  // cannot move: not recorded
    // A move without a vehicle index is skipped even though its flag is true, which is why the
    // expected click list is 5, 2, 3.
    GameplaySignals::OnBusStartMove.Invoke(std::nullopt, true);
    GameplaySignals::OnBusStartMove.Invoke(2, true);
    GameplaySignals::OnBoostingUsed.Invoke(4, LevelType::NORMAL, "SortCar", 7, "BoostGame", "Own");
    End(EndGameStatus::FULL_PARKINGLOT, "{\"s\":1}");
    // the revive: an ad-paid slot opens and play goes on
    GameplaySignals::OnBoostingUsed.Invoke(4, LevelType::NORMAL, "Revive", 7, "Revive", "Monetize");
    // A new front passenger before the slot opens: the slot entry must carry 9, while the booster
    // entries raised earlier keep 7.
    queue = std::vector<int>{9};
    GameplaySignals::OnParkingLotOpen.Invoke(6);
    GameplaySignals::OnBusStartMove.Invoke(3, true);
    // With nobody waiting at the win, its detail gets -1, while the record's own index stays at
    // the 7 taken from the loss.
    queue = std::vector<int>{};
    End(EndGameStatus::WIN, "{\"s\":2}");
    ASSERT_TRUE(closed.empty());  // closed only when the end dialog is up
    // The lower-case onEndGame closes the match; the capitalised OnEndGame only adds a result to
    // it.
    GameplaySignals::onEndGame.Invoke();

    ASSERT_EQ(fails.size(), 1u);
    EXPECT_EQ(failResults[0], "");  // the copy is taken before this end's result
    EXPECT_EQ(failSnapshots[0], "{\"s\":1}");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closedSnapshots[0], "{\"s\":2}");

    auto [found, history] = Log()->GetLogLevel(4, LevelType::NORMAL);
    ASSERT_TRUE(found);
    // The history counts closed matches, so it is 1 here, while the record inside carries the
    // count from before its own close, 0.
    EXPECT_EQ(history->_attemp, 1);
    ASSERT_EQ(history->_detailedAttemps->size(), 1u);
    LogMatchData* record = &*history->_detailedAttemps->front();
    EXPECT_EQ(record, closed[0]);  // listeners get the stored record itself

    // The comparison is made on text, so it fixes the order and the exact spelling of the keys as
    // well as the values. Renaming a field such as _passengetIndex in the output would fail here.
    const std::string expected =
        R"({"_level":4,"_finalResult":"Win","_passengerIndexWhenResult":7,)"
        R"("_detailedResult":[{"_result":"Lose","_passengerIndexWhenResult":7},{"_result":"Win","_passengerIndexWhenResult":-1}],)"
        R"("_attemp":0,"_levelType":0,)"
        R"("_boosterUsage":[{"_boostType":"SortCar","_passengerIndex":7,"_reason":"BoostGame","_sink":"Own"},)"
        R"({"_boostType":"Revive","_passengerIndex":7,"_reason":"Revive","_sink":"Monetize"}],)"
        R"("_slotsAdding":[{"_slotIndex":6,"_passengetIndex":9}],"_histroyVehicleClick":[5,2,3],)"
        R"("_gameSnapshot":"{\"s\":2}","_timeStart":)";
    // The start time differs from run to run, so it is taken from the record's own JSON and put
    // back in the same number format. The closing brace right after it also shows that _timeStart
    // is the last key.
    EXPECT_EQ(record->ToJson(),
              expected + nlohmann::json::parse(record->ToJson())["_timeStart"].dump() + "}");
    // The line above would accept whatever time the JSON holds, so this one ties it to the field,
    // with a tolerance for the conversion to text and back.
    EXPECT_NEAR(nlohmann::json::parse(record->ToJson())["_timeStart"].get<double>(), record->_timeStart,
                1e-3);
    // the analytics listener empties the snapshot of the stored record before writing it
    record->_gameSnapshot = "";
    EXPECT_EQ(history->_detailedAttemps->front()->_gameSnapshot, "");
}

TEST_F(MatchLogTest, FailCopyIsTheRecordBeforeTheLossAndNotTheStoredOne) {
    GameplaySignals::onStartGame.Invoke(2, LevelType::DAILY, 0);
    GameplaySignals::OnBusStartMove.Invoke(1, true);
    End(EndGameStatus::FULL_PARKINGLOT, "snap");
    ASSERT_EQ(fails.size(), 1u);
    const auto copy = nlohmann::json::parse(fails[0]);
    // The copy has no result entry although the loss has already been signalled, whereas the moves
    // made before it are present.
    EXPECT_EQ(copy["_detailedResult"].size(), 0u);
    EXPECT_EQ(copy["_histroyVehicleClick"], nlohmann::json::array({1}));
    EXPECT_EQ(copy["_levelType"], 2);
    // The stored record, unlike the copy, has taken the loss: its result is "Lose" and its index
    // is the front passenger, 7.
    EXPECT_EQ(Log()->PlayingMatchInstance()->_finalResult, "Lose");
    EXPECT_EQ(Log()->PlayingMatchInstance()->_passengerIndexWhenResult, 7);
    // a win fires no fail event
    End(EndGameStatus::WIN, "snap2");
    EXPECT_EQ(fails.size(), 1u);
}

TEST_F(MatchLogTest, AnEndWithoutWaitingPassengerKeepsTheEarlierIndex) {
    GameplaySignals::onStartGame.Invoke(1, LevelType::NORMAL, 0);
    End(EndGameStatus::FULL_PARKINGLOT, "a");
    queue.reset();  // no board to ask
    End(EndGameStatus::FULL_PARKINGLOT, "b");
    const LogMatchData* record = Log()->PlayingMatchInstance();
    EXPECT_EQ(record->_passengerIndexWhenResult, 7);
    ASSERT_EQ(record->_detailedResult->size(), 2u);
    // The two indices follow different rules: the second end's detail says -1 for itself, while
    // the record keeps the last real index, 7.
    EXPECT_EQ((*record->_detailedResult)[1]->_passengerIndexWhenResult, -1);
}

TEST_F(MatchLogTest, AttemptsCountClosedMatchesAndAnUnclosedStartIsDropped) {
    GameplaySignals::onStartGame.Invoke(3, LevelType::NORMAL, 0);
    GameplaySignals::onEndGame.Invoke();
    GameplaySignals::onStartGame.Invoke(3, LevelType::NORMAL, 0);
    // A new match takes its number from the closed matches of that level: one close so far, so
    // this one is 1.
    EXPECT_EQ(Log()->PlayingMatchInstance()->_attemp, 1);
    GameplaySignals::OnBusStartMove.Invoke(4, true);
    GameplaySignals::onStartGame.Invoke(3, LevelType::NORMAL, 0);  // again, without a close
    // The start before this one was never closed, so it did not raise the count and the number 1
    // is given again.
    EXPECT_EQ(Log()->PlayingMatchInstance()->_attemp, 1);
    // The click on vehicle 4 belonged to the dropped match and must not leak into the new one.
    EXPECT_EQ(Log()->PlayingMatchInstance()->_histroyVehicleClick->size(), 0u);
    GameplaySignals::onEndGame.Invoke();
    auto [found, history] = Log()->GetLogLevel(3, LevelType::NORMAL);
    ASSERT_TRUE(found);
    EXPECT_EQ(history->_attemp, 2);
    EXPECT_EQ(history->_detailedAttemps->size(), 2u);
    // the same level under other rules is a history of its own
    EXPECT_FALSE(Log()->GetLogLevel(3, LevelType::RANKING).first);
}

TEST_F(MatchLogTest, AfterTheCloseTheBoardsEventsAreNotRecorded) {
    GameplaySignals::onStartGame.Invoke(5, LevelType::NORMAL, 0);
    GameplaySignals::onEndGame.Invoke();
    GameplaySignals::OnBusStartMove.Invoke(8, true);
    End(EndGameStatus::WIN, "late");
    // Taken from the history after the late events, so a write through a leftover pointer to the
    // closed record would show here.
    const LogMatchData* stored = &*Log()->GetLogLevel(5, LevelType::NORMAL).second->_detailedAttemps->back();
    EXPECT_EQ(stored->_histroyVehicleClick->size(), 0u);
    EXPECT_EQ(stored->_detailedResult->size(), 0u);
    // There is still an instance to ask after the close, but the late move is not recorded in it
    // either.
    EXPECT_EQ(Log()->PlayingMatchInstance()->_histroyVehicleClick->size(), 0u);
}

TEST_F(MatchLogTest, EventsWithoutAPlayingMatchGoToAPlaceholderAndACloseIsFiledUnderTheErrorLevel) {
    // Clears the current match, so the next call has nothing to write to and must create a
    // placeholder: level -1, attempt -1 and type NONE.
    Log()->SetPlayingMatchInstance(nullptr);
    Log()->SaveGameSnapshot("x");
    EXPECT_TRUE(log().Contains("WORKING MATCH NULLLLLLL"));
    EXPECT_EQ(Log()->PlayingMatchInstance()->_level, -1);
    EXPECT_EQ(Log()->PlayingMatchInstance()->_attemp, -1);
    EXPECT_EQ(Log()->PlayingMatchInstance()->_levelType, LevelType::NONE);
    // Closing the placeholder logs an error and files it under LEVEL_ERROR with type NONE, so it
    // cannot mix with a real level's attempts.
    Log()->CompleteLevel();
    EXPECT_TRUE(log().Contains("CÓ LỖI XẢY RA: CompleteLevel"));
    auto [found, history] = Log()->GetLogLevel(UserGameMatchLogDatas::LEVEL_ERROR, LevelType::NONE);
    ASSERT_TRUE(found);
    EXPECT_EQ(history->_attemp, 1);
}

TEST_F(MatchLogTest, SinkOfAnAdPriceDependsOnTheSkipAdsTicket) {
    // The same ad price reads as "Own" with one ticket held and "Monetize" with none. The booster
    // price is checked while there are no tickets, so its "Own" does not come from them.
    UserBoosters::Instance()->SetValueBooster(BoosterType::SkipadsTicket, 1);
    EXPECT_EQ(LogMatch_BoosterUsage::HelperGetSink(CostType::ADS), "Own");
    UserBoosters::Instance()->SetValueBooster(BoosterType::SkipadsTicket, 0);
    EXPECT_EQ(LogMatch_BoosterUsage::HelperGetSink(CostType::ADS), "Monetize");
    EXPECT_EQ(LogMatch_BoosterUsage::HelperGetSink(CostType::BOOSTER), "Own");
    EXPECT_EQ(LogMatch_AttempResultDetail::GetStringResult(EndGameStatus::NONE), "");
}

TEST_F(MatchLogTest, AThousandAttemptsOfOneLevelKeepTheNewestRecords) {
    for (int i = 0; i < 1000; ++i) {
        GameplaySignals::onStartGame.Invoke(9, LevelType::NORMAL, 0);
        // The vehicle index equals the attempt number, so a kept record can be recognised by its
        // click as well as by its _attemp.
        GameplaySignals::OnBusStartMove.Invoke(i, true);
        GameplaySignals::onEndGame.Invoke();
    }
    LogLevelData* history = Log()->GetLogLevel(9, LevelType::NORMAL).second;
    EXPECT_EQ(history->_attemp, 1000);
    // Only the detailed records are capped; the attempt count goes on to 1000.
    ASSERT_EQ(history->_detailedAttemps->size(), LogLevelData::MAX_DETAILED_ATTEMPS);
    EXPECT_EQ(history->_detailedAttemps->back()->_attemp, 999);
    EXPECT_EQ((*history->_detailedAttemps->back()->_histroyVehicleClick)[0], 999);
    // The oldest records are dropped first. With a cap of 50, for example, attempts 950 to 999
    // would remain and the front would be 950.
    EXPECT_EQ(history->_detailedAttemps->front()->_attemp,
              1000 - static_cast<int>(LogLevelData::MAX_DETAILED_ATTEMPS));
}

TEST_F(MatchLogTest, AClosedRecordReadBackFromTheSaveHasEveryFieldButTheClock) {
    GameplaySignals::onStartGame.Invoke(6, LevelType::NORMAL, 0);
    GameplaySignals::OnBusStartMove.Invoke(1, true);
    GameplaySignals::OnBoostingUsed.Invoke(6, LevelType::NORMAL, "Helicopter", -1, "BoostGame", "Own");
    GameplaySignals::OnParkingLotOpen.Invoke(5);
    End(EndGameStatus::WIN, "snap");
    // Time passes between the win and the close, so the duration checked below has to run up to
    // onEndGame, not to the win.
    kit().Seconds(2);
    GameplaySignals::onEndGame.Invoke();
    const LogMatchData* stored = &*Log()->GetLogLevel(6, LevelType::NORMAL).second->_detailedAttemps->back();
    EXPECT_GT(stored->_gameDurationTimespan, 1.9);
    ASSERT_TRUE(SaveManager::Instance()->SaveDataInstantly());
    // Loads a separate object tree from the written save, so the checks below cannot pass by
    // looking at the live record.
    auto root = ReadSave();
    ASSERT_TRUE(root);
    auto* log = root->UserGameDatas()->UserGameMatchLogDatas();
    const LogMatchData* read = nullptr;
    for (const auto& h : *log->logLevelData)
        if (h->_level == 6) read = &*h->_detailedAttemps->back();
    ASSERT_NE(read, nullptr);
    // The start time and the duration are not carried by the save, so both come back as zero.
    EXPECT_EQ(read->_timeStart, 0.0f);
    EXPECT_EQ(read->_gameDurationTimespan, 0.0);
    // Only the start time needs clearing before the comparison, since the duration is not part of
    // ToJson. Working on a clone leaves the stored record unchanged.
    auto same = LogMatchData::Clone(*stored);
    same->_timeStart = 0;
    EXPECT_EQ(read->ToJson(), same->ToJson());
}

}  // namespace
