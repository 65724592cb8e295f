/*
 * Pins down the random generator: its exact output for known seeds, the bounds of its integer and
 * float draws, and how the clock and the process-wide generator feed new ones. Many checks run two
 * generators with the same seed in step and compare their draws exactly, so an extra or missing
 * draw on one side shows up as a mismatch. Tests that touch the shared generator or the clock use
 * the fixture, which saves and restores both.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <set>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace engine {
namespace {

// The engine generator and the clock are process-wide; put both back afterwards.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRandom_ = Random::Save();
        savedClock_ = Clock::Save();
    }
    void TearDown() override {
        Random::Restore(savedRandom_);
        Clock::Restore(savedClock_);
    }

private:
    Random::Settings savedRandom_;
    Clock::Settings savedClock_;
};

// Each round makes one draw of each of the four kinds, so equal results mean the generators agree
// on values and on how far each kind advances them. An int or a float converts to double without
// loss, which keeps the comparison exact.
std::vector<double> MixedDraws(RandomGenerator& generator, int count) {
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(generator.Range(-50, 50));
        draws.push_back(generator.Range(-1.5f, 2.5f));
        draws.push_back(generator.Value());
        draws.push_back(generator.NextDouble());
    }
    return draws;
}

TEST(RandomGenerator, IsReferencePcg32) {
    RandomGenerator generator = RandomGenerator::WithStream(42, 54);
    for (const uint32_t expected :
         {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(generator.NextUInt32(), expected);
    }
}

TEST(RandomGenerator, ASeedGivesOneSequence) {
    // Pinned so that a change of algorithm or seeding shows up (tests elsewhere rely on seeds).
    RandomGenerator pinned(7);
    // The floats below continue from where these five integers leave the generator, so the order
    // of the two loops is part of what is pinned.
    for (const int expected : {63, 79, 68, 24, 50}) EXPECT_EQ(pinned.Range(0, 100), expected);
    for (const float expected : {0.1831890344619751f, 0.8799105286598206f, 0.8649714589118958f}) {
        EXPECT_EQ(pinned.Value(), expected);
    }

    RandomGenerator a(1234);
    RandomGenerator b(1234);
    const std::vector<double> first = MixedDraws(a, 200);
    EXPECT_EQ(first, MixedDraws(b, 200));
    RandomGenerator other(1235);
    EXPECT_NE(first, MixedDraws(other, 200));
    a.InitState(1234);
    EXPECT_EQ(a.Seed(), 1234);
    EXPECT_EQ(MixedDraws(a, 200), first);

    // Taken in the middle of the sequence, so it covers resuming from a state, not only from a
    // seed.
    const RandomGenerator::State state = b.GetState();
    const std::vector<double> next = MixedDraws(b, 10);
    b.SetState(state);
    EXPECT_EQ(MixedDraws(b, 10), next);
}

TEST_F(RandomTest, EngineGeneratorIsSeededAndSeparate) {
    Random::InitState(7);
    EXPECT_EQ(Random::Seed(), 7);
    RandomGenerator engineTwin(7);
    RandomGenerator own(99);
    std::vector<double> ownDraws;
    for (int i = 0; i < 50; ++i) {
        // The engine generator and its twin must make the same calls in the same order; draws from
        // own in between must not move either.
        EXPECT_EQ(Random::Range(0, 1000), engineTwin.Range(0, 1000));
        ownDraws.push_back(own.Range(0, 1000));  // interleaved draws of a second generator
        EXPECT_EQ(Random::Range(0.0f, 10.0f), engineTwin.Range(0.0f, 10.0f));
        EXPECT_EQ(Random::Value(), engineTwin.Value());
    }
    RandomGenerator ownAlone(99);
    for (const double draw : ownDraws) EXPECT_EQ(ownAlone.Range(0, 1000), draw);
}

TEST(RandomGenerator, IntegerRangeExcludesMax) {
    RandomGenerator generator(5);
    struct Case {
        int min;
        int max;
    };
    // INT_MIN to INT_MAX spans 4294967295 values, more than an int can count, and the last case
    // ends at the largest int.
    for (const Case c :
         {Case{0, 1}, Case{-3, 3}, Case{10, 12}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 2, INT_MAX}}) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = generator.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        // Only narrow ranges are checked for full coverage: -3 to 3 must give all six values from
        // -3 to 2. The cast comes before the subtraction because INT_MAX - INT_MIN would overflow
        // an int.
        if (static_cast<int64_t>(c.max) - c.min <= 6) {
            EXPECT_EQ(static_cast<int64_t>(seen.size()), static_cast<int64_t>(c.max) - c.min) << c.min;
        }
    }
    // An empty or reversed range gives min and draws nothing.
    const RandomGenerator::State before = generator.GetState();
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(7, 3), 7);
    EXPECT_EQ(generator.Next(0), 0);
    EXPECT_EQ(generator.Next(4, -4), 4);
    EXPECT_EQ(generator.GetState(), before);
    EXPECT_EQ(generator.NextBelow(0), 0u);

    for (int i = 0; i < 2000; ++i) {
        const int next = generator.Next();
        ASSERT_GE(next, 0);
        ASSERT_LT(next, INT_MAX);
        const double unit = generator.NextDouble();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
}

TEST(RandomGenerator, FloatEndsAreReachableByConstruction) {
    // Value() is UnitFromSteps of a draw in [0, kUnitSteps]: the two ends are steps 0 and 2^24.
    EXPECT_EQ(RandomGenerator::UnitFromSteps(0), 0.0f);
    EXPECT_EQ(RandomGenerator::UnitFromSteps(RandomGenerator::kUnitSteps), 1.0f);
    EXPECT_EQ(RandomGenerator::UnitFromSteps(1), 1.0f / 16777216.0f);
    EXPECT_EQ(RandomGenerator::UnitFromSteps(RandomGenerator::kUnitSteps - 1), 1.0f - 1.0f / 16777216.0f);
    RandomGenerator a(11);
    RandomGenerator b(11);
    for (int i = 0; i < 1000; ++i) {
        // The bound of NextBelow is excluded, hence the + 1: without it step 2^24, and so the
        // value 1.0, could not come up.
        ASSERT_EQ(a.Value(), RandomGenerator::UnitFromSteps(b.NextBelow(RandomGenerator::kUnitSteps + 1)));
    }
    // And NextBelow(n) yields every value below n, n - 1 included.
    std::set<uint32_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(a.NextBelow(3));
    EXPECT_EQ(seen, (std::set<uint32_t>{0, 1, 2}));

    // Range(float) maps unit 0 and 1 to exactly min and max, awkward bounds included.
    struct Case {
        float min;
        float max;
    };
    const float justBelowOne = RandomGenerator::UnitFromSteps(RandomGenerator::kUnitSteps - 1);
    // The bounds include a reversed pair, an empty range, and -FLT_MAX to FLT_MAX, whose
    // difference overflows a float to infinity.
    for (const Case c : {Case{0.1f, 0.3f}, Case{-1e-3f, 7.77f}, Case{5.0f, 2.0f}, Case{-FLT_MAX, FLT_MAX},
                         Case{1e-30f, 1e30f}, Case{1.0f, 1.0f}}) {
        EXPECT_EQ(RandomGenerator::RangeFromUnit(c.min, c.max, 0.0f), c.min);
        EXPECT_EQ(RandomGenerator::RangeFromUnit(c.min, c.max, 1.0f), c.max);
        // The largest unit below 1 is where rounding could carry the result past max.
        const float inside = RandomGenerator::RangeFromUnit(c.min, c.max, justBelowOne);
        EXPECT_GE(inside, std::min(c.min, c.max));
        EXPECT_LE(inside, std::max(c.min, c.max));
    }
    RandomGenerator c(13);
    RandomGenerator d(13);
    for (int i = 0; i < 1000; ++i) {
        const float value = c.Range(0.1f, 0.3f);
        ASSERT_EQ(value, RandomGenerator::RangeFromUnit(0.1f, 0.3f, d.Value()));
        ASSERT_GE(value, 0.1f);
        ASSERT_LE(value, 0.3f);
    }
}

TEST_F(RandomTest, ClockSeededGeneratorsDifferYetRepeat) {
    Clock::SetFixed(*DateTime::Parse("2026-12-26T09:00:00Z"));
    // With the clock fixed, reseeding the engine generator is what makes both FromClock sequences
    // come back, in the same order.
    Random::InitState(3);
    RandomGenerator first = RandomGenerator::FromClock();
    RandomGenerator second = RandomGenerator::FromClock();  // same instant, still another sequence
    const std::vector<double> firstDraws = MixedDraws(first, 20);
    const std::vector<double> secondDraws = MixedDraws(second, 20);
    EXPECT_NE(firstDraws, secondDraws);

    Random::InitState(3);
    RandomGenerator again = RandomGenerator::FromClock();
    RandomGenerator againSecond = RandomGenerator::FromClock();
    EXPECT_EQ(MixedDraws(again, 20), firstDraws);
    EXPECT_EQ(MixedDraws(againSecond, 20), secondDraws);

    Random::InitState(3);
    // The seed is the same as before, so only the second added to the clock can account for the
    // other sequence.
    Clock::Advance(1.0);
    RandomGenerator later = RandomGenerator::FromClock();
    EXPECT_NE(MixedDraws(later, 20), firstDraws);
}

}  // namespace
}  // namespace engine
