#pragma once
// What the VIP level-up asks of the home action queue (built by the home layer): append an action
// that may take many frames and start the runner. An action is handed a completion to call when
// it is over. Until the home layer installs the queue, an appended action is dropped, so nothing
// shows and nobody is told it ran. Main thread only.
#include <functional>

class HomeActionQueueSeam {
public:
    using Action = std::function<void(std::function<void()> done)>;
    using Runner = std::function<void(Action)>;

    // Appends the action and starts the runner unless one runs.
    static void AddAndRun(Action action);
    // An empty runner takes the seam back to dropping actions.
    static void Install(Runner runner);
    static bool IsInstalled();
};
