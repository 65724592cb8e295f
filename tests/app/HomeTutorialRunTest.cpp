// The home tutorial through the real executable: over a returning player's home screen, its
// overlay darkens everything except the highlighted control, and taps move it along; then the
// home page's missions button opens the missions dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
