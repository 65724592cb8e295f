// The executable's answer to a command line that cannot work: every such run says why on standard
// error and exits 2 (bad usage) or 1 (a run that failed), never 0 and never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

// Reads the file byte for byte, white space included. A file that cannot be opened gives an empty
// string, so a run that wrote no errors fails the message check instead of throwing here.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(KelvoraBadUsage, EachPathThatCannotWorkExitsNonZeroWithAMessage) {
    testkit::TempDir tmp;
    const auto root = tmp.Path();
    // One real file and one real folder give the cases paths of the wrong kind: the file stands
    // where a folder is needed, the folder where a file is.
    tmp.WriteFile("a-file", "not a folder");
    std::filesystem::create_directories(root / "a-folder");
    const std::string file = (root / "a-file").string();
    const std::string folder = (root / "a-folder").string();

    struct Case {
        std::string options;
        bool headless;
        int exitCode;
        // Only a part of the error output, searched for anywhere in it, so "does not exist"
        // matches whatever the temporary path is.
        std::string message;
    };
    // The quotes guard the temporary path and close before @1, so '/tmp/x/a-folder'@1 reaches the
    // program as the single argument /tmp/x/a-folder@1.
    const Case cases[] = {
        {"--data-dir '" + file + "' --frames 5", true, 2, "--data-dir '" + file + "' is a file, not a folder"},
        {"--script '" + folder + "'", true, 2, "--script '" + folder + "' is not a file"},
        {"--script '" + folder + "/missing.txt'", true, 2, "does not exist"},
        {"--frames 2 --screenshot '" + folder + "'@1", true, 2, "is a folder, not a file"},
        {"--frames 2 --screenshot '" + file + "/shot.png'@1", true, 2, "is a file, not a folder"},
        {"--frames 2 --log '" + file + "/run.log'", true, 2, "is a file, not a folder"},
        {"--frames 3 --screenshot late.png@50", true, 1,
         "the run ended at frame 3, before the screenshot 'late.png' at frame 50"},
        {"--bogus", true, 2, "unknown option '--bogus'"},
        // No window system: said, and the run goes on headless; timing a window cannot.
        {"--frames 3", false, 0, "no display to open a window on (DISPLAY is not set): running headless"},
        {"--frame-stats", false, 2, "--frame-stats times a window, and there is no display"},
    };
    int n = 0;
    // The cases share the run and data folders, but each gets its own numbered error file, so no
    // case can match a message left by an earlier one.
    for (const auto& c : cases) {
        const auto errors = root / ("errors-" + std::to_string(n++) + ".txt");
        // The data folder is left empty when the options bring their own --data-dir, so that
        // case's path is the one tested. Clearing the display variables makes the two windowed
        // cases come out the same on a desktop as on a machine without one.
        apptest::KelvoraRun run{.headless = c.headless,
                                .in = root / "run",
                                .dataDir = c.options.find("--data-dir") == std::string::npos ? (root / "data").string() : "",
                                .options = c.options,
                                .environment = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                               apptest::ResourcesVariable(),
                                .errors = errors.string()};
        EXPECT_EQ(run.Run(), c.exitCode) << c.options;
        EXPECT_NE(ReadAll(errors).find(c.message), std::string::npos) << c.options << "\n" << ReadAll(errors);
    }
}

TEST(KelvoraBadUsage, TheLogAndTheScreenshotsBothMakeTheirFolders) {
    testkit::TempDir tmp;
    // Neither logs nor shots exists beforehand, and both paths are relative to the run's folder.
    // Frame 1 lies within the 2 frames run, so the screenshot is due before the end.
    apptest::KelvoraRun run{.in = tmp.Path(),
                            .dataDir = tmp.Str() + "/data",
                            .log = "logs/run.log",
                            .options = "--frames 2 --screenshot shots/first.png@1",
                            .environment = apptest::ResourcesVariable()};
    ASSERT_EQ(run.Run(), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(tmp / "logs/run.log"));
    EXPECT_TRUE(std::filesystem::is_regular_file(tmp / "shots/first.png"));
}

}  // namespace
