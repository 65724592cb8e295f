// The real executable playing a level: started straight on the gameplay world with --level,
// driven by a script whose tap-vehicle clicks a vehicle, headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TempDir.h"

namespace {

int Shell(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The vehicles under the board's bus manager, in creation order, with their places on the board.
std::vector<std::string> VehiclePlaces(const std::filesystem::path& dump) {
    std::ifstream in(dump);
    const nlohmann::json scenes = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> places;
    if (!scenes.is_array()) return places;
    for (const auto& scene : scenes) {
        if (scene["scene"] != "Gameplay") continue;
        for (const auto& root : scene["roots"]) {
            if (root["name"] != "Board") continue;
            for (const auto& child : root["children"]) {
                if (child["name"] != "Buses") continue;
                for (const auto& vehicle : child["children"])
                    if (vehicle["name"] != "FX") places.push_back(vehicle["transform"].value("position", ""));
            }
        }
    }
    return places;
}

// Plays level 3: waits for its start, clicks vehicle 3 (nothing stands in its way), lets it
// drive, and dumps the scenes before and after.
void WriteScript(const testkit::TempDir& dir) {
    dir.WriteFile("play.txt", "frames 80\ndump " + (dir / "before.json").string() +
                                  "\ntap-vehicle 3\nwait 1.5\ndump " + (dir / "after.json").string() +
                                  "\nscreenshot " + (dir / "board.png").string() + "\n");
}

void ExpectOnlyVehicleThreeMoved(const testkit::TempDir& dir) {
    const auto before = VehiclePlaces(dir / "before.json");
    const auto after = VehiclePlaces(dir / "after.json");
    ASSERT_EQ(before.size(), 9u) << "level 3 has nine vehicles";
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i == 3)
            EXPECT_NE(after[i], before[i]) << "the clicked vehicle drove to its slot";
        else
            EXPECT_EQ(after[i], before[i]) << "vehicle " << i;
    }
}

TEST(GameplayRun, TheLevelOptionStartsTheLevelAndAScriptTapsAVehicle) {
    testkit::TempDir dir;
    WriteScript(dir);
    const std::string run = std::string(KELVORA_EXE) + " --headless --level 3 --data-dir '" + dir.Str() +
                            "' --script " + (dir / "play.txt").string() + " 2>/dev/null";
    ASSERT_EQ(Shell(run), 0);
    ExpectOnlyVehicleThreeMoved(dir);
    dir.WriteFile("missing.txt", "frames 80\ntap-vehicle 42\n");
    const std::string missing = std::string(KELVORA_EXE) + " --headless --level 3 --data-dir '" + dir.Str() +
                                "' --log " + (dir / "log.txt").string() + " --script " +
                                (dir / "missing.txt").string() + " 2>/dev/null";
    EXPECT_EQ(Shell(missing), 1);
    EXPECT_NE(dir.ReadFile("log.txt").find("missing.txt:2: no vehicle 42 on the board"), std::string::npos);
}

// In a window the click goes through the same input service as the SDL pump's mouse events.
TEST(GameplayRun, AClickOnAVehicleInAWindowTapsIt) {
    if (Shell("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    testkit::TempDir dir;
    WriteScript(dir);
    const int displayNumber = 600 + static_cast<int>(getpid() % 300);
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        const std::string d = ":" + std::to_string(displayNumber);
        execlp("Xvfb", "Xvfb", d.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", (char*)nullptr);
        _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(displayNumber);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) usleep(50000);
    // LeakSanitizer reports X and GL libraries' own allocations in windowed runs; they are not ours.
    const int rc = Shell("DISPLAY=:" + std::to_string(displayNumber) +
                         " ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy " + KELVORA_EXE +
                         " --level 3 --data-dir '" + dir.Str() + "' --script " + (dir / "play.txt").string() +
                         " 2>/dev/null");
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    ASSERT_EQ(rc, 0);
    ExpectOnlyVehicleThreeMoved(dir);
    EXPECT_TRUE(std::filesystem::exists(dir / "board.png"));
}

}  // namespace
