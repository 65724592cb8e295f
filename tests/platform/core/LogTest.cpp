/*
 * Checks how captured log entries are matched and how markup is taken out of text for the console.
 * A LogCapture must exist before the Log calls it is to see, and it is asked afterwards.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace engine {

TEST(Log, CaptureSeesExactTextsAndLevels) {
    LogCapture capture;
    Log::Info("Load data done");
    Log::Error("[SaveManager] write failed");
    EXPECT_TRUE(capture.Contains("Load data done"));
    EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"[SaveManager] write failed"});
    // Contains compares a whole entry, so the first part of "Load data done" does not match;
    // ContainsSubstring is the looser test.
    EXPECT_FALSE(capture.Contains("Load data"));
    EXPECT_TRUE(capture.ContainsSubstring("write"));
}

TEST(Log, TheConsoleTextLosesOnlyTheUisRichTextTags) {
    struct Case {
        const char* logged;
        const char* shown;
    };
    const Case cases[] = {
        {"<color=red>Fetch failed</color>", "Fetch failed"},
        {"<color=#00FF00>Ad</color> <b>shown</b> <size=30>x2</size> <i>now</i>", "Ad shown x2 now"},
        {"Player <none> kept", "Player <none> kept"},  // angle brackets that are no tag stay
        {"a < b > c", "a < b > c"},
        {"cut short <color=red", "cut short <color=red"},  // an unclosed tag is text
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Log::WithoutMarkup(c.logged), c.shown) << c.logged;
}

}  // namespace engine
