// The daily missions through the real executable: two won levels complete the coin mission, and
// its claim and the login's reach the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::ColourNear;

int RunKelvora(const testkit::TempDir& dir, const std::string& options, const std::string& script) {
    return apptest::KelvoraRun{.in = dir.Path(),
                               .dataDir = "data",
                               .log = "log.txt",
                               .script = apptest::Script(script),
                               .options = "--clock 2026-03-02T10:00:00Z " + options}
        .Run();
}

nlohmann::json Dump(const testkit::TempDir& dir) {
    return apptest::DumpSave(dir / "data");
}

// The screenshot's pixel at (x, y), top-left origin, as 0xRRGGBB.
uint32_t Pixel(const std::filesystem::path& file, int x, int y) {
    return apptest::Screenshot(file).At(x, y);
}

TEST(MissionRun, TwoWinsCompleteTheCoinMissionAndBothClaimsReachTheSave) {
    testkit::TempDir dir;
    ASSERT_EQ(RunKelvora(dir, "--level 1 --seed 1", "missions.txt"), 0) << dir.ReadFile("log.txt");
    const nlohmann::json save = Dump(dir);
    ASSERT_TRUE(save.is_object()) << "the save inspector printed no JSON";
    int claimed = 0;
    for (const auto& mission : save["missions"]["missions"]) {
        const std::string kind = mission["type"]["name"];
        if (kind == "COINS_EARN" || kind == "LOGIN") {
            EXPECT_TRUE(mission["isClaim"].get<bool>()) << kind;
            ++claimed;
        } else {
            EXPECT_FALSE(mission["isClaim"].get<bool>()) << kind;
        }
    }
    EXPECT_EQ(claimed, 2);
    for (const auto& entry : save["userBooster"]["boosters"]) {
        if (entry["type"]["name"] == "Coin")
            EXPECT_EQ(entry["value"].get<double>(), 1250);  // 1000 + 2 x 100 + 50
        if (entry["type"]["name"] == "Gem") EXPECT_EQ(entry["value"].get<double>(), 15);  // 10 + 5
    }
    // The coin mission's green claim button heads the list; the claimed login's grey done button
    // ends it.
    const std::filesystem::path shot = dir / "mission-dialog.png";
    EXPECT_TRUE(ColourNear(Pixel(shot, 768, 600), 0x3FA34D)) << std::hex << Pixel(shot, 768, 600);
    EXPECT_TRUE(ColourNear(Pixel(shot, 768, 1325), 0x5A6A88)) << std::hex << Pixel(shot, 768, 1325);
}

}  // namespace
