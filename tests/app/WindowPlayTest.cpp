// The game in a real window on a virtual X server, played with clicks at window pixels that
// take the road a player's mouse takes (the window system's event queue, then the display): a
// click lands on the game pixel under it at every window size, and a fresh install is played
// through its first levels and every home walk-through in a scaled window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/storage/Settings.h"
#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

struct Size {
    const char* screen;
    int width, height;  // the game's window on that screen: nine tenths of it, scaled
};

// A window pixel's game pixel (origin top-left), worked out here on its own: the 1080 x 1920
// picture scaled to fit, centred.
void GamePixel(const Size& s, int x, int y, double& gx, double& gy) {
    const double scale = std::min(s.width / 1080.0, s.height / 1920.0);
    gx = (x - (s.width - 1080.0 * scale) / 2) / scale;
    gy = (y - (s.height - 1920.0 * scale) / 2) / scale;
}

TEST(WindowInput, AClickAtAWindowPixelLandsOnTheGamePixelUnderItAtEverySize) {
    if (!apptest::VirtualDisplay::available()) GTEST_SKIP() << "Xvfb is not installed";
    const Size sizes[] = {{"1125x2000", 1013, 1800}, {"800x600", 304, 540}, {"1500x1400", 709, 1260}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.screen);
        testkit::TempDir dir;
        std::string script = "frames 3\nexpect-window " + std::to_string(s.width) + " " +
                             std::to_string(s.height) + "\n";
        const int points[][2] = {{s.width / 2, s.height / 2}, {3, 3}, {s.width - 4, s.height - 4},
                                 {s.width * 9 / 10, s.height / 6}};
        for (const auto& p : points) {
            double gx = 0, gy = 0;
            GamePixel(s, p[0], p[1], gx, gy);
            script += "window-tap " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\nexpect-pointer " +
                      std::to_string(std::lround(gx)) + " " + std::to_string(std::lround(gy)) + "\n";
        }
        dir.WriteFile("taps.txt", script);
        int rc = -1;
        {
            const apptest::VirtualDisplay screen(700, 300, s.screen);
            rc = apptest::KelvoraRun{.headless = false,
                                     .dataDir = (dir / "data").string(),
                                     .log = (dir / "log.txt").string(),
                                     .script = (dir / "taps.txt").string(),
                                     .options = "--no-startup",
                                     .environment = screen.environment()}
                     .Run();
        }
        EXPECT_EQ(rc, 0) << dir.ReadFile("log.txt");
    }
}

// The first session as a player meets it, in a window scaled to 1013 x 1800: the consent answer
// is the button aimed at, every walk-through step of the first home visits passes with a tap on
// its hole, and twelve wins make twelve levels.
TEST(WindowPlaythrough, AFreshInstallPlaysToLevelTwelveAndThroughEveryWalkThroughWithTheMouse) {
    if (!apptest::VirtualDisplay::available()) GTEST_SKIP() << "Xvfb is not installed";
    testkit::TempDir dir;
    const auto shots = std::filesystem::path(KELVORA_BINARY_DIR) / "window-playthrough";
    int rc = -1;
    {
        const apptest::VirtualDisplay screen(700, 300, "1125x2000");
        rc = apptest::KelvoraRun{.headless = false,
                                 .in = shots,
                                 .dataDir = (dir / "data").string(),
                                 .log = (dir / "log.txt").string(),
                                 .script = apptest::Script("window-playthrough.txt"),
                                 .options = "--seed 7 --clock 2026-03-02T10:00:00Z --tz +00:00",
                                 .environment = screen.environment()}
                 .Run();
    }
    ASSERT_EQ(rc, 0) << dir.ReadFile("log.txt");
    engine::Settings stored(dir / "data" / engine::Settings::kFileName);
    EXPECT_EQ(stored.GetInt("_KEY_ADS_CONSENT", -1), 1) << "the tap aimed at Allow answered Allow";
    EXPECT_EQ(apptest::DumpSave(dir / "data")["level"]["rewardDatas"]["currentStep"], 12);
    EXPECT_TRUE(std::filesystem::exists(shots / "window-first-home-visit.png"));
}

TEST(WindowInput, TheWindowCommandsRefuseARunWithoutAWindow) {
    testkit::TempDir dir;
    dir.WriteFile("tap.txt", "window-tap 10 10\n");
    const apptest::KelvoraRun run{.dataDir = (dir / "data").string(),
                                  .log = (dir / "log.txt").string(),
                                  .script = (dir / "tap.txt").string(),
                                  .options = "--no-startup"};
    EXPECT_EQ(run.Run(), 1);
    EXPECT_NE(dir.ReadFile("log.txt").find("tap.txt:1: window-tap needs a window: run without --headless"),
              std::string::npos)
        << dir.ReadFile("log.txt");
}

}  // namespace
