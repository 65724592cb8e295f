/*
 * Registers the bag component types and routes bag opening to BagOpenDialogs through the bag
 * handler's presenter.
 */
#include "features/bags/BagsStartup.h"

#include "features/bags/BagDialogs.h"
#include "features/bags/BagOpenDialogs.h"
#include "features/bags/BagSlots.h"
#include "features/bags/PointChest.h"
#include "platform/core/ComponentRegistry.h"

void BagsStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BagOpenItem>();
    ComponentRegistry::Register<BagOpenDialogs>();
    ComponentRegistry::Register<BagUnlockUI>();
    ComponentRegistry::Register<BagWaitingUI>();
    ComponentRegistry::Register<BagItem>();
    ComponentRegistry::Register<BagManagerUI>();
    ComponentRegistry::Register<BagRewardItem>();
    ComponentRegistry::Register<BagDetailLayout>();
    ComponentRegistry::Register<BagDialogs>();
    ComponentRegistry::Register<BagDetailDialogs>();
    ComponentRegistry::Register<PointChestIcon>();
    ComponentRegistry::Register<PointChestDialogs>();
}

void BagsStartup::Install() {
    // Types go in before the presenter, so a bag opened through it finds the components its
    // template names already registered. Install covers both steps; RegisterComponents alone
    // leaves the presenter as it was.
    RegisterComponents();
    BagHandler::SetPresenter(&BagOpenDialogs::Present);
}
