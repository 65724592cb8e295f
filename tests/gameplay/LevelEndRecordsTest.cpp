// What the end of a level and its join record hold of the player's data: the monthly challenge's
// win marks its day, and the records carry the player's participant model.
#include <gtest/gtest.h>

#include "data/RewardConfig.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserInfoDatas.h"
#include "gameplay/EndGameHandler.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLoader.h"
#include "platform/core/GameObject.h"
#include "tests/gameplay/LevelDataKit.h"

namespace {

class LevelEndRecords : public gameplaytest::LevelDataTest {};

// The day comes from the record held by the launcher, not from today's date. The count grows with
// each win on that day, from no entry to 1 and then 2, while a full parking lot leaves it at 2.
TEST_F(LevelEndRecords, AMonthlyChallengeWinMarksTheDayOfItsRecordOnceMore) {
    auto* launcher = engine::GameObject::Create("Launcher")->AddComponent<JoinGameManager>();
    auto* handler = engine::GameObject::Create("End")->AddComponent<EndGameHandler>();
    auto* loader = engine::GameObject::Create("Loader")->AddComponent<LevelLoader>();
    loader->TrueLevelType = LevelType::DAILY;
    const engine::DateTime day(2026, 3, 17);
    launcher->gameData = std::make_unique<JoinPuzzleMonthlyChallengeGame>(17, LevelType::DAILY);
    // The cast is valid because the line above has just stored a record of exactly this type.
    static_cast<JoinPuzzleMonthlyChallengeGame*>(launcher->gameData.get())->dateJoinGame = day;
    UserDailyModeDatas* daily = UserDailyModeDatas::Instance();
    ASSERT_TRUE(daily);
    EXPECT_FALSE(daily->GetDailyData(day));

    handler->OnEndgame(EndGameStatus::WIN);
    // Asserted, not expected, since the next line follows the pointer.
    ASSERT_TRUE(daily->GetDailyData(day));
    EXPECT_EQ(daily->GetDailyData(day)->ClearCount(), 1);
    handler->OnEndgame(EndGameStatus::WIN);
    EXPECT_EQ(daily->GetDailyData(day)->ClearCount(), 2);
    handler->OnEndgame(EndGameStatus::FULL_PARKINGLOT);
    EXPECT_EQ(daily->GetDailyData(day)->ClearCount(), 2) << "a loss marks nothing";
}

// The name is set before the record is built, and the player's model in the record then shows it.
// The opponent is kept as the same object that was passed in.
TEST_F(LevelEndRecords, ARoomRecordCarriesThePlayersModelAndItsOpponent) {
    UserInfoDatas* info = UserInfoDatas::Instance();
    ASSERT_TRUE(info);
    info->SetUserName("Ilse");
    auto opponent = PlayerJoinGameModel::CreateRandomOpponent();
    const JoinGameDataNormal record(opponent, nullptr);
    EXPECT_EQ(record.gameType, GameType::Normal);
    ASSERT_TRUE(record.player);
    EXPECT_TRUE(record.player->isPlayer);
    EXPECT_EQ(record.player->nickname, std::optional<std::string>("Ilse"));
    EXPECT_EQ(record.opponent, opponent);
    const JoinPuzzleGame puzzle(3, LevelType::NORMAL);
    // A puzzle record is a Tutorial game even for a NORMAL level; the two enums are separate.
    EXPECT_EQ(puzzle.gameType, GameType::Tutorial);
    EXPECT_FALSE(puzzle.player) << "puzzle records carry no participant";
}

// The reward is built with a count of 9, which must appear as the plain text "9".
TEST_F(LevelEndRecords, TheWinsTicketCellHasThePassIconAndItsCount) {
    const RewardConfig ticket(RewardType::TICKET_INGAME, 0, 9, 0);
    EXPECT_TRUE(ticket.GetSpriteIconReward()) << "the battle pass's icon is shipped";
    EXPECT_EQ(ticket.GetRewardValue(), "9");
}

}  // namespace
