#include <deque>

#include "gameplay/InLevelHomeQueueSeam.h"
#include "gameplay/TutorialManagerSeam.h"
#include "platform/core/Application.h"
#include "platform/core/Task.h"
#include "shell/TempDialogManager.h"

namespace {
TutorialManagerSeam::Complete& InstalledComplete() {
    static TutorialManagerSeam::Complete complete;
    return complete;
}

InLevelHomeQueueSeam::AddBoosterTutorial& InstalledQueue() {
    static InLevelHomeQueueSeam::AddBoosterTutorial add;
    return add;
}

std::deque<std::function<void()>>& Pending() {
    static std::deque<std::function<void()>> pending;
    return pending;
}
// The application whose frame loop runs the default queue; a queue left by an application that
// has gone (a test's) starts again on the next one.
engine::Application* runningOn = nullptr;

bool AnyDialogOpen() {
    return TempDialogManager::AnyDialogOnline();
}

// Each action waits for a frame with no dialog open; the next one starts only after the one
// before it has shown its dialog and that dialog has gone.
engine::Task<> RunDefault() {
    runningOn = engine::Application::Current();
    while (!Pending().empty()) {
        co_await engine::NextFrame();
        if (AnyDialogOpen()) continue;
        auto show = std::move(Pending().front());
        Pending().pop_front();
        if (show) show();
        co_await engine::NextFrame();
    }
    runningOn = nullptr;
}
}  // namespace

void TutorialManagerSeam::Install(Complete complete) {
    InstalledComplete() = std::move(complete);
}

void TutorialManagerSeam::CompleteTutorial(int step) {
    if (InstalledComplete()) InstalledComplete()(step);
    onCompleteTutorial.Invoke(step);
}

void InLevelHomeQueueSeam::Install(AddBoosterTutorial add) {
    InstalledQueue() = std::move(add);
}

void InLevelHomeQueueSeam::AddIngameBoosterTutorial(std::function<void()> showTutorial) {
    if (InstalledQueue()) return InstalledQueue()(std::move(showTutorial));
    Pending().push_back(std::move(showTutorial));
    if (!runningOn || runningOn != engine::Application::Current()) RunDefault().Forget();
}

int InLevelHomeQueueSeam::PendingDefault() {
    return static_cast<int>(Pending().size());
}
