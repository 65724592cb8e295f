#pragma once
// Whether the device has a network, as the platform reports it. On the desktop that is "a
// network interface other than the loopback is up"; tests and scripts fix the answer. This is
// not a check that a given server answers.
//
// Callers ask every frame, as a phone's reachability flag is cheap to read. Listing the
// interfaces is not (a system call and a walk over every address): the system is asked at most
// once per poll interval, and the answer in between is the last one it gave.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// The last answer of a costly question, asked again once it is older than the interval. Safe
// from any thread: two threads may both ask at the turn of an interval, never more.
class ReachabilityPoll {
public:
    using Clock = std::chrono::steady_clock;

    explicit ReachabilityPoll(Clock::duration interval) : interval_(interval) {}

    NetworkReachability Answer(Clock::time_point now, const std::function<NetworkReachability()>& ask);

private:
    Clock::duration interval_;
    std::atomic<std::int64_t> askedAt_{0};  // ticks of the clock; 0: never asked
    std::atomic<int> answer_{0};
};

class Reachability {
public:
    // A network that comes or goes is seen within this.
    static constexpr std::chrono::milliseconds kPollInterval{1000};

    static NetworkReachability internetReachability();
    // Fixes the answer (tests, scripts); none goes back to asking the system.
    static void SetOverride(std::optional<NetworkReachability> value);
};

}  // namespace engine
