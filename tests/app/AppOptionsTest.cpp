#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/AppOptions.h"
#include "tests/support/TempDir.h"

namespace {

TEST(AppOptions, ReadsEveryOption) {
    auto r = ParseAppOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--clock", "2026-12-26T09:00:00Z",
                              "--tz", "+07:00", "--seed", "42", "--log", "out.log", "--screenshot", "a.png@10",
                              "--screenshot", "b@c.png@20", "--level", "3", "--script", "s.txt"});
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.frames, 120);
    EXPECT_EQ(*o.dataDir, "/tmp/d");
    EXPECT_EQ(*o.tzOffsetMinutes, 7 * 60);
    EXPECT_EQ(*o.seed, 42u);
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[1].file, "b@c.png");
    EXPECT_EQ(o.screenshots[1].frame, 20);
    EXPECT_EQ(*o.level, 3);
}

TEST(AppOptions, BadValuesAreClearErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "--frames takes a whole number of frames, not 'ten'"},
        {{"--frames", "-1"}, "--frames takes a whole number of frames, not '-1'"},
        {{"--tz", "+7"}, "--tz takes +HH:MM or -HH:MM, not '+7'"},
        {{"--tz", "+07:75"}, "--tz takes +HH:MM or -HH:MM, not '+07:75'"},
        {{"--seed", "x1"}, "--seed takes a whole number, not 'x1'"},
        {{"--screenshot", "shot.png"}, "--screenshot takes FILE@FRAME, not 'shot.png'"},
        {{"--level", "0"}, "--level takes a level number from 1, not '0'"},
        {{"--clock", "yesterday"}, "--clock takes an ISO-8601 instant such as 2026-12-26T09:00:00Z, not 'yesterday'"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseAppOptions(c.args).error, c.error) << c.args[0];
    EXPECT_EQ(*ParseZoneOffset("-05:00"), -300);
}

TEST(AppExecutable, ExitCodesForARunAndForABadOption) {
    std::string exe = KELVORA_EXE;
    testkit::TempDir data;  // the run keeps its save there
    const std::string run = exe + " --headless --frames 30 --data-dir '" + data.Str() + "' 2>/dev/null";
    EXPECT_EQ(std::system(run.c_str()), 0);
    int bad = std::system((exe + " --headless --frames nope 2>/dev/null").c_str());
    EXPECT_TRUE(WIFEXITED(bad));
    EXPECT_EQ(WEXITSTATUS(bad), 2);
}

}  // namespace
