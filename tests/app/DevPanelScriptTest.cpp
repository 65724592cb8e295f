// The developer panel through the real executable (tests/scripts/dev-panel.txt): F12 opens it over
// the board, a refused level keeps it open, a section switch slides, and level 12 is played.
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
                                "' --headless --level 1 --data-dir data --log log.txt --script '" + script +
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
    // Pixels of a box near a colour.
    int CountNear(uint32_t rgb, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const uint32_t c =
                    static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
                const int dr = static_cast<int>((c >> 16) & 0xFF) - static_cast<int>((rgb >> 16) & 0xFF);
                const int dg = static_cast<int>((c >> 8) & 0xFF) - static_cast<int>((rgb >> 8) & 0xFF);
                const int db = static_cast<int>(c & 0xFF) - static_cast<int>(rgb & 0xFF);
                if (dr * dr + dg * dg + db * db < 900) ++n;
            }
        }
        return n;
    }
};

TEST(DevPanelScript, F12OpensThePanelWhichRefusesLevelOneHundredAndOneAndPlaysLevelTwelve) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, std::string(KELVORA_SCRIPTS) + "/dev-panel.txt"), 0) << dir.ReadFile("log.txt");
    Picture shown(dir / "dev-panel.png"), wheelOff(dir / "dev-panel-wheel-off.png");
    ASSERT_TRUE(shown.surface && wheelOff.surface);
    // The Wheel switch (second row, left column) is on (green) when the panel opens and grey once
    // it is switched off; its neighbour on the right stays green.
    const int row = 190 + 870;  // the panel's top edge is 190 px under the screen's top
    EXPECT_GT(shown.CountNear(0x3FA34D, 400, row - 25, 510, row + 25), 300);
    EXPECT_GT(wheelOff.CountNear(0x6B7280, 400, row - 25, 510, row + 25), 300);
    EXPECT_GT(wheelOff.CountNear(0x3FA34D, 840, row - 25, 950, row + 25), 300);
}

}  // namespace
