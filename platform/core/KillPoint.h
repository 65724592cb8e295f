#pragma once
// Named points at which a test run can make the process die on the spot, as a phone's system
// kills an app: no destructor, no flush, no quit hook, no save. Nothing is armed unless a test
// or a developer's script arms one (the `kill-at` script command), so a shipped run never stops
// here. Main thread only.
#include <string>

namespace engine {

class KillPoint {
public:
    // The exit code of a run that died at an armed point.
    static constexpr int kExitCode = 137;

    // Arms one point by name (empty: none); the process dies the next time it reaches it.
    static void Arm(std::string name);
    static const std::string& Armed();
    // Dies here when `name` is the armed point; otherwise does nothing.
    static void Reach(const std::string& name);
};

}  // namespace engine
