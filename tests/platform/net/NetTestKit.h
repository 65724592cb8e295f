#pragma once
// Small helpers of the network tests: the frame loop's part (drain the main-thread queue until a
// condition holds) and loopback ports.
#include <chrono>
#include <functional>

namespace nettest {

// Drains MainThreadQueue::Main() until `done` is true or the time is up; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
// Drains for the whole duration.
void PumpFor(std::chrono::milliseconds duration);

// A loopback port that nothing listens on (it was free a moment ago).
int ClosedLoopbackPort();

}  // namespace nettest
