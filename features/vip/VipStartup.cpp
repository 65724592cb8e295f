#include "features/vip/VipStartup.h"

#include "data/UserVIPDatas.h"
#include "features/vip/HomeActionQueueSeam.h"
#include "features/vip/VIPDialogs.h"
#include "platform/core/ComponentRegistry.h"
#include "shell/SoundManager.h"

void VipStartup::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<PrivilegeItemUI>();
    ComponentRegistry::Register<VIPPrivilegeListItem>();
    ComponentRegistry::Register<VIPStepItem>();
    ComponentRegistry::Register<VIPLevelsDialogs>();
    ComponentRegistry::Register<VIPLevelUpDialog>();
}

void VipStartup::ShowLevelUp(std::function<void()> done) {
    if (auto* sound = SoundManager::Instance()) sound->Play("VIPLevelUp");
    VIPLevelUpDialog* dialog = VIPLevelUpDialog::ShowDialog();
    if (!dialog) {
        if (done) done();
        return;
    }
    dialog->SetCallbackOnClosed(std::move(done));
}

void VipStartup::Install() {
    RegisterComponents();
    UserVIPDatas::SetLevelUpPresenter(
        [](int32_t) { HomeActionQueueSeam::AddAndRun(&VipStartup::ShowLevelUp); });
}
