#pragma once
// Stands for the home screen's pop-up queue (DoActionManager::AddAction), which the home layer
// builds. An entry is a name (the home action's class) and the routine it runs when the queue
// reaches it. Until the home layer installs its queue an entry is dropped with a log line: no
// dialog of it opens and nobody is told it ran. Main thread only.
#include <functional>
#include <string>

#include "platform/core/Routine.h"

class EventHomeQueueSeam {
public:
    using Action = std::function<engine::Routine()>;
    using Handler = std::function<void(const std::string& name, Action action)>;

    static void AddAction(const std::string& name, Action action);
    // An empty handler takes the seam back to dropping entries.
    static void Install(Handler handler);
    static bool IsInstalled();
};
