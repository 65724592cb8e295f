#include <gtest/gtest.h>

#include <SDL_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

int Shell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Script, RunsCommandsAndStopsAtTheFirstFailureNamingTheLine) {
    testkit::TempDir dir;
    dir.WriteFile("ok.txt", "# a comment\nframes 3\nwait 0.5\ntap 540 960\nscreenshot " + (dir / "a.png").string() +
                                "\nexpect-active Nowhere false\n");
    dir.WriteFile("bad.txt", "frames 1\n\nexpect-active Nowhere true\nframes 1\n");
    dir.WriteFile("unknown.txt", "jump 3\n");
    std::string exe = KELVORA_EXE;
    std::string log = (dir / "log.txt").string();
    EXPECT_EQ(Shell(exe + " --headless --script " + (dir / "ok.txt").string() + " 2>/dev/null"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));
    EXPECT_EQ(Shell(exe + " --headless --log " + log + " --script " + (dir / "bad.txt").string() + " 2>/dev/null"), 1);
    EXPECT_NE(Slurp(log).find("bad.txt:3: expected 'Nowhere' to be active (no such object)"), std::string::npos);
    EXPECT_EQ(Shell(exe + " --headless --script " + (dir / "unknown.txt").string() + " 2>/dev/null"), 1);
    EXPECT_EQ(Shell(exe + " --headless --script " + (dir / "missing.txt").string() + " 2>/dev/null"), 2);
}

TEST(Script, ScreenshotOptionWritesTheFrame) {
    testkit::TempDir dir;
    std::string shot = (dir / "f10.png").string();
    EXPECT_EQ(Shell(std::string(KELVORA_EXE) + " --headless --frames 12 --screenshot " + shot + "@10 2>/dev/null"), 0);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
}

// A real window on a virtual X server: it opens, draws, answers, and closes when asked.
TEST(Window, OpensUnderXvfbDrawsAFrameAndCloses) {
    if (Shell("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    testkit::TempDir dir;
    int displayNumber = 90 + static_cast<int>(getpid() % 500);
    pid_t xvfb = fork();
    if (xvfb == 0) {
        std::string d = ":" + std::to_string(displayNumber);
        execlp("Xvfb", "Xvfb", d.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", (char*)nullptr);
        _exit(127);
    }
    std::string socket = "/tmp/.X11-unix/X" + std::to_string(displayNumber);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) usleep(50000);
    std::string shot = (dir / "window.png").string();
    // LeakSanitizer reports X and GL libraries' own allocations in windowed runs; they are not ours.
    int rc = Shell("DISPLAY=:" + std::to_string(displayNumber) + " ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy " +
                 KELVORA_EXE + " --frames 30 --screenshot " + shot + "@20 2>/dev/null");
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    ASSERT_EQ(rc, 0);
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    // Not blank: the clear colour covers the window.
    SDL_LockSurface(png);
    uint32_t first = *static_cast<uint32_t*>(png->pixels);
    SDL_UnlockSurface(png);
    EXPECT_NE(first & 0xFFFFFF, 0u);
    EXPECT_GT(png->w, 100);
    SDL_FreeSurface(png);
}

}  // namespace
