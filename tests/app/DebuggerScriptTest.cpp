// The data-sync debug panel through the real executable: the game's start-up places it in the
// first scene, hidden; the committed script shows it, adds rows and hides it again.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::Screenshot;

TEST(DebuggerScript, PanelStartsHiddenShowsItsRowsWhenToggledAndHidesAgain) {
    testkit::TempDir dir;
    const apptest::KelvoraRun run{.in = dir.Path(),
                                  .dataDir = "data",
                                  .log = "log.txt",
                                  .script = apptest::Script("data-sync-debugger.txt")};
    ASSERT_EQ(run.Run(), 0) << dir.ReadFile("log.txt");
    const Screenshot shown(dir / "data-sync-debugger.png"), hidden(dir / "data-sync-debugger-hidden.png");
    ASSERT_TRUE(shown.loaded() && hidden.loaded());
    // The header bar (#24324D) spans the window's top, 130 px under the screen's top.
    EXPECT_EQ(shown.At(540, 180), 0x24324Du);
    // The first row (#1E2840, text on its left) lies under the header.
    EXPECT_EQ(shown.At(1000, 290), 0x1E2840u);
    // A row not added stays the window's own colour; a hidden panel draws nothing.
    EXPECT_NE(shown.At(1000, 600), 0x1E2840u);
    EXPECT_EQ(hidden.At(540, 180), hidden.At(20, 1900));
}

}  // namespace
