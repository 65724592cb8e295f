#pragma once
// The frame times of a windowed run (--frame-stats): how long each frame's work took (events,
// game step, drawing and presenting) and how far apart the frames started, summed up as the
// median, the 99th percentile and the frames that came later than a 60 Hz display shows them,
// with the path the window draws through and the process's processor time a frame.
#include <string>
#include <utility>
#include <vector>

class FrameStats {
public:
    // A frame later than this after the one before missed its refresh.
    static constexpr double kDropAfterSeconds = 1.0 / 60.0 + 0.001;

    explicit FrameStats(std::string path = "window") : path_(std::move(path)) {}

    void Add(double workSeconds, double intervalSeconds);
    // The process's processor time (every thread) over the frames added.
    void SetCpuSeconds(double seconds) { cpuSeconds_ = seconds; }
    double cpuPerFrame() const { return frames() > 0 ? cpuSeconds_ / frames() : 0.0; }
    int frames() const { return static_cast<int>(work_.size()); }
    int dropped() const;
    // The share p (0..1) of the values at or below the result: the nearest-rank percentile.
    static double Percentile(std::vector<double> values, double p);
    // One line, times in milliseconds.
    std::string Summary() const;

private:
    std::string path_;
    double cpuSeconds_ = 0;
    std::vector<double> work_, interval_;
};
