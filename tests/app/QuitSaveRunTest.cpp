// Quitting never loses progress: a run ended by the window manager's close button, or by a
// SIGTERM, goes through focus loss as a phone's app does, and the save written there holds a
// coin payment made a (game) second before.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

// Last: Xlib's macros (None, Status, True ...) would rewrite the headers above.
#include <X11/Xlib.h>

namespace {

using apptest::Wallet;

constexpr double kSpent = 100;

// Spends coins (a coin payment asks for no save of its own), lets a second of game time pass,
// says so and plays on until it is ended.
const char* kScript =
    "frames 10\n"
    "pay BOOSTER 0 100\n"
    "wait 1\n"
    "say READY\n"
    "frames 100000000\n";

// The run, started in its own process group; its pid (the game itself: the shell execs it).
pid_t Launch(const testkit::TempDir& dir, apptest::KelvoraRun run) {
    std::ofstream(dir / "quit.txt") << kScript;
    run.in = dir.Path();
    run.dataDir = "data";
    run.log = "log.txt";
    run.script = (dir / "quit.txt").string();
    run.options = "--no-startup --clock 2026-12-26T09:00:00Z --tz +00:00 --seed 3";
    run.errors = (dir / "err.txt").string();
    std::string command = run.Command();
    const std::size_t start = command.find(" && ");
    command.insert(start == std::string::npos ? 0 : start + 4, "exec env ");
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits (real time: the run is another process) until the run said READY; false after a minute.
bool WaitReady(const testkit::TempDir& dir, pid_t pid) {
    for (int i = 0; i < 1200; ++i) {
        if (dir.ReadFile("err.txt").find("READY") != std::string::npos) return true;
        if (waitpid(pid, nullptr, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Its exit code once it ended on its own within a minute; it is killed and -1 returned otherwise.
int WaitExit(pid_t pid) {
    for (int i = 0; i < 1200; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

double CoinsBefore() {
    static const double coins = [] {
        testkit::TempDir dir;
        std::ofstream(dir / "none.txt") << "frames 10\nsave\n";
        apptest::KelvoraRun{.in = dir.Path(),
                            .dataDir = "data",
                            .script = (dir / "none.txt").string(),
                            .options = "--no-startup --clock 2026-12-26T09:00:00Z --tz +00:00 --seed 3"}
            .Run();
        return Wallet(apptest::DumpSave(dir / "data"), "Coin");
    }();
    return coins;
}

// Asks every top-level window that speaks the window manager's protocol to close, as a window
// manager's close button does.
int CloseWindows(const std::string& display) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return 0;
    const Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False);
    const Atom remove = XInternAtom(x, "WM_DELETE_WINDOW", False);
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    int closed = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            Atom* spoken = nullptr;
            int n = 0;
            bool speaks = false;
            if (XGetWMProtocols(x, children[i], &spoken, &n)) {
                for (int k = 0; k < n; ++k) speaks = speaks || spoken[k] == remove;
                XFree(spoken);
            }
            if (!speaks) continue;
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = children[i];
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(remove);
            event.xclient.data.l[1] = CurrentTime;
            XSendEvent(x, children[i], False, NoEventMask, &event);
            ++closed;
        }
        if (children) XFree(children);
    }
    XFlush(x);
    XCloseDisplay(x);
    return closed;
}

TEST(QuitSaveRun, ASigtermEndsAHeadlessRunWithASaveHoldingTheChangeOfASecondBefore) {
    ASSERT_GT(CoinsBefore(), 0);
    testkit::TempDir dir;
    const pid_t pid = Launch(dir, {});
    ASSERT_TRUE(WaitReady(dir, pid)) << dir.ReadFile("err.txt");
    kill(pid, SIGTERM);
    EXPECT_EQ(WaitExit(pid), 0) << dir.ReadFile("log.txt");
    EXPECT_EQ(Wallet(apptest::DumpSave(dir / "data"), "Coin"), CoinsBefore() - kSpent);
}

TEST(QuitSaveRun, TheWindowManagersCloseEndsAWindowRunWithASaveHoldingTheChangeOfASecondBefore) {
    if (!apptest::VirtualDisplay::available()) GTEST_SKIP() << "no Xvfb";
    ASSERT_GT(CoinsBefore(), 0);
    apptest::VirtualDisplay display(1000, 200);
    testkit::TempDir dir;
    apptest::KelvoraRun run;
    run.headless = false;
    run.environment = display.environment();
    const pid_t pid = Launch(dir, run);
    ASSERT_TRUE(WaitReady(dir, pid)) << dir.ReadFile("err.txt");
    const std::string name = display.environment().substr(8, display.environment().find(' ') - 8);
    EXPECT_EQ(CloseWindows(name), 1);
    EXPECT_EQ(WaitExit(pid), 0) << dir.ReadFile("log.txt");
    EXPECT_EQ(Wallet(apptest::DumpSave(dir / "data"), "Coin"), CoinsBefore() - kSpent);
}

}  // namespace
