#pragma once
// The floor under every drawn frame: one full-screen clear of a 1080 x 1920 ARGB frame and its
// copy to the output surface, through SDL as the display does them. The drawn-frame benchmarks
// print their time as a ratio to it ("x_memory_limit"), measured in the same run, so that a
// figure read on a loaded or a slower machine still says how far the frame is from the floor.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace bench {

inline constexpr int kFrameWidth = 1080;
inline constexpr int kFrameHeight = 1920;

// One clear and copy; false when SDL cannot make the surfaces.
inline bool ClearAndCopyOnce(SDL_Surface* frame, SDL_Surface* output, Uint32 color) {
    return SDL_FillRect(frame, nullptr, color) == 0 && SDL_BlitSurface(frame, nullptr, output, nullptr) == 0;
}

// The best of many runs, in microseconds (0 when SDL has no surfaces), measured once a process.
inline double MemoryLimitMicros() {
    static const double best = [] {
        SDL_Surface* frame =
            SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* output =
            SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        double fastest = 0;
        if (frame && output) {
            SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
            for (int i = 0; i < 40; ++i) {
                const auto start = std::chrono::steady_clock::now();
                if (!ClearAndCopyOnce(frame, output, static_cast<Uint32>(0xff203040u + i))) break;
                const double us =
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                        .count();
                fastest = fastest == 0 ? us : std::min(fastest, us);
            }
        }
        SDL_FreeSurface(frame);
        SDL_FreeSurface(output);
        return fastest;
    }();
    return best;
}

// Times the benchmark loop it lives through and prints that frame time over the floor.
class FrameRatio {
public:
    explicit FrameRatio(benchmark::State& state) : state_(state) { MemoryLimitMicros(); }
    void Start() { start_ = std::chrono::steady_clock::now(); }
    void Finish() {
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start_).count();
        const double floor = MemoryLimitMicros();
        if (floor <= 0 || state_.iterations() == 0) return;
        state_.counters["memory_limit_us"] = floor;
        state_.counters["x_memory_limit"] = us / static_cast<double>(state_.iterations()) / floor;
    }

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace bench
