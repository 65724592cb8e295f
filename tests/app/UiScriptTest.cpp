#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the executable headless in `dir` (screenshots and dumps land there) with its log in
// dir/log.txt; returns the exit code.
int RunScript(const testkit::TempDir& dir, const std::string& script) {
    return apptest::KelvoraRun{.in = dir.Path(), .log = "log.txt", .script = script}.Run();
}

// The pure white pixels of a box: the labels' letters.
int WhiteIn(const apptest::Screenshot& shot, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (shot.At(x, y) == 0xFFFFFF) ++n;
    return n;
}

TEST(DemoScript, ShowsThePanelClicksItsButtonAndChecksTheTitleItWrote) {
    testkit::TempDir dir;
    ASSERT_EQ(RunScript(dir, apptest::Script("demo.txt")), 0) << dir.ReadFile("log.txt");

    const apptest::Screenshot shown(dir / "demo-shown.png"), clicked(dir / "demo-clicked.png");
    ASSERT_TRUE(shown.loaded() && clicked.loaded());
    ASSERT_EQ(shown.width(), 1080);
    ASSERT_EQ(shown.height(), 1920);
    // The button (centre 540, 1540 from the top) is blue and carries its white label; the
    // title's white letters changed from "Kelvora" to the longer "Button pressed".
    const uint32_t button = shown.At(400, 1520);
    EXPECT_GT(button & 0xFF, 0xC0u);
    EXPECT_LT(button >> 16, 0x80u);
    EXPECT_GT(WhiteIn(shown, 300, 1500, 780, 1580), 200);
    const int before = WhiteIn(shown, 90, 270, 990, 420), after = WhiteIn(clicked, 90, 270, 990, 420);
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
