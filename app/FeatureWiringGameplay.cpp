// The in-level booster tutorials' home queue; apart from the events one, whose class has the same
// name.
#include "app/FeatureWiring.h"
#include "gameplay/InLevelHomeQueueSeam.h"
#include "home/DoActionManager.h"
#include "home/HomePopupActions.h"

void FeatureWiring::InstallGameplayQueue() {
    InLevelHomeQueueSeam::Install([](std::function<void()> showTutorial) {
        DoActionManager::AddAction(std::make_shared<DoIngameBoosterTutorial>(std::move(showTutorial)));
        DoActionManager::RunningAction();
    });
}
