// The daily missions through the real executable: two won levels complete the coin mission, and
// its claim and the login's reach the save.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TempDir.h"

namespace {

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunKelvora(const testkit::TempDir& dir, const std::string& options, const std::string& script) {
    return Shell("cd '" + dir.Str() + "' && '" + KELVORA_EXE + "' --headless --clock 2026-03-02T10:00:00Z " +
                 options + " --data-dir data --log log.txt --script '" + KELVORA_SCRIPTS + "/" + script +
                 "' 2>/dev/null");
}

nlohmann::json Dump(const testkit::TempDir& dir) {
    const std::string out = (dir / "dump.json").string();
    if (Shell(std::string(KELVORA_SAVE_TOOL) + " dump '" + (dir / "data/save/player.dat").string() + "' > '" +
              out + "'") != 0)
        return {};
    return nlohmann::json::parse(dir.ReadFile("dump.json"), nullptr, false);
}

// The screenshot's pixel at (x, y), top-left origin, as 0xRRGGBB.
uint32_t Pixel(const std::filesystem::path& file, int x, int y) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) return 0xFFFFFFFF;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    const uint32_t c = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    SDL_FreeSurface(s);
    return c;
}

bool Near(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {16, 8, 0}) {
        const int c = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        d += c * c;
    }
    return d < 900;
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
    EXPECT_TRUE(Near(Pixel(shot, 768, 600), 0x3FA34D)) << std::hex << Pixel(shot, 768, 600);
    EXPECT_TRUE(Near(Pixel(shot, 768, 1325), 0x5A6A88)) << std::hex << Pixel(shot, 768, 1325);
}

}  // namespace
