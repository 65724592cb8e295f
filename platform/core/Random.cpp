/*
 * Produces random numbers from a 64-bit state that each draw advances, with integer and float
 * ranges derived from the same 32-bit output. RandomGenerator does the arithmetic and has no lock;
 * Random wraps one shared generator behind a mutex. The shared one is seeded from the clock at its
 * first draw unless InitState or a restored state came first, and the same seed gives the same
 * sequence.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <mutex>

#include "platform/core/Clock.h"

namespace engine {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;

// Spreads nearby inputs such as 1 and 2 over all 64 bits. Each step can be undone, so different
// inputs never give the same result.
uint64_t SplitMix64(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

struct Shared {
    std::mutex mutex;
    RandomGenerator generator;
    uint64_t clockSeededCount = 0;
    bool seeded = false;
};

Shared& Engine() {
    static Shared shared;
    return shared;
}

// Under the lock: the engine generator, seeded from the clock on first use.
RandomGenerator& EngineGenerator(Shared& shared) {
    if (!shared.seeded) {
        shared.generator.InitState(Clock::UtcNow().Ticks());
        shared.seeded = true;
    }
    return shared.generator;
}

}  // namespace

RandomGenerator::RandomGenerator(int64_t seed) {
    InitState(seed);
}

RandomGenerator RandomGenerator::WithStream(uint64_t initState, uint64_t stream) {
    RandomGenerator generator{Unseeded{}};
    // The increment must be odd for the state to pass through all 2^64 values; stream 3 gives 7.
    // The top bit of stream is shifted out.
    generator.current_ = State{0, (stream << 1u) | 1u, 0};
    // The order of draw, add, draw fixes the starting state; changing it would change every
    // sequence.
    generator.NextUInt32();
    generator.current_.state += initState;
    generator.NextUInt32();
    return generator;
}

RandomGenerator RandomGenerator::FromClock() {
    const uint64_t index = Random::NextClockSeedIndex();
    const auto ticks = static_cast<uint64_t>(Clock::UtcNow().Ticks());
    // Two generators made within the same clock tick still differ, because their indexes do.
    return RandomGenerator(static_cast<int64_t>(ticks ^ SplitMix64(index)));
}

void RandomGenerator::InitState(int64_t seed) {
    *this = WithStream(SplitMix64(static_cast<uint64_t>(seed)), kDefaultStream);
    // Set last, since the assignment above replaced the whole state, seed included.
    current_.seed = seed;
}

uint32_t RandomGenerator::NextUInt32() {
    const uint64_t old = current_.state;
    current_.state = old * kMultiplier + current_.increment;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift below 32: with rotation 0 it shifts by 0, where a shift by 32
    // would be undefined.
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

uint32_t RandomGenerator::NextBelow(uint32_t bound) {
    if (bound == 0) return 0;
    // Reject the low values that would make some results one draw more likely than others.
    const uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const uint32_t r = NextUInt32();
        if (r >= threshold) return r % bound;
    }
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the distance may not fit an int. The upper end is excluded: Range(-2, 3)
    // has span 5 and gives -2 to 2.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + NextBelow(span));
}

float RandomGenerator::Range(float min, float max) {
    return RangeFromUnit(min, max, Value());
}

float RandomGenerator::Value() {
    // The extra step lets the result reach 1.0 as well as 0.0.
    return UnitFromSteps(NextBelow(kUnitSteps + 1));
}

int RandomGenerator::Next() {
    // Gives 0 to 2147483646; the largest int is never returned.
    return static_cast<int>(NextBelow(0x7fffffffu));
}

int RandomGenerator::Next(int max) {
    return Range(0, max);
}

int RandomGenerator::Next(int min, int max) {
    return Range(min, max);
}

double RandomGenerator::NextDouble() {
    const uint64_t high = NextUInt32() >> 5;  // 27 bits
    const uint64_t low = NextUInt32() >> 6;   // 26 bits
    // The 27 high bits are moved up by 2^26 and joined with the 26 low ones, then divided by 2^53,
    // so the result is at least 0 and below 1.
    return static_cast<double>(high * 67108864ULL + low) / 9007199254740992.0;
}

float RandomGenerator::UnitFromSteps(uint32_t steps) {
    return static_cast<float>(std::min(steps, kUnitSteps)) / static_cast<float>(kUnitSteps);
}

float RandomGenerator::RangeFromUnit(float min, float max, float unit) {
    // The ends are returned exactly, without rounding. A reversed range works too: from 5 to 1 at
    // unit 0.25 gives 4.
    if (unit <= 0.0f) return min;
    if (unit >= 1.0f) return max;
    // In double the difference of two floats is exact, so the result cannot leave [min, max]
    // except by the final rounding, which the clamp undoes.
    const double value = min + (static_cast<double>(max) - min) * unit;
    return std::clamp(static_cast<float>(value), std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    Shared& shared = Engine();
    std::lock_guard lock(shared.mutex);
    return EngineGenerator(shared).Range(min, max);
}

float Random::Range(float min, float max) {
    Shared& shared = Engine();
    std::lock_guard lock(shared.mutex);
    return EngineGenerator(shared).Range(min, max);
}

float Random::Value() {
    Shared& shared = Engine();
    std::lock_guard lock(shared.mutex);
    return EngineGenerator(shared).Value();
}

void Random::InitState(int seed) {
    Shared& shared = Engine();
    std::lock_guard lock(shared.mutex);
    shared.generator.InitState(seed);
    // The index FromClock uses starts again from 0 as well.
    shared.clockSeededCount = 0;
    shared.seeded = true;
}

int Random::Seed() {
    Shared& shared = Engine();
    std::lock_guard lock(shared.mutex);
    // Asking for the seed counts as a first use, so it may seed the generator from the clock.
    return static_cast<int>(EngineGenerator(shared).Seed());
}

Random::Settings Random::Save() {
    Shared& shared = Engine();
    std::lock_guard lock(shared.mutex);
    // Reads the generator without seeding it. Settings saved before the first use keep seeded
    // false, so after Restore the next draw seeds from the clock.
    return {shared.generator.GetState(), shared.clockSeededCount, shared.seeded};
}

void Random::Restore(const Settings& settings) {
    Shared& shared = Engine();
    std::lock_guard lock(shared.mutex);
    shared.generator.SetState(settings.generator);
    shared.clockSeededCount = settings.clockSeededCount;
    shared.seeded = settings.seeded;
}

uint64_t Random::NextClockSeedIndex() {
    Shared& shared = Engine();
    // Takes the lock itself, so it must not be called with the mutex already held.
    std::lock_guard lock(shared.mutex);
    return shared.clockSeededCount++;
}

}  // namespace engine
