#include "online/server/GameServerStartup.h"

#include "gameplay/LoginGatedQueueSeam.h"
#include "online/server/NetMonobehavior.h"
#include "online/server/OrvexServerUserDataSyncHandler.h"
#include "online/server/SendMessageWorker.h"
#include "online/server/ServerLevels.h"
#include "online/server/UserDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

class GatedStarsReport : public LoginGatedQueueSeam {
public:
    void SendCompleteLevel(int level, int stars) override { CsCompleteLevel(level, stars).Send(); }
};

template <class T>
void MakeKept(const char* name) {
    if (engine::SceneManager::FindFirstObjectOfType<T>()) return;
    engine::GameObject* holder = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(holder);
    holder->AddComponent<T>();
}

}  // namespace

void GameServerStartup::InstallSeams() {
    LoginGatedQueueSeam::Install(std::make_shared<GatedStarsReport>());
}

void GameServerStartup::CreateManagers() {
    InstallSeams();
    MakeKept<UserDataManager>("UserDataManager");
    MakeKept<SendMessageWorker>("SendMessageWorker");
    MakeKept<NotifyFromServer>("NotifyFromServer");
    MakeKept<CheckVersionLevel>("CheckVersionLevel");
    MakeKept<OrvexServerUserDataSyncHandler>("OrvexServerUserDataSyncHandler");
    MakeKept<NetMonobehavior>("NetMonobehavior");
}
