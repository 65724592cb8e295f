#include <gtest/gtest.h>

#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// Runs the executable headless in `dir` (screenshots and dumps land there) with its log in
// dir/log.txt; returns the exit code.
int RunScript(const testkit::TempDir& dir, const std::string& script) {
    const std::string command = "cd '" + dir.Str() + "' && '" + KELVORA_EXE +
                                "' --headless --log log.txt --script '" + script + "' 2>/dev/null";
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
    // 0xRRGGBB at (x, y) from the top-left, as the picture is stored.
    uint32_t At(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFF;
    }
    int WhiteIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(x, y) == 0xFFFFFF) ++n;
        return n;
    }
};

TEST(DemoScript, ShowsThePanelClicksItsButtonAndChecksTheTitleItWrote) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, std::string(KELVORA_SCRIPTS) + "/demo.txt"), 0) << dir.ReadFile("log.txt");

    Picture shown(dir / "demo-shown.png"), clicked(dir / "demo-clicked.png");
    ASSERT_TRUE(shown.surface && clicked.surface);
    ASSERT_EQ(shown.surface->w, 1080);
    ASSERT_EQ(shown.surface->h, 1920);
    // The button (centre 540, 1540 from the top) is blue and carries its white label; the
    // title's white letters changed from "Kelvora" to the longer "Button pressed".
    const uint32_t button = shown.At(400, 1520);
    EXPECT_GT(button & 0xFF, 0xC0u);
    EXPECT_LT(button >> 16, 0x80u);
    EXPECT_GT(shown.WhiteIn(300, 1500, 780, 1580), 200);
    const int before = shown.WhiteIn(90, 270, 990, 420), after = clicked.WhiteIn(90, 270, 990, 420);
    EXPECT_GT(before, 500);
    EXPECT_GT(after, before);
    // Rows below the list's bottom edge are clipped: the panel's body colour shows there.
    EXPECT_EQ(shown.At(540, 1450), 0x232B3Au);

    auto tree = nlohmann::json::parse(dir.ReadFile("demo-tree.json"));
    const std::string text = tree.dump();
    EXPECT_NE(text.find("\"Button pressed\""), std::string::npos);
    EXPECT_NE(text.find("\"DemoPanelButton\""), std::string::npos);
    EXPECT_NE(text.find("\"rectTransform\""), std::string::npos);
}

TEST(UiScript, TapsReachButtonsAndFailuresNameTheLine) {
    testkit::TempDir dir;
    struct Case {
        std::string script;
        int rc;
        std::string logged;
    };
    const std::string show = "show Prefabs/DemoPanel\n";
    const std::string title = "DemoPanel/Panel/Header/Title";
    const Case cases[] = {
        // tap takes reference pixels from the top-left: the button's centre.
        {show + "tap 540 1540\nexpect-text " + title + " \"Button pressed\"\n", 0, ""},
        {show + "tap 540 200\nexpect-text " + title + " Kelvora\n", 0, ""},
        {"show Prefabs/Nothing\n", 1, "s.txt:1: no UI template at 'Prefabs/Nothing'"},
        {"show ../secret\n", 1, "s.txt:1: '../secret' is not an asset path"},
        {show + "frames 1\nclick DemoPanel/Panel/Nope\n", 1, "s.txt:3: no widget at 'DemoPanel/Panel/Nope'"},
        {show + "click " + title + "\n", 1,
         "s.txt:2: 'DemoPanel/Panel/Header/Title' is covered by 'DemoPanel/Panel'"},
        {show + "expect-text " + title + " Wrong\n", 1,
         "s.txt:2: expected 'DemoPanel/Panel/Header/Title' to read 'Wrong', it reads 'Kelvora'"},
        {show + "expect-text DemoPanel/Panel\n", 1, "s.txt:2: usage: expect-text PATH TEXT"},
        {"dump /proc/no/such/dir/tree.json\n", 1, "s.txt:1: could not write the dump"},
    };
    for (const Case& c : cases) {
        dir.WriteFile("s.txt", c.script);
        std::filesystem::remove(dir / "log.txt");
        EXPECT_EQ(RunScript(dir, (dir / "s.txt").string()), c.rc) << c.script;
        if (!c.logged.empty())
            EXPECT_NE(dir.ReadFile("log.txt").find(c.logged), std::string::npos) << c.script;
    }
}

}  // namespace
