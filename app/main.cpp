// kelvora: the game's executable. Parses the command line, sets up the engine for a desktop or
// headless run, and drives the frame loop.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Run.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kelvora: %s\n%s", parsed.error.c_str(), AppUsage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(AppUsage().c_str(), stdout);
        return 0;
    }
    if (auto bad = CheckAppPaths(parsed.options); !bad.empty()) {
        std::fprintf(stderr, "kelvora: %s\n", bad.c_str());
        return 2;
    }
    return RunGame(parsed.options);
}
