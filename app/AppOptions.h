#pragma once
// The kelvora command line. Parsing is separate from main() so tests can check every option and
// every bad value without starting the game.
#include <optional>
#include <string>
#include <vector>

struct Screenshot {
    std::string file;
    long frame = 0;
};

struct AppOptions {
    bool headless = false;
    std::optional<long> frames;            // stop after N frames
    std::optional<std::string> script;     // script file (one command a line)
    std::vector<Screenshot> screenshots;   // FILE@FRAME, repeatable
    std::optional<std::string> dataDir;    // persistent data folder
    std::optional<std::string> clock;      // ISO-8601 instant, kept as text until the clock reads it
    std::optional<int> tzOffsetMinutes;    // +HH:MM
    std::optional<unsigned long long> seed;
    std::optional<std::string> logFile;
    std::optional<int> level;              // start this level straight on the gameplay world
    bool noStartup = false;                // managers only, no start-up: for UI and dialog scripts
    bool frameStats = false;               // windowed: time 10 s of frames, print them, stop
    bool help = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
// What the command line names on disk, checked before the game starts, so that a mistyped path is
// bad usage and not a run that crashes or quietly does nothing. Makes the folders that the data
// folder, the log and the screenshots need (the three agree: a missing folder is made). Empty when
// every path is usable, else the message.
std::string CheckAppPaths(const AppOptions& options);
std::string AppUsage();
// "+07:00", "-05:00", "+00:00" → minutes east of UTC; none for anything else.
std::optional<int> ParseZoneOffset(const std::string& text);
