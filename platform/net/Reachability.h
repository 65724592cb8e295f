#pragma once
// Whether the device has a network, as the platform reports it. On the desktop that is "a
// network interface other than the loopback is up"; tests and scripts fix the answer. This is
// not a check that a given server answers.
#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

class Reachability {
public:
    static NetworkReachability internetReachability();
    // Fixes the answer (tests, scripts); none goes back to asking the system.
    static void SetOverride(std::optional<NetworkReachability> value);
};

}  // namespace engine
