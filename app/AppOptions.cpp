/*
 * Turns the argument list into an AppOptions and checks the paths it names. Parsing walks the
 * arguments once, left to right, and returns at the first bad one with a message and the options
 * read so far. The path check is a separate step on the parsed options: it goes to the disk, makes
 * missing folders and returns the first problem it meets. In both steps an empty message means
 * success.
 */
#include "app/AppOptions.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/scripting/WholeNumber.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/storage/DataFolder.h"

namespace {

namespace fs = std::filesystem;

std::string MakeFolder(const fs::path& folder, const std::string& what) {
    // A bare file name such as "run.log" has an empty parent path; it lies in the current folder,
    // so there is nothing to make.
    if (folder.empty()) return {};
    std::error_code ec;
    // The error_code overloads do not throw on a path that cannot be read. Such a path counts as
    // missing here and goes on to the create step, whose error is then reported.
    if (fs::is_directory(folder, ec)) return {};
    if (fs::exists(folder, ec)) return what + " '" + folder.string() + "' is a file, not a folder";
    // create_directories also returns false, with no error, when the folder is there already, so
    // only false together with an error code is a failure.
    if (!fs::create_directories(folder, ec) && ec)
        return "cannot make the folder '" + folder.string() + "' for " + what + ": " + ec.message();
    return {};
}

// A file the run will write: its folder is made, and the name itself must not be a folder.
std::string CheckOutputFile(const std::string& file, const std::string& option) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return option + " '" + file + "' is a folder, not a file";
    return MakeFolder(fs::path(file).parent_path(), option);
}

}  // namespace

std::string CheckAppPaths(const AppOptions& o) {
    std::error_code ec;
    // The folder the game will write its save and settings in, wherever it was chosen.
    const std::string folder = o.dataDir ? *o.dataDir : engine::DataFolder::Path().string();
    // Only the wording of a message depends on this: it names the place where the user has to
    // correct the folder.
    const std::string chosenBy = o.dataDir ? "--data-dir"
                                 : std::getenv(engine::DataFolder::kEnvironmentVariable)
                                     ? std::string("the data folder (") + engine::DataFolder::kEnvironmentVariable + ")"
                                     : "the data folder";
    if (auto e = MakeFolder(folder, chosenBy); !e.empty()) return e;
    if (o.script) {
        // The script is read and not written, so unlike the output paths nothing is made for it.
        if (!fs::exists(*o.script, ec)) return "--script '" + *o.script + "' does not exist";
        if (!fs::is_regular_file(*o.script, ec)) return "--script '" + *o.script + "' is not a file";
    }
    if (o.logFile) {
        if (auto e = CheckOutputFile(*o.logFile, "--log"); !e.empty()) return e;
    }
    for (const auto& shot : o.screenshots)
        if (auto e = CheckOutputFile(shot.file, "--screenshot"); !e.empty()) return e;
    return {};
}

std::optional<int> ParseZoneOffset(const std::string& text) { return engine::Clock::ParseZone(text); }

std::string AppUsage() {
    return "usage: kelvora [--headless] [--frames N] [--script FILE] [--screenshot FILE@FRAME]...\n"
           "               [--data-dir DIR] [--clock ISO-8601-INSTANT] [--tz +HH:MM] [--seed N]\n"
           "               [--log FILE] [--level N] [--no-startup] [--frame-stats]\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    ParseResult r;
    auto& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i onto it, so that the loop does not read it as an
        // option. A leading dash is not refused, which lets --tz take "-05:00".
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--no-startup") {
            o.noStartup = true;
        } else if (a == "--frame-stats") {
            o.frameStats = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after --help, so a bad option behind it still sets the error.
            o.help = true;
        } else if (a == "--frames") {
            if (!value(v)) return r;
            auto n = WholeNumber<long>(v);
            // The comma expression stores the message first and then yields r, so the whole result
            // is returned.
            if (!n || *n < 0) return r.error = "--frames takes a whole number of frames, not '" + v + "'", r;
            o.frames = *n;
        } else if (a == "--script") {
            if (!value(v)) return r;
            o.script = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return r;
            auto at = v.rfind('@');
            auto frame = at == std::string::npos ? std::nullopt : WholeNumber<long>(v.substr(at + 1));
            if (!frame || at == 0 || *frame < 0)
                return r.error = "--screenshot takes FILE@FRAME, not '" + v + "'", r;
            // Repeated screenshots add up, while for the other options with a value the last one
            // given wins.
            o.screenshots.push_back({v.substr(0, at), *frame});
        } else if (a == "--data-dir") {
            if (!value(v)) return r;
            if (v.empty()) return r.error = "--data-dir needs a folder", r;
            o.dataDir = v;
        } else if (a == "--clock") {
            if (!value(v)) return r;
            if (!engine::DateTime::Parse(v))
                return r.error = "--clock takes an ISO-8601 instant such as 2026-12-26T09:00:00Z, not '" + v + "'", r;
            o.clock = v;
        } else if (a == "--tz") {
            if (!value(v)) return r;
            auto tz = ParseZoneOffset(v);
            if (!tz) return r.error = "--tz takes +HH:MM or -HH:MM, not '" + v + "'", r;
            o.tzOffsetMinutes = *tz;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            auto n = WholeNumber<unsigned long long>(v);
            if (!n) return r.error = "--seed takes a whole number, not '" + v + "'", r;
            o.seed = *n;
        } else if (a == "--log") {
            if (!value(v)) return r;
            o.logFile = v;
        } else if (a == "--level") {
            if (!value(v)) return r;
            auto n = WholeNumber<int>(v);
            if (!n || *n < 1) return r.error = "--level takes a level number from 1, not '" + v + "'", r;
            o.level = *n;
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Checked after the loop because the two options can come in either order.
    if (o.frameStats && o.headless)
        r.error = "--frame-stats times the window's frames; it cannot go with --headless";
    return r;
}
