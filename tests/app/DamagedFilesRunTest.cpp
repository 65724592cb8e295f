// The real executable on a copy of the resources with one file damaged at a time. Whatever the
// damage, the player is never stranded: a first-time player whose level 1 cannot be played is
// told so in the message box over the home screen, a returning player reaches home with the
// damaged designer file's feature at its defaults, and each run logs one error naming the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

struct Case {
    const char* name;
    std::string file;  // under the resources folder
    std::function<std::string(const std::string& original)> damage;
    std::string then;  // script lines that make the game read the file, where home does not
};

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The same bytes on every run.
std::string RandomBytes(std::size_t n) {
    std::string out(n, '\0');
    std::uint32_t state = 12345;
    for (char& c : out) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    return out;
}

// The file's JSON with one member replaced by the JSON text given (spliced in as text: a value
// nested 2,000 deep is more than the library's recursive writer can take).
std::function<std::string(const std::string&)> Member(const char* key, std::string replacement) {
    return [key, replacement](const std::string& original) {
        nlohmann::json json = nlohmann::json::parse(original);
        json[key] = "@replaced@";
        std::string text = json.dump(1);
        text.replace(text.find("\"@replaced@\""), 12, replacement);
        return text;
    };
}

int ErrorsNaming(const std::string& log, const std::string& file) {
    std::istringstream lines(log);
    int n = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.find("[error]") != std::string::npos && line.find(file) != std::string::npos) ++n;
    return n;
}

// Runs the executable on a damaged copy of the resources with `script`; the log.
std::string RunDamaged(const Case& c, const testkit::TempDir& dir, const std::string& script, int& exitCode) {
    const std::filesystem::path source = std::filesystem::path(KELVORA_SOURCE_DIR) / "resources";
    std::filesystem::copy(source, dir / "resources", std::filesystem::copy_options::recursive);
    const std::string original = dir.ReadFile("resources/" + c.file);
    dir.WriteFile("resources/" + c.file, c.damage(original));
    dir.WriteFile("script.txt", script);
    const apptest::KelvoraRun run{.in = dir.Path(),
                                  .dataDir = "data",
                                  .log = "log.txt",
                                  .script = "script.txt",
                                  .environment = "KELVORA_RESOURCES='" + (dir / "resources").string() + "'"};
    exitCode = run.Run();
    return dir.ReadFile("log.txt");
}

TEST(DamagedFiles, AFirstTimePlayerWhoseLevelOneCannotBePlayedIsToldSoOverTheHomeScreen) {
    const Case cases[] = {
        {"cut in half", "Levels/Level 1.json",
         [](const std::string& t) { return t.substr(0, t.size() / 2); }},
        {"random bytes", "Levels/Level 1.json", [](const std::string&) { return RandomBytes(512); }},
        {"2,000 nested brackets", "Levels/Level 1.json", [](const std::string&) { return Nested(2000); }},
        {"VD a number", "Levels/Level 1.json", Member("VD", "7")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempDir dir;
        int exitCode = -1;
        const std::string log =
            RunDamaged(c, dir,
                       "expect-dialog ConsentAdsDialogs 5\n"
                       "wait 0.5\n"
                       "press Allow\n"
                       "expect-screen PuzzleHomeScene 5\n"
                       "expect-active MessageBoxCanvas/Box true\n"
                       "expect-text MessageBoxCanvas/Box/Panel/Message \"Level 1 could not be loaded.\"\n"
                       "wait 0.5\n"
                       "press OK\n"
                       "wait 1\n"
                       "expect-active MessageBoxCanvas/Box false\n"
                       "expect-screen PuzzleHomeScene 1\n",
                       exitCode);
        EXPECT_EQ(exitCode, 0) << log;
        EXPECT_EQ(ErrorsNaming(log, "Level 1 cannot be played: Levels/Level 1.json: "), 1) << log;
        EXPECT_EQ(log.find("game json is error!"), std::string::npos) << "an empty board was laid out";
    }
}

TEST(DamagedFiles, ADesignerFileOfTheWrongShapeIsNamedOnceAndThePlayerReachesHome) {
    const Case cases[] = {
        {"achievements a number", "Configs/AchievementConfigs.json", Member("achievemets", "7"),
         "open-dialog AchievementDialogs\nwait 1\n"},
        {"pass steps a number", "Configs/BattlePassConfigs.json", Member("batllePass", "7")},
        {"daily missions a number", "Configs/DailyMissions.json", Member("missions", "7")},
        {"events a number", "Configs/EventConfigs.json", Member("eventConfigs", "7")},
        {"piggy bank levels a number", "Configs/PiggyBankConfig.json", Member("levelEarnes", "7")},
        {"VIP levels a number", "Configs/VIPConfigs.json", Member("configs", "7")},
        {"wheels a number", "Configs/WheelConfigs.json", Member("wheelTypePanels", "7")},
        {"coin packs nested 2,000 deep", "Configs/StoreConfigs.json", Member("coins", Nested(2000))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TempDir dir;
        ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(dir / "data", 30));
        int exitCode = -1;
        const std::string log =
            RunDamaged(c, dir, "expect-screen PuzzleHomeScene 10\nwait 2\n" + c.then, exitCode);
        EXPECT_EQ(exitCode, 0) << log;
        EXPECT_EQ(ErrorsNaming(log, "'" + c.file + "'"), 1) << log;
    }
}

}  // namespace
