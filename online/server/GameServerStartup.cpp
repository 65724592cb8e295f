/*
 * Builds the long-lived objects of the server connection and routes finished levels into the
 * login-gated send. CreateManagers installs the report first, then makes each object in turn,
 * skipping a type that the scene search already finds.
 */
#include "online/server/GameServerStartup.h"

#include "gameplay/LoginGatedQueueSeam.h"
#include "online/server/NetMonobehavior.h"
#include "online/server/OrvexServerUserDataSyncHandler.h"
#include "online/server/SendMessageWorker.h"
#include "online/server/ServerLevels.h"
#include "online/server/UserDataManager.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

namespace {

class GatedStarsReport : public LoginGatedQueueSeam {
public:
    // Called on the concrete type, so this is the gated Send that hides the one in CSMessage.
    void SendCompleteLevel(int level, int stars) override { CsCompleteLevel(level, stars).Send(); }
};

template <class T>
void MakeKept(const char* name) {
    // Keeps a repeated call from creating a second holder while one is found.
    if (engine::SceneManager::FindFirstObjectOfType<T>()) return;
    engine::GameObject* holder = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(holder);
    holder->AddComponent<T>();
}

// The notice panel from its template; without the template the notices still work, unseen.
void MakeNoticePanel() {
    if (engine::SceneManager::FindFirstObjectOfType<NotifyFromServer>()) return;
    auto prefab = engine::Assets::Get<engine::Template>(NotifyFromServer::kTemplatePath);
    engine::GameObject* panel = prefab ? prefab->Instantiate() : nullptr;
    // Covers both a missing template and an Instantiate that gives null. The bare holder has the
    // same name as the panel, so a lookup by name still works.
    if (!panel) {
        engine::Log::Error(std::string("cannot build the notice panel from ") +
                           NotifyFromServer::kTemplatePath);
        MakeKept<NotifyFromServer>("NotifyFromServer");
        return;
    }
    panel->SetName("NotifyFromServer");  // scripts reach it by this name
    engine::DontDestroyOnLoad(panel);
}

}  // namespace

void GameServerStartup::InstallSeams() {
    LoginGatedQueueSeam::Install(std::make_shared<GatedStarsReport>());
}

void GameServerStartup::CreateManagers() {
    InstallSeams();
    MakeKept<UserDataManager>("UserDataManager");
    MakeKept<SendMessageWorker>("SendMessageWorker");
    MakeNoticePanel();
    MakeKept<CheckVersionLevel>("CheckVersionLevel");
    MakeKept<OrvexServerUserDataSyncHandler>("OrvexServerUserDataSyncHandler");
    MakeKept<NetMonobehavior>("NetMonobehavior");
}
