#include <gtest/gtest.h>

#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

// Xvfb's OpenGL is Mesa's software rasteriser, so the window chooses the software path by itself;
// the setting forces either. Each path says in the log which it took, and draws the frame.
TEST(WindowPathRun, TheLogNamesThePathAndEachPathDrawsTheFrame) {
    if (!apptest::VirtualDisplay::available()) GTEST_SKIP() << "Xvfb is not installed";
    const struct {
        std::string setting;
        std::string logged;
    } cases[] = {
        {"", "the window is drawn in software and shown on its plain surface (OpenGL runs on the processor"},
        {"software", "the window is drawn in software and shown on its plain surface (KELVORA_RENDERER=software"},
        {"opengl", "the window is drawn through OpenGL (KELVORA_RENDERER=opengl"},
        {"sideways", "KELVORA_RENDERER is \"sideways\"; it takes opengl, software or auto"},
    };
    const apptest::VirtualDisplay screen(700, 300);
    for (const auto& c : cases) {
        testkit::TempDir dir;
        const std::string shot = (dir / "frame.png").string();
        const int rc = apptest::KelvoraRun{.headless = false,
                                           .dataDir = dir.Str(),
                                           .log = (dir / "log.txt").string(),
                                           .options = "--frames 20 --screenshot " + shot + "@10",
                                           .environment = screen.environment() + " KELVORA_RENDERER=" + c.setting}
                           .Run();
        ASSERT_EQ(rc, 0) << c.setting;
        EXPECT_NE(dir.ReadFile("log.txt").find(c.logged), std::string::npos) << dir.ReadFile("log.txt");
        const apptest::Screenshot frame(shot);
        ASSERT_GT(frame.width(), 100) << c.setting;
        // The loading cover, not a cleared or black window.
        EXPECT_FALSE(apptest::ColourNear(frame.At(frame.width() / 2, frame.height() / 2), 0x000000)) << c.setting;
    }
}

}  // namespace
