// The home screen through the real executable: a returning player's visit (the map's opening,
// Play, a win, the way home with its pop-ups), the features' pages in the pager and the pictures
// of the home screen's pages.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/GameStartup.h"
#include "data/MessagePackStartup.h"
#include "data/SaveManager.h"
#include "data/UserLevelDatas.h"
#include "platform/core/Clock.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "shell/GameDefine.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A player at shown level `level` with `exp` experience inside it, who answered the consent
// question before.
void WriteReturningPlayer(const testkit::TempDir& data, int level, int64_t exp) {
    testkit::HeadlessApp writer;
    // Written at the run's own instant: its ranking periods are still running when it plays.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Utc));
    engine::DataFolder::SetPath(writer.dataDir().Path());
    MessagePackStartup::Initialize();
    bool loaded = false;
    SaveManager::RegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded), [&] { loaded = true; });
    GameStartup::CreateManagers();
    ASSERT_TRUE(writer.FramesUntil([&] { return loaded; }, 60));
    SaveManager::UnRegisterCallbackOnDataLoaded(engine::EventKey::Tag(&loaded));
    UserLevelDatas::Instance()->SetCurrentLevelUi(level);
    UserLevelDatas::Instance()->rewardDatas->currentValue = exp;
    ASSERT_TRUE(SaveManager::Instance()->SaveDataInstantly());
    engine::Settings::Shared().SetInt(GameDefine::_KEY_ADS_CONSENT, 1);
    engine::Settings::Shared().Save();
    std::filesystem::copy(
        writer.dataDir().Path(), data.Path(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    engine::DataFolder::Reset();
}

int RunScript(const testkit::TempDir& data, const std::string& script, const std::filesystem::path& cwd) {
    std::filesystem::create_directories(cwd);
    return Shell("cd '" + cwd.string() + "' && " + KELVORA_EXE +
                 " --headless --seed 7 --clock 2026-03-02T10:00:00Z" + " --data-dir '" + data.Str() +
                 "' --log '" + (data / "log.txt").string() + "' --script '" + KELVORA_SCRIPTS + "/" + script +
                 "' 2>/dev/null");
}

TEST(HomeVisitRun, AReturningPlayerPlaysFromTheHomeScreenAndComesBackOneLevelUp) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(WriteReturningPlayer(data, 12, 2));
    const auto shots = std::filesystem::path(KELVORA_BINARY_DIR) / "home-visit";
    ASSERT_EQ(RunScript(data, "home-visit.txt", shots), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(shots / "home-page.png"));
}

TEST(HomeVisitRun, TheHomeScreensPicturesAreTakenThroughTheExecutable) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(WriteReturningPlayer(data, 12, 0));
    const auto shots = std::filesystem::path(KELVORA_BINARY_DIR) / "home-screens";
    ASSERT_EQ(RunScript(data, "home-screens.txt", shots), 0) << data.ReadFile("log.txt");
    for (const char* shot : {"home-page.png", "home-icon-locked.png", "home-store-page.png",
                             "home-icon-unlocked.png", "level-reward-dialog.png"})
        EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

// The battle pass reached by the player-level track: one win short of the track's pass step, the
// win brings its season pop-ups and its walk-through on the way home.
TEST(HomeVisitRun, TheBattlePassUnlockWalksThePlayerToItsButton) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(WriteReturningPlayer(data, 4, 0));
    {
        // Home between levels from level 2 on, so the win comes back to the home screen.
        engine::Settings stored(data.Path() / engine::Settings::kFileName);
        stored.SetInt("level_not_back_to_main", 1);
    }
    const auto shots = std::filesystem::path(KELVORA_BINARY_DIR) / "battle-pass-unlock";
    ASSERT_EQ(RunScript(data, "battle-pass-unlock.txt", shots), 0) << data.ReadFile("log.txt");
    EXPECT_TRUE(std::filesystem::exists(shots / "battle-pass-unlock.png"));
}

TEST(HomeVisitRun, TheEventPageHoldsTheEventList) {
    testkit::TempDir data;
    ASSERT_NO_FATAL_FAILURE(WriteReturningPlayer(data, 12, 0));
    const auto cwd = std::filesystem::path(KELVORA_BINARY_DIR) / "home-pages";
    ASSERT_EQ(RunScript(data, "home-pages.txt", cwd), 0) << data.ReadFile("log.txt");
}

}  // namespace
