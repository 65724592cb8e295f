#pragma once
// What the tests that drive the game's real executable share: the command line of a headless
// run (the folder it runs in, its data folder, log and script), the save inspector's dump of
// what a run saved, the screenshots it left, and a returning player's data folder to start one
// on. One place, so that every run of the executable is started and read back the same way.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"

struct SDL_Surface;

namespace testkit {
class HeadlessApp;
}

namespace apptest {

// A shell command line's exit code, or -1 when it did not exit on its own (killed, not run).
int Shell(const std::string& command);

// A committed script of tests/scripts, by its file name.
std::string Script(const std::string& name);

// The shell assignment that points the executable at the source tree's resources.
std::string ResourcesVariable();

// One headless run of the executable. Relative paths are taken from `in`.
struct KelvoraRun {
    bool headless = true;              // false: in a window (under a VirtualDisplay)
    std::filesystem::path in;          // where it runs (screenshots and dumps land there); empty: here
    std::string dataDir;               // --data-dir, when set
    std::string log;                   // --log, when set
    std::string script;                // --script, when set (Script(name) for a committed one)
    std::string options;               // any other options, as typed
    std::string environment;           // assignments before the command, as typed
    std::string errors = "/dev/null";  // where its standard error goes

    // The command line, for a run with its own shell around it.
    std::string Command() const;
    // Runs it; its exit code.
    int Run() const;
};

// The save of a data folder (its save/player.dat) as the save inspector prints it; not an
// object when the inspector fails or prints no JSON. The dump is left in the data folder.
nlohmann::json DumpSave(const std::filesystem::path& dataDir);

// The wallet's amount of a kind ("Coin", "Gem") in such a dump, or -1 without one.
double Wallet(const nlohmann::json& save, const std::string& kind);

// Two colours (0xRRGGBB) within the eye's tolerance of each other.
bool ColourNear(std::uint32_t a, std::uint32_t b);

// A screenshot read back from its PNG.
class Screenshot {
public:
    explicit Screenshot(const std::filesystem::path& file);
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const;
    int height() const;
    // 0xRRGGBB at (x, y) from the top-left, as the picture is stored; 0xFFFFFFFF when the file
    // did not load.
    std::uint32_t At(int x, int y) const;
    // The pixels of the box [x0, x1) x [y0, y1) near a colour; -1 when the file did not load.
    int CountNear(std::uint32_t rgb, int x0, int y0, int x1, int y1) const;

private:
    SDL_Surface* surface_ = nullptr;
};

// A virtual X server (Xvfb) for windowed runs, stopped when this goes. available() is false
// when Xvfb is not installed; run a windowed game with environment() before its command.
class VirtualDisplay {
public:
    // `from` + this process's id modulo `spread` picks the display number, so that test
    // programs running side by side do not share one. The game's window takes nine tenths of
    // the screen's height (or width), scaled: "1125x2000" gives a window of 1013 x 1800.
    VirtualDisplay(int from, int spread, const std::string& screenSize = "800x600");
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    static bool available();
    // DISPLAY, and what a windowed run under the sanitizers and without a sound card needs.
    std::string environment() const;

private:
    int number_ = 0;
    int pid_ = -1;
};

// A player at shown level `level` (and `exp` experience inside it, when not negative) who
// answered the consent question, with the home features of the levels reached unlocked as a
// real run would have left them: a save manager of its own writes the save and the settings,
// which are then copied into `dataDir`. Fails the test (use ASSERT_NO_FATAL_FAILURE) when the
// save cannot be made.
// `writtenAt` fixes the clock while the save is written (a returning player of the run's own
// day meets no ended ranking period).
void WriteReturningPlayer(const std::filesystem::path& dataDir, int level, std::int64_t exp = -1,
                          std::optional<engine::DateTime> writtenAt = std::nullopt);

// The executable's start-up in process on the test kit's application, as `--level N` starts it:
// true once the level has started, within `maxFrames`.
bool StartLevelInProcess(testkit::HeadlessApp& kit, int level, int maxFrames = 600);

}  // namespace apptest
