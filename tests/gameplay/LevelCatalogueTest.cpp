/*
 * Checks how a level number is turned into board text, and which source wins when several hold the
 * level. A fixture writes small catalogues and boards into a temporary asset folder and points the
 * persistent data folder at a second one, so a test adds level files simply by writing there. Each
 * board carries a tag naming its origin, and comparing the returned text with the tagged board
 * shows where it came from. Captured log messages tell a missing level from a found one. The last
 * test leaves the temporary catalogues out and reads the base fixture's assets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayTestKit.h"
#include "gameplay/GameDailyChallengeLevelConfigs.h"
#include "gameplay/GameLevelConfigs.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "shell/BinaryUtility.h"
#include "tests/support/TempDir.h"

namespace {

using engine::LogCapture;
using ShippedCatalogue = gameplaytest::GameplayTest;

// Boards differ only in the "from" tag, so equal text means equal origin: Board("ab") ends in
// "from":"ab"}. The tag is pasted in unescaped and must hold no quotes or backslashes.
std::string Board(const std::string& tag) {
    return R"({"VD":[{"t":[4],"p":"0,0,0","r":"0,0,0,1","c":[1]}],"pc":[1,1,1,1],"from":")" + tag + "\"}";
}

// Level files hold Brotli data in base64, while the built-in assets hold plain JSON. A file
// written without this step stands for a damaged one.
std::string Packed(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    return BinaryUtility::CompressBinaryBrotliToBase64({bytes, text.size()}, 0).value();
}

// A normal catalogue of levels 1 to 3 and 7 (level 2 listed twice, level 3 without its text
// asset), a daily-ranking and a multi-queue catalogue, and a daily-challenge catalogue whose day 4
// has three stages and day 5 none; an empty persistent data folder.
class LevelCatalogue : public gameplaytest::GameplayTest {
protected:
    // The base fixture goes first, so the asset root and data folder set at the end are the ones
    // in force. The two entries of level 2 differ in difficulty and in text, which lets a test see
    // which one was picked.
    void SetUp() override {
        GameplayTest::SetUp();
        resources.WriteFile("Games/GameLevelConfigs.json", R"({"levels": [
            {"level": 1, "difficulty": 0, "lvJson": "Levels/Level 1"},
            {"level": 2, "difficulty": 2, "lvJson": "Levels/Level 2"},
            {"level": 2, "difficulty": 3, "lvJson": "Levels/Level 1"},
            {"level": 3, "difficulty": 1, "lvJson": "Levels/Missing"},
            {"level": 7, "difficulty": 1, "lvJson": "Levels/Level 7"}]})");
        resources.WriteFile("Games/DailyRankLevelConfigs.json",
                            R"({"levels": [{"level": 1, "lvJson": "Ranking/1"}]})");
        // Level 7 is also in the normal catalogue, so the two sets share a level file name but not
        // a built-in text.
        resources.WriteFile("Games/GameNormalBLevelConfigs.json",
                            R"({"levels": [{"level": 7, "lvJson": "B/7"}]})");
        resources.WriteFile("Games/DailyChallengeLevelConfigs.json", R"({"dailyChallengeLevels": [
            {"level": 4, "levels": [{"level": 1, "lvJson": "Daily/4-1"}, {"level": 2, "lvJson": "Daily/4-2"},
                                    {"level": 3, "lvJson": "Daily/4-3"}]},
            {"level": 5, "levels": []}]})");
        // Catalogue entries name an asset without its extension: "Levels/Level 7" is stored as
        // "Levels/Level 7.json" with the tag "built-in Levels/Level 7". "Levels/Missing" is left
        // out on purpose.
        for (const char* name : {"Levels/Level 1", "Levels/Level 2", "Levels/Level 7", "Ranking/1", "B/7",
                                 "Daily/4-1", "Daily/4-2", "Daily/4-3"})
            resources.WriteFile(std::string(name) + ".json", Board(std::string("built-in ") + name));
        GameplayAssets::SetRoot(resources.Path());
        engine::DataFolder::SetPath(data.Path());
    }

    testkit::TempDir resources;
    testkit::TempDir data;
};

// The order is A/B file, server file, built-in text. A source that is absent, empty or unreadable
// passes the request on to the next, and only when all three fail does the result become empty.
TEST_F(LevelCatalogue, LevelFilesComeBeforeTheBuiltInText) {
    struct File {
        std::string path;
        std::string content;
    };
    struct Case {
        const char* name;
        // Names the folder under ab_levels that is searched: "Set1" leads to ab_levels/Set1/Level
        // 7.txt.
        std::string abValue;
        std::vector<File> files;
        int level;
        std::string expected;  // the tag of the board that must come back; empty: nothing
    };
    // The A/B file lies in Set1, so the cases with the value "None" do not find it even though it
    // exists.
    const std::string ab7 = "ab_levels/Set1/Level 7.txt", server7 = "server_levels/Level 7.txt";
    // Level 12 is in no catalogue entry, yet a server file alone is enough to serve it. Level 70
    // guards the file name match: asking for 7 must not pick up "Level 70.txt".
    const Case cases[] = {
        {"A/B file first", "Set1", {{ab7, Packed(Board("ab"))}, {server7, Packed(Board("server"))}}, 7, "ab"},
        {"no folder for None",
         "None",
         {{ab7, Packed(Board("ab"))}, {server7, Packed(Board("server"))}},
         7,
         "server"},
        {"server file", "Set1", {{server7, Packed(Board("server"))}}, 7, "server"},
        {"server file beyond the catalogue",
         "None",
         {{"server_levels/Level 12.txt", Packed(Board("s12"))}},
         12,
         "s12"},
        {"built-in without files", "None", {}, 7, "built-in Levels/Level 7"},
        {"empty files count as none", "Set1", {{ab7, ""}, {server7, ""}}, 7, "built-in Levels/Level 7"},
        {"files of another level",
         "Set1",
         {{"server_levels/Level 70.txt", Packed(Board("s70"))}},
         7,
         "built-in Levels/Level 7"},
        {"damaged A/B file is passed over",
         "Set1",
         {{ab7, "not base64 !"}, {server7, Packed(Board("server"))}},
         7,
         "server"},
        {"damaged server file is passed over",
         "None",
         {{server7, "aGVsbG8gd29ybGQ="}},
         7,
         "built-in Levels/Level 7"},
        {"A/B value cannot leave the data folder",
         "../../outside",
         {{server7, Packed(Board("server"))}},
         7,
         "server"},
        {"nothing anywhere", "None", {}, 12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the files of one case from answering the next. It
        // replaces the fixture's data folder.
        testkit::TempDir folder;
        engine::DataFolder::SetPath(folder.Path());
        for (const File& f : c.files) folder.WriteFile(f.path, f.content);
        gameplaytest::SetAbLevelsValue(c.abValue);
        // Capturing starts after the preparation, so the messages checked below come from the
        // lookup.
        LogCapture log;
        const std::string text = GameLevelConfigs::Instance()->GetLevelJson(c.level);
        EXPECT_TRUE(log.Contains("Get level JSON"));
        if (c.expected.empty()) {
            EXPECT_EQ(text, "");
            EXPECT_TRUE(log.Contains("Incoming " + std::to_string(c.level)));
        } else {
            EXPECT_EQ(text, Board(c.expected));
            // The message ends in the level number, so a search for its beginning rules it out for
            // whichever level was asked.
            EXPECT_FALSE(log.ContainsSubstring("Incoming"));
        }
    }
}

// No A/B value is set here, and the file in ab_levels/None still wins over the built-in text of
// level 1. "None" is therefore searched like another folder name and does not switch the A/B step
// off.
TEST_F(LevelCatalogue, ABFolderDefaultsToNone) {
    data.WriteFile("ab_levels/None/Level 1.txt", Packed(Board("none set")));
    EXPECT_EQ(GameLevelConfigs::Instance()->GetLevelJson(1), Board("none set"));
}

// The server file written here would win in GetLevelJson; the local form passes it by. A level
// outside the catalogue still logs "Incoming", but the message of the full lookup does not appear.
TEST_F(LevelCatalogue, BuiltInTextOnlyIgnoresLevelFiles) {
    data.WriteFile("server_levels/Level 7.txt", Packed(Board("server")));
    const auto catalogue = GameLevelConfigs::Instance();
    EXPECT_EQ(catalogue->GetLevelJsonLocal(7), Board("built-in Levels/Level 7"));
    LogCapture log;
    EXPECT_EQ(catalogue->GetLevelJsonLocal(12), "");
    EXPECT_TRUE(log.Contains("Incoming 12"));
    EXPECT_FALSE(log.Contains("Get level JSON"));
}

// Difficulty numbers map in order: 0 is EASY, 1 MEDIUM, 2 HARD and 3 VERY_HARD. An unknown level
// counts as EASY instead of failing.
TEST_F(LevelCatalogue, EntriesAndDifficulties) {
    const auto catalogue = GameLevelConfigs::Instance();
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->GetLevelDifficulty(2), LevelDifficulty::HARD);  // the first entry of level 2
    EXPECT_EQ(catalogue->GetLevelDifficulty(7), LevelDifficulty::MEDIUM);
    EXPECT_EQ(catalogue->GetLevelDifficulty(99), LevelDifficulty::EASY);
    const GameLevelConfig* config = nullptr;
    EXPECT_TRUE(catalogue->TryGetConfigByLevel(2, config));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->lvJson, "Levels/Level 2");
    // The pointer still holds level 2's entry from the call above, so the null check proves that a
    // failed search clears it.
    EXPECT_FALSE(catalogue->TryGetConfigByLevel(99, config));
    EXPECT_EQ(config, nullptr);
    EXPECT_EQ(catalogue->LoadLevelJsonContentLocal(nullptr), "");
    EXPECT_EQ(catalogue->GetLevelJsonLocal(3), "");  // its text asset is missing
}

TEST_F(LevelCatalogue, LevelSetsByGameTypeAndName) {
    // Not const, because this reference keeps the normal catalogue alive until it is dropped near
    // the end of the test.
    auto normal = GameLevelConfigs::GetInstanceByGameType(LevelType::NORMAL);
    EXPECT_EQ(normal, GameLevelConfigs::Instance());
    const auto ranking = GameLevelConfigs::GetInstanceByGameType(LevelType::RANKING);
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->GetLevelJsonLocal(1), Board("built-in Ranking/1"));
    const auto daily = GameLevelConfigs::GetInstanceByGameType(LevelType::DAILY);
    ASSERT_TRUE(daily);
    EXPECT_TRUE(dynamic_cast<const GameDailyChallengeLevelConfigs*>(daily.get()));
    // A type without a level set gives null, so callers have to check the result before using it.
    EXPECT_EQ(GameLevelConfigs::GetInstanceByGameType(LevelType::NONE), nullptr);
    EXPECT_EQ(GameLevelConfigs::GetInstanceByGameType(static_cast<LevelType>(9)), nullptr);

    // The multi-queue normal set reads the same level files and differs only in built-in texts.
    const auto normalB = GameLevelConfigs::GetInstanceByFileName("GameNormalBLevelConfigs");
    ASSERT_TRUE(normalB);
    EXPECT_EQ(normalB->GetLevelJson(7), Board("built-in B/7"));
    // The same catalogue object answered with its built-in text just before, so level files are
    // looked up on each call and not remembered.
    data.WriteFile("server_levels/Level 7.txt", Packed(Board("server")));
    EXPECT_EQ(normalB->GetLevelJson(7), Board("server"));

    // The normal catalogue is loaded again once the held one has gone.
    resources.WriteFile("Games/GameLevelConfigs.json", R"({"levels": [{"level": 1, "difficulty": 3}]})");
    EXPECT_EQ(GameLevelConfigs::Instance()->GetLevelDifficulty(1), LevelDifficulty::EASY);  // still held
    // Clearing the assets is not enough to reload: Instance() hands out the old object while
    // "normal" holds it. After the reset, the rewritten file is read and level 1 goes from
    // difficulty 0 to 3.
    GameplayAssets::Clear();
    EXPECT_EQ(GameLevelConfigs::Instance()->GetLevelDifficulty(1), LevelDifficulty::EASY);  // held here
    normal.reset();
    EXPECT_EQ(GameLevelConfigs::Instance()->GetLevelDifficulty(1), LevelDifficulty::VERY_HARD);
}

// Stages are counted from 0 and moved into the range of the day: with three stages, 5 becomes 2
// and gives "Daily/4-3", while -1 becomes 0 and gives "Daily/4-1".
TEST_F(LevelCatalogue, DailyStagesAreMovedIntoTheDay) {
    const auto daily =
        GameplayAssets::Get<GameDailyChallengeLevelConfigs>(GameDailyChallengeLevelConfigs::PATH);
    ASSERT_TRUE(daily);
    struct Case {
        int stage;
        const char* board;
    };
    for (const Case& c : {Case{0, "Daily/4-1"}, Case{1, "Daily/4-2"}, Case{2, "Daily/4-3"},
                          Case{5, "Daily/4-3"}, Case{-1, "Daily/4-1"}}) {
        EXPECT_EQ(daily->GetLevelJson(4, c.stage), Board(std::string("built-in ") + c.board)) << c.stage;
    }
    // Day 5 is listed without stages and day 9 is not listed; both end in empty text and the same
    // message, so there is no stage to move to.
    for (int day : {5, 9}) {
        LogCapture log;
        EXPECT_EQ(daily->GetLevelJson(day, 0), "");
        EXPECT_TRUE(log.Contains("NULL LEVEL " + std::to_string(day)));
    }
    const GameDailyChallengeLevelConfig* day = nullptr;
    EXPECT_TRUE(daily->TryGetDailyConfigByLevel(4, day));
    ASSERT_TRUE(day);
    EXPECT_EQ(day->levels.size(), 3u);
    EXPECT_FALSE(daily->TryGetDailyConfigByLevel(6, day));
}

// The suite name is an alias of the base fixture, so the temporary catalogues above are not
// written for this test.
TEST_F(ShippedCatalogue, ShippedCatalogueHoldsTheFirstLevels) {
    const auto catalogue = GameLevelConfigs::Instance();
    ASSERT_TRUE(catalogue);
    for (int level : {1, 2, 3}) EXPECT_FALSE(catalogue->GetLevelJsonLocal(level).empty()) << level;
    EXPECT_EQ(catalogue->GetLevelDifficulty(3), LevelDifficulty::EASY);  // levels 1 to 5 teach
}

}  // namespace
