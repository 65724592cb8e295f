// The real executable playing a level: started straight on the gameplay world with --level,
// driven by a script whose tap-vehicle clicks a vehicle, headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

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
    const apptest::KelvoraRun run{
        .dataDir = dir.Str(), .script = (dir / "play.txt").string(), .options = "--level 3"};
    ASSERT_EQ(run.Run(), 0);
    ExpectOnlyVehicleThreeMoved(dir);
    dir.WriteFile("missing.txt", "frames 80\ntap-vehicle 42\n");
    const apptest::KelvoraRun missing{.dataDir = dir.Str(),
                                      .log = (dir / "log.txt").string(),
                                      .script = (dir / "missing.txt").string(),
                                      .options = "--level 3"};
    EXPECT_EQ(missing.Run(), 1);
    EXPECT_NE(dir.ReadFile("log.txt").find("missing.txt:2: no vehicle 42 on the board"), std::string::npos);
}

// In a window the click goes through the same input service as the SDL pump's mouse events.
TEST(GameplayRun, AClickOnAVehicleInAWindowTapsIt) {
    if (!apptest::VirtualDisplay::available()) GTEST_SKIP() << "Xvfb is not installed";
    testkit::TempDir dir;
    WriteScript(dir);
    int rc = -1;
    {
        const apptest::VirtualDisplay screen(600, 300);
        rc = apptest::KelvoraRun{.headless = false,
                                 .dataDir = dir.Str(),
                                 .script = (dir / "play.txt").string(),
                                 .options = "--level 3",
                                 .environment = screen.environment()}
                 .Run();
    }
    ASSERT_EQ(rc, 0);
    ExpectOnlyVehicleThreeMoved(dir);
    EXPECT_TRUE(std::filesystem::exists(dir / "board.png"));
}

}  // namespace
