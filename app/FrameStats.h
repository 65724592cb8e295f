#pragma once
// The frame times of a windowed run (--frame-stats): how long each frame's work took (events,
// game step, drawing and presenting) and how far apart the frames started, summed up as the
// median and the 99th percentile, the refreshes of a 60 Hz display that showed no new frame, the
// path the window draws through and the process's processor time a frame; and the pacing of
// the window's loop to the display's refresh.
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Paces frames to a display's refreshes, one every interval, at a fixed phase. A frame starts on
// a refresh and is seen at the first refresh after its present; each refresh passed by on the
// way showed the old frame again: that frame was dropped. Keeping to the grid instead of
// sleeping one interval after each frame's work means a late wake-up costs nothing as long as
// the frame still ends within its refresh, and lateness never carries over into the frames after.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    struct Next {
        Clock::time_point start;  // when the next frame is due: the refresh this frame is seen at
        int missed = 0;           // the refreshes before that which got no new frame
    };

    // The frame just presented at presented, with interval between refreshes. A first frame (or
    // one after the interval changed) sets the phase: it is seen at once and the next is due now.
    Next Presented(Clock::time_point presented, Clock::duration interval);

private:
    std::optional<Clock::time_point> shown_;  // the refresh the last frame is seen at
    Clock::duration interval_{};
};

// Sleeps until deadline without spinning; the timer's slack is taken down once so that the wait
// ends within microseconds of it instead of tens.
void SleepUntil(FramePacer::Clock::time_point deadline);

class FrameStats {
public:
    static constexpr double kRefreshSeconds = 1.0 / 60.0;

    explicit FrameStats(std::string path = "window") : path_(std::move(path)) {}

    // One frame: its work, the interval since the one before started, and the refreshes that
    // went by without a new frame before it was seen.
    void Add(double workSeconds, double intervalSeconds, int missedRefreshes);
    // The process's processor time (every thread) over the frames added.
    void SetCpuSeconds(double seconds) { cpuSeconds_ = seconds; }
    double cpuPerFrame() const { return frames() > 0 ? cpuSeconds_ / frames() : 0.0; }
    int frames() const { return static_cast<int>(work_.size()); }
    int dropped() const { return dropped_; }
    // The share p (0..1) of the values at or below the result: the nearest-rank percentile.
    static double Percentile(std::vector<double> values, double p);
    // One line, times in milliseconds.
    std::string Summary() const;

private:
    std::string path_;
    double cpuSeconds_ = 0;
    int dropped_ = 0;
    std::vector<double> work_, interval_;
};
