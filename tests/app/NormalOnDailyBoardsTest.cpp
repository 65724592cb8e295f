// Normal levels played on the daily boards (the remote flag "join_daily_for_normal_mode"), in the
// running game: the join from the loading and the win dialog's Next build the daily-board record
// and announce a normal game with no extra parking slots, even to an owner of the paid pass; with
// the flag off again, Next announces the pass's three slots. The game ships no catalogue of such
// boards, so the run reads one written here over the normal levels' texts; without one, the flag
// leaves normal levels on their own boards.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/UserBattlePassDatas.h"
#include "gameplay/JoinGameManager.h"
#include "online/config/CRemoteConfigManager.h"
#include "tests/app/InProcessGame.h"
#include "tests/support/TempDir.h"

namespace {

struct Announce {
    int level;
    LevelType type;
    int extraSlots;
    bool operator==(const Announce&) const = default;
};

// Every start the launcher announces while it lives.
struct Announcements {
    std::vector<Announce> seen;
    Announcements() {
        JoinGameManager::onStartGame.Add(engine::EventKey::Tag(this),
                                         [this](int level, LevelType type, int extra) {
                                             seen.push_back({level, type, extra});
                                         });
    }
    ~Announcements() { JoinGameManager::onStartGame.Remove(engine::EventKey::Tag(this)); }
};

TEST(NormalOnDailyBoards, TheJoinAndTheWinDialogsNextAnnounceANormalGameWithoutExtraSlots) {
    testkit::TempDir resources;
    std::filesystem::copy(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources", resources.Path(),
                          std::filesystem::copy_options::recursive);
    resources.WriteFile("Games/GameNormalBLevelConfigs.json",
                        R"({"levels": [{"level": 1, "lvJson": "Levels/Level 1"},
                                       {"level": 2, "lvJson": "Levels/Level 2"}]})");
    apptest::InProcessGame game(resources.Path());
    game.StoreSetting(CRemoteConfigKey::KEY_join_game_type, 1);
    Announcements starts;
    const std::vector<Announce>& announced = starts.seen;

    game.Start();
    ASSERT_TRUE(game.UntilTheLevelPlays());
    const auto* record = JoinGameManager::Instance()->GetJoinGameData<JoinPuzzleGame_NormalButDailyType>();
    ASSERT_TRUE(record) << "the first level is played on the daily boards";
    EXPECT_EQ(record->levelType, LevelType::RANKING);
    EXPECT_EQ(announced, (std::vector<Announce>{{1, LevelType::NORMAL, 0}}));

    // The player owns the paid pass, whose three slots the daily boards do not give.
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    pass->isUnlock = pass->isPurchase = true;
    ASSERT_EQ(game.RunScript("tap-vehicle 0\nexpect-end WIN 30\nexpect-dialog WinGameDialogs 5\nwait 1\n"
                             "press \"Next level\"\nexpect-dialog none 5\n"),
              0);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[1], (Announce{2, LevelType::NORMAL, 0}));
    EXPECT_TRUE(JoinGameManager::Instance()->GetJoinGameData<JoinPuzzleGame_NormalButDailyType>());

    CRemoteConfigManager::SetJoinGameDailyForNormalMode(false);
    ASSERT_EQ(game.RunScript(
                  "wait 2\ntap-vehicle 0\ntap-vehicle 1\nexpect-end WIN 30\n"
                  "expect-dialog WinGameDialogs 5\nwait 1\npress \"Next level\"\nexpect-dialog none 5\n"),
              0);
    ASSERT_EQ(announced.size(), 3u);
    EXPECT_EQ(announced[2], (Announce{3, LevelType::NORMAL, 3}));
}

TEST(NormalOnDailyBoards, WithoutTheBoardsCatalogueTheFlagLeavesNormalLevelsOnTheirOwnBoards) {
    apptest::InProcessGame game;
    game.StoreSetting(CRemoteConfigKey::KEY_join_game_type, 1);
    Announcements starts;
    const std::vector<Announce>& announced = starts.seen;

    game.Start();
    ASSERT_TRUE(game.UntilTheLevelPlays()) << "the player is not sent home from a level without text";
    const JoinGameManager* launcher = JoinGameManager::Instance();
    EXPECT_FALSE(launcher->GetJoinGameData<JoinPuzzleGame_NormalButDailyType>());
    ASSERT_TRUE(launcher->GetJoinGameData<JoinPuzzleGame>());
    EXPECT_EQ(launcher->GetJoinGameData<JoinPuzzleGame>()->levelType, LevelType::NORMAL);
    EXPECT_EQ(announced, (std::vector<Announce>{{1, LevelType::NORMAL, 0}}));
    EXPECT_TRUE(game.kit().log().ContainsSubstring("Games/GameNormalBLevelConfigs is not shipped"));

    ASSERT_EQ(game.RunScript("tap-vehicle 0\nexpect-end WIN 30\nexpect-dialog WinGameDialogs 5\nwait 1\n"
                             "press \"Next level\"\nexpect-dialog none 5\n"),
              0);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[1], (Announce{2, LevelType::NORMAL, 0}));
    EXPECT_EQ(launcher->GetJoinGameData<JoinPuzzleGame>()->level, 2);
}

}  // namespace
