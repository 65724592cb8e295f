#include <gtest/gtest.h>

#include <string>

#include "app/AppOptions.h"
#include "app/FrameStats.h"
#include "tests/app/KelvoraRun.h"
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
    EXPECT_FALSE(o.frameStats);
    EXPECT_TRUE(ParseAppOptions({"--frame-stats", "--level", "65"}).options.frameStats);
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
        {{"--clock", "yesterday"},
         "--clock takes an ISO-8601 instant such as 2026-12-26T09:00:00Z, not 'yesterday'"},
        {{"--frame-stats", "--headless"},
         "--frame-stats times the window's frames; it cannot go with --headless"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseAppOptions(c.args).error, c.error) << c.args[0];
    EXPECT_EQ(*ParseZoneOffset("-05:00"), -300);
}

TEST(FrameStats, MedianPercentileAndDroppedFrames) {
    FrameStats stats;
    EXPECT_EQ(stats.Summary(),
              "frame-stats: 0 frames in 0.0 s; work median 0.00 ms, 99th percentile 0.00 ms; "
              "interval median 0.00 ms, 99th percentile 0.00 ms; 0 dropped (refreshes of 16.67 ms without a "
              "new frame); path window, cpu 0.00 ms a frame");
    // 100 frames, two of them seen late, one by two refreshes; work 1..100 ms in a shuffle.
    for (int i = 0; i < 100; ++i) {
        const double interval = i == 10 ? 0.0176 : i == 20 ? 0.0177 : i == 30 ? 0.05 : 1.0 / 60.0;
        stats.Add(((i * 37) % 100 + 1) / 1000.0, interval, i == 20 ? 1 : i == 30 ? 2 : 0);
    }
    EXPECT_EQ(stats.frames(), 100);
    EXPECT_EQ(stats.dropped(), 3);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile({5, 1, 4, 2, 3}, 0.5), 3);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile({5, 1, 4, 2, 3}, 0.99), 5);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile({7}, 0.0), 7);
    EXPECT_NE(stats.Summary().find("work median 50.00 ms, 99th percentile 99.00 ms"), std::string::npos)
        << stats.Summary();
    EXPECT_NE(stats.Summary().find("interval median 16.67 ms, 99th percentile 17.70 ms; 3 dropped"),
              std::string::npos)
        << stats.Summary();
    FrameStats software("software");
    software.Add(0.004, 1.0 / 60.0, 0);
    software.Add(0.004, 1.0 / 60.0, 0);
    software.SetCpuSeconds(0.015);
    EXPECT_NE(software.Summary().find("; path software, cpu 7.50 ms a frame"), std::string::npos)
        << software.Summary();
}

// Frames on a stepped clock, in milliseconds from the first present, at 10 ms a refresh: when
// each is presented, the refresh the next one is due at, and the refreshes that showed no new frame.
TEST(FramePacer, FramesAreSeenAtTheRefreshAfterTheirPresent) {
    using Clock = FramePacer::Clock;
    const auto at = [](double ms) {
        return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms)));
    };
    const auto tenMs = std::chrono::duration_cast<Clock::duration>(std::chrono::milliseconds(10));
    struct Frame {
        double presented, due;
        int missed;
    } const frames[] = {
        {1000, 1000, 0},  // the first sets the phase and the next starts at once
        {1004, 1010, 0},  // on time
        {1019, 1020, 0},  // woke late and worked long, still within its refresh
        {1030, 1030, 0},  // presented on the refresh itself: seen at it
        {1041, 1050, 1},  // overran: 1040 showed the frame before again
        {1085, 1090, 3},  // a stall of several refreshes
        {1089, 1090, 0},  // an unpaced frame before the refresh: it replaces the last, no loss
        {1093, 1100, 0},
    };
    FramePacer pacer;
    for (const auto& f : frames) {
        const auto next = pacer.Presented(at(f.presented), tenMs);
        EXPECT_EQ(next.start, at(f.due)) << f.presented;
        EXPECT_EQ(next.missed, f.missed) << f.presented;
    }
    // A new rate sets a new phase.
    const auto next = pacer.Presented(at(1107), 2 * tenMs);
    EXPECT_EQ(next.start, at(1107));
    EXPECT_EQ(pacer.Presented(at(1130), 2 * tenMs).start, at(1147));
}

TEST(AppExecutable, ExitCodesForARunAndForABadOption) {
    testkit::TempDir data;  // the run keeps its save there
    EXPECT_EQ((apptest::KelvoraRun{.dataDir = data.Str(), .options = "--frames 30"}.Run()), 0);
    EXPECT_EQ(apptest::KelvoraRun{.options = "--frames nope"}.Run(), 2);
}

}  // namespace
