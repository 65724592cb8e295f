// The level stars report: a won normal match closed by the match log grants the star-level
// ranking points and hands "cs_complete_level" to the login gate; other matches send nothing.
#include <gtest/gtest.h>

#include "data/GameplaySignals.h"
#include "data/UserGameMatchLogDatas.h"
#include "gameplay/LevelRankingHandler.h"
#include "gameplay/LoginGatedQueueSeam.h"
#include "platform/core/GameObject.h"
#include "tests/data/EconomyTestKit.h"

namespace {

// Takes the place of the real queue behind the seam and keeps each report as a level and stars
// pair, so tests can check both the values and that nothing was sent.
struct RecordedGate : LoginGatedQueueSeam {
    std::vector<std::pair<int, int>> sent;
    void SendCompleteLevel(int level, int stars) override { sent.emplace_back(level, stars); }
};

class LevelStarsTest : public economytest::EconomyTest {
protected:
    // Members are initialised before the constructor body runs, so the gate already exists when it
    // is installed.
    LevelStarsTest() {
        LoginGatedQueueSeam::Install(gate);
        GameplaySignals::InstallPassengerQuery(
            [] { return std::optional<std::vector<int>>(std::vector<int>{1}); });
        engine::GameObject::Create("LevelRankingHandler")->AddComponent<LevelRankingHandler>();
    }
    // Plays one whole match through signals alone. The two start signals differ only in case: the
    // first carries the level and its type, the second carries nothing. The result must be known
    // before the closing signal, because the report goes out on the close.
    static void Play(int level, LevelType type, EndGameStatus end) {
        GameplaySignals::onStartGame.Invoke(level, type, 0);
        GameplaySignals::OnStartGame.Invoke();
        GameplaySignals::OnCaptureGameSnapshot.Invoke("{}");
        GameplaySignals::OnEndGame.Invoke(end);
        GameplaySignals::onEndGame.Invoke();  // the match closes once the end dialog is up
    }
    // A match may bring other income too, so the star entries are picked out by their ID before
    // they are counted.
    std::vector<economytest::Income> StarIncomes() const {
        std::vector<economytest::Income> out;
        for (const auto& income : incomes)
            if (income.specificID == "StarLevelRank") out.push_back(income);
        return out;
    }
    std::shared_ptr<RecordedGate> gate = std::make_shared<RecordedGate>();
};

// The values follow 4 minus the attempts, held between 1 and 3. Two attempts give 2; nine would
// give -5 and are raised to 1; zero would give 4 and is lowered to 3.
TEST(LevelStars, StarsByAttempts) {
    EXPECT_EQ(LevelRankingHandler::StarsForAttempts(1), 3);
    EXPECT_EQ(LevelRankingHandler::StarsForAttempts(2), 2);
    EXPECT_EQ(LevelRankingHandler::StarsForAttempts(3), 1);
    EXPECT_EQ(LevelRankingHandler::StarsForAttempts(9), 1);
    EXPECT_EQ(LevelRankingHandler::StarsForAttempts(0), 3);
}

TEST_F(LevelStarsTest, AFirstTryWinGivesThreeStarsAndReportsThem) {
    Play(4, LevelType::NORMAL, EndGameStatus::WIN);
    ASSERT_EQ(gate->sent, (std::vector<std::pair<int, int>>{{4, 3}}));
    // The size is asserted first because the next lines index the first element, which must not be
    // done on an empty vector.
    ASSERT_EQ(StarIncomes().size(), 1u);
    EXPECT_EQ(StarIncomes()[0].value, 3);
    EXPECT_EQ(StarIncomes()[0].where, "Play_Game_Normal");
    EXPECT_TRUE(log().Contains("gameType: NORMAL"));
}

TEST_F(LevelStarsTest, AWinAfterTwoLossesGivesOneStar) {
    Play(6, LevelType::NORMAL, EndGameStatus::FULL_PARKINGLOT);
    Play(6, LevelType::NORMAL, EndGameStatus::FULL_PARKINGLOT);
    EXPECT_TRUE(gate->sent.empty());
    // The two losses on the same level count as attempts, so this win is the third and earns one
    // star. The losses themselves reported nothing.
    Play(6, LevelType::NORMAL, EndGameStatus::WIN);
    EXPECT_EQ(gate->sent, (std::vector<std::pair<int, int>>{{6, 1}}));
    ASSERT_EQ(StarIncomes().size(), 1u);
    EXPECT_EQ(StarIncomes()[0].value, 1);
}

// Each match uses its own level, so no attempt count carries over. The two wins fail on the mode
// and the normal match fails on the result.
TEST_F(LevelStarsTest, DailyWinsAndLossesSendNothing) {
    Play(3, LevelType::RANKING, EndGameStatus::WIN);
    Play(5, LevelType::DAILY, EndGameStatus::WIN);
    Play(7, LevelType::NORMAL, EndGameStatus::FULL_PARKINGLOT);
    EXPECT_TRUE(gate->sent.empty());
    EXPECT_TRUE(StarIncomes().empty());
}

}  // namespace
