/*
 * Keeps one process-wide runner in a function-local static, built on first use, so it can be
 * installed at any point during start-up.
 */
#include "features/vip/HomeActionQueueSeam.h"

namespace {
HomeActionQueueSeam::Runner& Installed() {
    static HomeActionQueueSeam::Runner runner;
    return runner;
}
}  // namespace

void HomeActionQueueSeam::AddAndRun(Action action) {
    if (Installed() && action) Installed()(std::move(action));
}

void HomeActionQueueSeam::Install(Runner runner) {
    Installed() = std::move(runner);
}

bool HomeActionQueueSeam::IsInstalled() {
    return static_cast<bool>(Installed());
}
