#include "gameplay/TutorialManagerSeam.h"

namespace {
TutorialManagerSeam::Complete& InstalledComplete() {
    static TutorialManagerSeam::Complete complete;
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
    if (InstalledComplete()) InstalledComplete()(step);
    onCompleteTutorial.Invoke(step);
}
