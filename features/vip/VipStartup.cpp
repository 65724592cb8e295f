#include "features/vip/VipStartup.h"

#include <memory>

#include "data/UserVIPDatas.h"
#include "features/vip/VIPDialogs.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Routine.h"
#include "shell/HomeActionQueueSeam.h"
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

namespace {
// The home action of a level-up: it ends when the level-up dialog has closed. Its producer starts
// the runner at once; a level-up reached in a level (a purchase there) waits for the home screen.
class DoShowVIPLevelUp : public HomeQueueAction {
public:
    engine::Routine DoAction() override {
        auto closed = std::make_shared<bool>(false);
        VipStartup::ShowLevelUp([closed] { *closed = true; });
        co_await engine::WaitUntil([closed] { return *closed; });
    }
    const char* Name() const override { return "DoShowVIPLevelUp"; }
};
}  // namespace

void VipStartup::Install() {
    RegisterComponents();
    UserVIPDatas::SetLevelUpPresenter([](int32_t) {
        if (HomeActionQueueSeam::AddAction(std::make_shared<DoShowVIPLevelUp>()))
            HomeActionQueueSeam::RunningAction();
    });
}
