#include "app/FrameStats.h"

#include <sys/prctl.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <numeric>

FramePacer::Next FramePacer::Presented(Clock::time_point presented, Clock::duration interval) {
    if (!shown_ || interval != interval_ || interval <= Clock::duration::zero()) {
        interval_ = interval;
        shown_ = presented;
        return {presented, 0};
    }
    // The first refresh at or after the present; a frame that ended before the refresh its
    // predecessor is seen at (an unpaced loop) replaces that one and costs no refresh.
    const auto since = presented - *shown_;
    const auto refreshes = since <= Clock::duration::zero() ? 0 : (since + interval - Clock::duration(1)) / interval;
    *shown_ += refreshes * interval;
    return {*shown_, refreshes > 1 ? static_cast<int>(refreshes - 1) : 0};
}

void SleepUntil(FramePacer::Clock::time_point deadline) {
    // The default slack (50 us) is the kernel's licence to wake us late to batch timers; with one
    // wait a frame, that is most of a frame's lateness on an idle machine.
    static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)slackSet;
    // steady_clock is CLOCK_MONOTONIC on Linux: an absolute wait on it cannot drift.
    const auto since = deadline.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    timespec at{};
    at.tv_sec = static_cast<time_t>(seconds.count());
    at.tv_nsec = static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

void FrameStats::Add(double workSeconds, double intervalSeconds, int missedRefreshes) {
    work_.push_back(workSeconds);
    interval_.push_back(intervalSeconds);
    dropped_ += std::max(0, missedRefreshes);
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
                  "interval median %.2f ms, 99th percentile %.2f ms; %d dropped (refreshes of %.2f ms "
                  "without a new frame); path %s, cpu %.2f ms a frame",
                  frames(), seconds, 1000 * Percentile(work_, 0.5), 1000 * Percentile(work_, 0.99),
                  1000 * Percentile(interval_, 0.5), 1000 * Percentile(interval_, 0.99), dropped(),
                  1000 * kRefreshSeconds, path_.c_str(), 1000 * cpuPerFrame());
    return line;
}
