#pragma once
// Random numbers with the same sequence for a seed on every platform and standard library
// (PCG32, written out here; no std:: distributions). engine::Random is the engine's shared
// generator (static, process-wide); RandomGenerator is a separate one its owner keeps, such as
// a fresh clock-seeded source for a single pick.
#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    struct State {
        uint64_t state = 0;
        uint64_t increment = 0;
        int64_t seed = 0;
        bool operator==(const State&) const = default;
    };

    // Value() draws one of kUnitSteps + 1 evenly spaced floats k / 2^24, k in [0, 2^24]: every
    // one is exact in single precision, and 0 and 1 are among them.
    static constexpr uint32_t kUnitSteps = 1u << 24;
    static constexpr uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

    explicit RandomGenerator(int64_t seed = 0);
    // The reference PCG32 seeding (pcg32_srandom_r(initState, stream)), to check the algorithm.
    static RandomGenerator WithStream(uint64_t initState, uint64_t stream);
    // Seeded from engine::Clock, together with a count of such generators made since the engine
    // generator was last seeded, so two made in one frame of a fixed clock still differ while a
    // run with a fixed clock and seed repeats itself.
    static RandomGenerator FromClock();

    void InitState(int64_t seed);
    int64_t Seed() const { return current_.seed; }
    State GetState() const { return current_; }
    void SetState(const State& state) { current_ = state; }

    uint32_t NextUInt32();
    uint32_t NextBelow(uint32_t bound);  // uniform in [0, bound); 0 when bound is 0

    int Range(int min, int max);        // [min, max); min when max <= min (draws nothing)
    float Range(float min, float max);  // [min, max], both ends possible; also for min > max
    float Value();                      // [0, 1], both ends possible

    int Next();                  // [0, 2^31 - 1)
    int Next(int max);           // [0, max); 0 when max <= 0
    int Next(int min, int max);  // [min, max); min when max <= min
    double NextDouble();         // [0, 1), 53 bits

    // The mappings Value and Range(float) use, open for tests.
    static float UnitFromSteps(uint32_t steps);                    // steps / 2^24
    static float RangeFromUnit(float min, float max, float unit);  // unit 0 gives min, 1 gives max

private:
    struct Unseeded {};
    explicit RandomGenerator(Unseeded) {}
    State current_;
};

// The engine's shared generator. Until InitState is called it is seeded once from the clock.
class Random {
public:
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float Value();
    static void InitState(int seed);
    static int Seed();

    struct Settings {
        RandomGenerator::State generator;
        uint64_t clockSeededCount = 0;
        bool seeded = false;
    };
    static Settings Save();
    static void Restore(const Settings& settings);

private:
    friend class RandomGenerator;
    static uint64_t NextClockSeedIndex();
};

}  // namespace engine
