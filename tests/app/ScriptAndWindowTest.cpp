/*
 * Drives the built executable with small scripts or command-line options and judges each run by
 * its exit code, its log and the pictures it leaves. The script cases and the screenshot option
 * run headless, while the last case opens a window on a virtual display and is skipped where Xvfb
 * is absent.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Script, RunsCommandsAndStopsAtTheFirstFailureNamingTheLine) {
    testkit::TempDir dir;
    dir.WriteFile("ok.txt", "# a comment\nframes 3\nwait 0.5\ntap 540 960\nscreenshot " + (dir / "a.png").string() +
                                "\nexpect-active Nowhere false\n");
    // The blank second line still counts, so the failing command is reported as bad.txt:3. In
    // ok.txt the same unknown name passes, because a missing object satisfies an expectation of
    // false.
    dir.WriteFile("bad.txt", "frames 1\n\nexpect-active Nowhere true\nframes 1\n");
    dir.WriteFile("unknown.txt", "jump 3\n");
    auto run = [&](const std::string& script, const std::string& log = "") {
        return apptest::KelvoraRun{.log = log, .script = (dir / script).string()}.Run();
    };
    const std::string log = (dir / "log.txt").string();
    EXPECT_EQ(run("ok.txt"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
    EXPECT_EQ(run("bad.txt", log), 1);
    EXPECT_NE(Slurp(log).find("bad.txt:3: expected 'Nowhere' to be active (no such object)"), std::string::npos);
    EXPECT_EQ(run("unknown.txt"), 1);
    // A script that cannot be found exits with 2, which keeps it apart from the 1 of a command
    // that failed or is unknown.
    EXPECT_EQ(run("missing.txt"), 2);
}

TEST(Script, ScreenshotOptionWritesTheFrame) {
    testkit::TempDir dir;
    std::string shot = (dir / "f10.png").string();
    // The run lasts 12 frames so that frame 10, named after the @, is reached before the exit.
    EXPECT_EQ(apptest::KelvoraRun{.options = "--frames 12 --screenshot " + shot + "@10"}.Run(), 0);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
}

// A real window on a virtual X server: it opens, draws, answers, and closes when asked.
TEST(Window, OpensUnderXvfbDrawsAFrameAndCloses) {
    if (!apptest::VirtualDisplay::available()) GTEST_SKIP() << "Xvfb is not installed";
    testkit::TempDir dir;
    std::string shot = (dir / "window.png").string();
    int rc = -1;
    {
        // The display has to outlive the run, since the child process draws on it; the block
        // closes it before the picture is examined.
        const apptest::VirtualDisplay screen(90, 500);
        rc = apptest::KelvoraRun{.headless = false,
                                 .options = "--frames 30 --screenshot " + shot + "@20",
                                 .environment = screen.environment()}
                 .Run();
    }
    ASSERT_EQ(rc, 0);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    // Not blank: the clear colour covers the window.
    SDL_LockSurface(png);
    uint32_t first = *static_cast<uint32_t*>(png->pixels);
    SDL_UnlockSurface(png);
    // The mask drops the top byte, so a black pixel with a filled top byte still fails.
    EXPECT_NE(first & 0xFFFFFF, 0u);
    EXPECT_GT(png->w, 100);
    SDL_FreeSurface(png);
}

}  // namespace
