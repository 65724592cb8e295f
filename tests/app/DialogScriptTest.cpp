// The dialog framework through the real executable: the committed InfoDialogs script opens the
// dialog, shoots it half-way through its show and once it stands, and closes it with its button.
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
                                "' --headless --no-startup --data-dir data --log log.txt --script '" + script +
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
    // 0xRRGGBB at (x, y) from the top-left.
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFF;
    }
    static int Red(uint32_t c) { return static_cast<int>(c >> 16); }
    static int Blue(uint32_t c) { return static_cast<int>(c & 0xFF); }
};

TEST(DialogScript, InfoDialogsOpensHalfWayOvershootingStandsAndClosesWithItsButton) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, std::string(KELVORA_SCRIPTS) + "/info-dialog.txt"), 0)
        << dir.ReadFile("log.txt");
    Picture halfway(dir / "info-dialog-halfway.png"), shown(dir / "info-dialog-shown.png"),
        closed(dir / "info-dialog-closed.png");
    ASSERT_TRUE(halfway.surface && shown.surface && closed.surface);
    ASSERT_EQ(shown.surface->w, 1080);
    ASSERT_EQ(shown.surface->h, 1920);

    // At rest the 840-wide panel spans x 120 to 960; half-way its out-back scale has overshot
    // (about 1.09), so at x 100 the half-way shot shows the blue panel where the rest shot shows
    // only the dimmed screen.
    const uint32_t edgeHalfway = halfway.At(100, 960), edgeShown = shown.At(100, 960);
    EXPECT_GT(Picture::Blue(edgeHalfway), Picture::Red(edgeHalfway) + 20);
    EXPECT_LT(Picture::Blue(edgeShown), 0x20);
    // Half-way the fade is at three quarters: the panel is darker than at rest.
    EXPECT_LT(Picture::Blue(halfway.At(540, 1100)), Picture::Blue(shown.At(540, 1100)));
    // The orange close button stands at the bottom of the panel.
    const uint32_t button = shown.At(540, 1250);
    EXPECT_GT(Picture::Red(button), 0xC0);
    EXPECT_LT(Picture::Blue(button), 0x60);
    // After the hide nothing of the dialog is drawn: the centre is the bare screen's colour.
    EXPECT_EQ(closed.At(540, 960), closed.At(20, 20));
    EXPECT_NE(shown.At(540, 960), closed.At(540, 960));
}

}  // namespace
