// The developer's --level N through the real executable, headless, on an empty data folder: a
// level that plays becomes the player's level (its tutorials and dialogs go by it), and a level
// the catalogue lacks sends the player home to a drawn level map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path kShots = std::filesystem::path(KELVORA_BINARY_DIR) / "developer-level";

int Play(int level, const std::string& script, const testkit::TempDir& data) {
    return apptest::KelvoraRun{.in = kShots,
                               .dataDir = data.Str(),
                               .log = (data / "log.txt").string(),
                               .script = apptest::Script(script),
                               .options = "--level " + std::to_string(level) + " --seed 7"}
        .Run();
}

TEST(DeveloperLevelRun, LevelSixOnAFreshFolderIsPlayedAsThePlayersLevelSix) {
    testkit::TempDir data;
    ASSERT_EQ(Play(6, "developer-level.txt", data), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(kShots / "try-again-dialog.png"));
}

TEST(DeveloperLevelRun, ALevelTheCatalogueLacksGoesHomeToADrawnMap) {
    testkit::TempDir data;
    ASSERT_EQ(Play(999, "developer-level-missing.txt", data), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(kShots / "developer-level-missing-home.png"));
}

}  // namespace
