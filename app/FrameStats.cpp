#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

void FrameStats::Add(double workSeconds, double intervalSeconds) {
    work_.push_back(workSeconds);
    interval_.push_back(intervalSeconds);
}

int FrameStats::dropped() const {
    return static_cast<int>(
        std::count_if(interval_.begin(), interval_.end(), [](double s) { return s > kDropAfterSeconds; }));
}

double FrameStats::Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    const double rank = std::ceil(std::clamp(p, 0.0, 1.0) * static_cast<double>(values.size()));
    const auto at = static_cast<std::size_t>(std::max(1.0, rank)) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

std::string FrameStats::Summary() const {
    const double seconds = std::accumulate(interval_.begin(), interval_.end(), 0.0);
    char line[400];
    std::snprintf(line, sizeof line,
                  "frame-stats: %d frames in %.1f s; work median %.2f ms, 99th percentile %.2f ms; "
                  "interval median %.2f ms, 99th percentile %.2f ms; %d dropped (over %.2f ms); "
                  "path %s, cpu %.2f ms a frame",
                  frames(), seconds, 1000 * Percentile(work_, 0.5), 1000 * Percentile(work_, 0.99),
                  1000 * Percentile(interval_, 0.5), 1000 * Percentile(interval_, 0.99), dropped(),
                  1000 * kDropAfterSeconds, path_.c_str(), 1000 * cpuPerFrame());
    return line;
}
