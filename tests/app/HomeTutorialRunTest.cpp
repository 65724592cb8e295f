// The home tutorial through the real executable: over a returning player's home screen, its
// overlay darkens everything except the highlighted control, and taps move it along; then the
// home page's missions button opens the missions dialog. The first trip home after the levels
// played straight from the start hands over to the home tutorial.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/UserBagDatas.h"
#include "gameplay/JoinGameManager.h"
#include "home/TutorialManager.h"
#include "online/config/CRemoteConfigManager.h"
#include "tests/app/InProcessGame.h"
#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

// The runs' own instant: a save written then has its ranking periods still running.
engine::DateTime RunInstant() {
    return engine::DateTime(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Utc);
}

// The screenshot's pixel at (x, y), top-left origin, as 0xRRGGBB.
uint32_t Pixel(const std::filesystem::path& file, int x, int y) {
    return apptest::Screenshot(file).At(x, y);
}

int Brightness(uint32_t rgb) {
    return static_cast<int>(((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF));
}

TEST(HomeTutorialRun, TheHomeTutorialDarkensTheHomeScreenExceptItsHighlight) {
    testkit::TempDir dir;
    // A player who has cleared eleven levels and answered the consent question: the start-up
    // shows the home screen.
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(dir / "data", 12, -1, RunInstant()));
    const apptest::KelvoraRun run{.in = dir.Path(),
                                  .dataDir = "data",
                                  .log = "log.txt",
                                  .script = apptest::Script("home-tutorial.txt"),
                                  .options = "--clock 2026-03-02T10:00:00Z"};
    ASSERT_EQ(run.Run(), 0) << dir.ReadFile("log.txt");
    const std::filesystem::path shot = dir / "home-tutorial.png";
    // The bottom bar inside the hole around the shop tab keeps its colour; beside it, over the
    // rooms tab, it is darkened.
    const int inside = Brightness(Pixel(shot, 316, 1714));
    const int outside = Brightness(Pixel(shot, 132, 1714));
    EXPECT_GT(inside, outside + 60) << std::hex << Pixel(shot, 316, 1714) << " " << Pixel(shot, 132, 1714);
    // Kept beside the other runs' pictures, for docs/screenshots.
    const auto kept = std::filesystem::path(KELVORA_BINARY_DIR) / "home-tutorial";
    std::filesystem::create_directories(kept);
    std::filesystem::copy_file(shot, kept / "home-tutorial.png",
                               std::filesystem::copy_options::overwrite_existing);
}

// The level that sends a new player home for the first time is level 1 here (remote value 1):
// its win counts down to home on its own, the tutorial's bag is in the first slot, and the home
// queue runs the three walk-throughs in order. The home screen's own step has nothing to point
// at and is left out; the first room's step rings the first room's join button.
TEST(HomeTutorialRun, TheFirstTripHomeBringsTheTutorialBagAndTheHomeWalkThroughs) {
    apptest::InProcessGame game;
    game.StoreSetting(CRemoteConfigKey::KEY_level_not_back_to_main, 1);
    std::vector<int> begun;
    const auto key = engine::EventKey::Tag(&begun);
    TutorialManager::tutorialCallback.Add(key, [&](int step) { begun.push_back(step); });

    game.Start();
    ASSERT_TRUE(game.UntilTheLevelPlays());
    ASSERT_EQ(game.RunScript("tap-vehicle 0\nexpect-end WIN 30\nexpect-dialog WinGameDialogs 5\n"
                             "expect-bag 0 none\n"
                             // no Next: the dialog goes home by itself
                             "expect-active DialogCanvas/Dialogs/WinGameDialogs/Panel/BtnNext false\n"
                             "expect-screen PuzzleHomeScene 10\n"
                             "expect-bag 0 TAP_TO_UNLOCK\n"
                             "wait 1\nexpect-tutorial 200\n"),
              0);
    const UserBagData* bag = UserBagDatas::Instance()->GetBagBySlotIndex(0);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->bagId, JoinGameManager::kFirstGameBag);
    EXPECT_FALSE(UserBagDatas::Instance()->IsContainBag(1)) << "one bag";
    EXPECT_TRUE(game.kit().log().ContainsSubstring("home tutorial step 100 has nothing to point at"));
    EXPECT_EQ(begun, (std::vector<int>{200}));
    auto* tutorial = TutorialManager::Instance();
    ASSERT_TRUE(tutorial->panelFace && tutorial->panelFace->targetPanel);
    EXPECT_NE(tutorial->panelFace->targetPanel->gameObject()->name().find("Join"), std::string::npos)
        << tutorial->panelFace->targetPanel->gameObject()->name();
    TutorialManager::tutorialCallback.Remove(key);
}

}  // namespace
