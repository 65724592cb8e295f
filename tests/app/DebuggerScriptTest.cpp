// The data-sync debug panel through the real executable: the committed script builds it hidden,
// shows it, adds rows and hides it again.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace {

int RunScript(const testkit::TempDir& dir, const std::string& script) {
    const std::string command = "cd '" + dir.Str() + "' && '" + KELVORA_EXE +
                                "' --headless --data-dir data --log log.txt --script '" + script +
                                "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Picture {
    SDL_Surface* surface = nullptr;
    explicit Picture(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() { SDL_FreeSurface(surface); }
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFF;
    }
};

TEST(DebuggerScript, PanelStartsHiddenShowsItsRowsWhenToggledAndHidesAgain) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, std::string(KELVORA_SCRIPTS) + "/data-sync-debugger.txt"), 0)
        << dir.ReadFile("log.txt");
    Picture shown(dir / "data-sync-debugger.png"), hidden(dir / "data-sync-debugger-hidden.png");
    ASSERT_TRUE(shown.surface && hidden.surface);
    // The header bar (#24324D) spans the window's top, 130 px under the screen's top.
    EXPECT_EQ(shown.At(540, 180), 0x24324Du);
    // The first row (#1E2840, text on its left) lies under the header.
    EXPECT_EQ(shown.At(1000, 290), 0x1E2840u);
    // A row not added stays the window's own colour; a hidden panel draws nothing.
    EXPECT_NE(shown.At(1000, 600), 0x1E2840u);
    EXPECT_EQ(hidden.At(540, 180), hidden.At(20, 1900));
}

}  // namespace
