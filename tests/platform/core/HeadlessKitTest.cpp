/*
 * Runs the same headless session twice and checks the clock and the random numbers.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "tests/support/HeadlessApp.h"

namespace {

TEST(HeadlessKit, TheFixedClockMovesWithTheFramesAndTheSeedRepeats) {
    std::vector<int> first, second;
    for (auto* out : {&first, &second}) {
        testkit::HeadlessApp kit({.instant = "2026-12-31T23:59:59Z", .zoneMinutes = 7 * 60, .seed = 99});
        kit.Seconds(1.0);
        // One second past 23:59:59 is midnight UTC in 2027, and 420 minutes of zone offset make
        // the local hour 7.
        EXPECT_EQ(engine::Clock::UtcNow().Year(), 2027);
        EXPECT_EQ(engine::Clock::Now().Hour(), 7);
        for (int i = 0; i < 5; ++i) out->push_back(engine::Random::Range(0, 1000));
    }
    EXPECT_EQ(first, second);
}

}  // namespace
