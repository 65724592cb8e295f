/*
 * Keeps one replaceable step handler and reports each completed step to it first, then to the
 * event's listeners.
 */
#include "gameplay/TutorialManagerSeam.h"
#include "platform/core/FreshGame.h"

namespace {
TutorialManagerSeam::Complete& InstalledComplete() {
    // Built on first use, so a call during another file's static initialisation finds it ready.
    static engine::Fresh<TutorialManagerSeam::Complete> complete;
    return complete;
}

}  // namespace

void TutorialManagerSeam::Install(Complete complete) {
    InstalledComplete() = std::move(complete);
}

bool TutorialManagerSeam::IsInstalled() {
    return static_cast<bool>(InstalledComplete());
}

void TutorialManagerSeam::CompleteTutorial(int step) {
    // Calling an empty std::function would throw, hence the test.
    if (InstalledComplete()) InstalledComplete()(step);
    onCompleteTutorial.Invoke(step);
}
