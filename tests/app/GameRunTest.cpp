// The real executable keeps the player's data in the folder it is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/GameDatas.h"
#include "platform/codec/SaveKeys.h"
#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

// Decodes the save a run left behind and gives its session count. A save that doesn't decode, or
// decodes to no root, gives -1, which matches neither expected count, so a broken save fails the
// comparison and no null root is read.
int SessionsInSave(const testkit::TempDir& dir) {
    const std::string text = dir.ReadFile("save/player.dat");
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    std::unique_ptr<GameDatas> root;
    if (!engine::save::Decode<GameDatas>(bytes, root) || !root) return -1;
    return root->userBehaviorData->_sessionSinceInstall;
}

TEST(GameRun, SavesInTheDataFolderAndLoadsItOnTheNextRun) {
    testkit::TempDir dir;
    const apptest::KelvoraRun run{.dataDir = dir.Str(), .options = "--frames 10"};
    ASSERT_EQ(run.Run(), 0);
    ASSERT_TRUE(std::filesystem::exists(dir / "save/player.dat"));
    EXPECT_EQ(SessionsInSave(dir), 1);
    // The same run object starts the executable again over the same folder. A count still at 1
    // here would mean the second run had begun a new save.
    ASSERT_EQ(run.Run(), 0);
    EXPECT_EQ(SessionsInSave(dir), 2) << "the second run loaded the first one's save";
}

TEST(GameRun, StartUpRemovesTheTemporaryFilesOfInterruptedSaves) {
    testkit::TempDir dir;
    // One leftover lies in the save folder and one in the data folder's root, so the logged count
    // of 2 needs both places swept.
    dir.WriteFile("save/.player.dat.tmp-0123456789ab", "half a save");
    dir.WriteFile(".kelvora-settings.db.tmp-ba9876543210", "half a file");
    const apptest::KelvoraRun run{
        .dataDir = dir.Str(), .log = (dir / "log.txt").string(), .options = "--frames 10"};
    ASSERT_EQ(run.Run(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "save/.player.dat.tmp-0123456789ab"));
    EXPECT_FALSE(std::filesystem::exists(dir / ".kelvora-settings.db.tmp-ba9876543210"));
    EXPECT_NE(dir.ReadFile("log.txt").find("removed 2 temporary files of interrupted writes"),
              std::string::npos);
    EXPECT_EQ(SessionsInSave(dir), 1) << "the run itself still saves";
}

}  // namespace
