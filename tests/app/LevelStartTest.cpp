// The real executable asked for a level it cannot lay out: a catalogue that cannot be read, a
// level whose text is empty, missing or absent from the catalogue. Each run logs the catalogue
// and the reason, lays nothing out, and takes the player home, as every join of a level without
// text does, instead of leaving an empty board that never ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

struct Case {
    const char* name;
    std::function<void(const testkit::TempDir& resources)> damage;
    int level;
    std::vector<std::string> lines;  // log lines expected, each as a substring
};

TEST(LevelStart, ALevelWithoutUsableTextIsNotLaidOutAndThePlayerGoesHome) {
    const std::filesystem::path source = std::filesystem::path(KELVORA_SOURCE_DIR) / "resources";
    const Case cases[] = {
        {"empty catalogue",
         [](const auto& r) { r.WriteFile("Games/GameLevelConfigs.json", ""); },
         1,
         {"Asset Games/GameLevelConfigs could not be loaded: Games/GameLevelConfigs.json is empty",
          "Level 1 cannot start: the level catalogue Games/GameLevelConfigs cannot be read."}},
        {"cut catalogue",
         [](const auto& r) { r.WriteFile("Games/GameLevelConfigs.json", "{\"levels\": [{\"lev"); },
         1,
         {"Asset Games/GameLevelConfigs could not be loaded: Games/GameLevelConfigs.json: invalid JSON",
          "Level 1 cannot start: the level catalogue Games/GameLevelConfigs cannot be read."}},
        {"empty level text",
         [](const auto& r) { r.WriteFile("Levels/Level 2.json", ""); },
         2,
         {"Level 2 has no text: Levels/Level 2 is empty", "CAN NOT FIND JSON LEVEL: 2",
          "Level 2 cannot start: the level catalogue Games/GameLevelConfigs gives it no text."}},
        {"missing level text",
         [](const auto& r) { std::filesystem::remove(r / "Levels/Level 2.json"); },
         2,
         {"Level 2 has no text: no asset Levels/Level 2", "CAN NOT FIND JSON LEVEL: 2"}},
        {"level beyond the catalogue",
         [](const auto&) {},
         9999,
         {"Incoming 9999", "CAN NOT FIND JSON LEVEL: 9999",
          "Level 9999 cannot start: the level catalogue Games/GameLevelConfigs gives it no text."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempDir resources, data;
        std::filesystem::copy(source, resources.Path(), std::filesystem::copy_options::recursive);
        c.damage(resources);
        data.WriteFile("home.txt", "expect-screen PuzzleHomeScene 10\n");
        const apptest::KelvoraRun run{.dataDir = data.Str(),
                                      .log = (data / "log.txt").string(),
                                      .script = (data / "home.txt").string(),
                                      .options = "--level " + std::to_string(c.level),
                                      .environment = "KELVORA_RESOURCES='" + resources.Str() + "'"};
        EXPECT_EQ(run.Run(), 0);
        const std::string log = data.ReadFile("log.txt");
        for (const std::string& line : c.lines)
            EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
        EXPECT_EQ(log.find("game json is error!"), std::string::npos) << "an empty board was laid out";
    }
}

}  // namespace
