/*
 * Registers the component types of the scenes, dialogs and shell services, creates the objects
 * that must outlive the first scene, and starts the loading. Register has to come first, before
 * the application exists; StartGame later calls CreateManagers and, unless start-up is switched
 * off, StartLoading. Templates are built through Keep, while the services are plain components on
 * one shared object.
 */
#include "app/ScreenStartup.h"

#include <string>

#include "gameplay/GameScene.h"
#include "gameplay/HomeScene.h"
#include "gameplay/LoadingScenes.h"
#include "gameplay/MissingResourcesDialog.h"
#include "platform/core/Assets.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/StartupHooks.h"
#include "platform/core/Template.h"
#include "shell/AssetCatalogManager.h"
#include "shell/ConsentAdsDialogs.h"
#include "shell/CorePopupForceUpdate.h"
#include "shell/GameInternetHandler.h"
#include "shell/InAppReview.h"
#include "shell/InAppUpdate.h"
#include "shell/LoadingCoverContent.h"
#include "shell/MessageBox.h"
#include "shell/NoInternetDialogs.h"
#include "shell/Notification.h"
#include "shell/QEVNotiManager.h"
#include "shell/TempSceneManager.h"

namespace {

// Registers the types one by one in the order listed, so a new component only needs adding to the
// list in Register.
template <class... T>
void RegisterTypes() {
    (engine::ComponentRegistry::Register<T>(), ...);
}

// Builds a template and keeps it across scene loads. A failure is logged and ends only this call,
// so CreateManagers goes on with its next path.
void Keep(const char* path) {
    auto found = engine::Assets::Get<engine::Template>(path);
    engine::GameObject* root = found ? found->Instantiate() : nullptr;
    if (!root) {
        engine::Log::Error(std::string("cannot build the first scene's managers from ") + path);
        return;
    }
    root->SetName(found->root()->name());
    engine::DontDestroyOnLoad(root);
}

}  // namespace

void ScreenStartup::Register() {
    RegisterTypes<BaseScene, HomeScene, GameScene, TempSceneManager, LoadingScenes, MessageBox, Notification,
                  ConsentAdsDialogs, NoInternetDialogs, GameInternetHandler, LoadingCoverContent,
                  OrvexPopupForceUpdate, CorePopupForceUpdate, QEVNotiManager, InAppReview, InAppUpdate,
                  AssetCatalogManager, MissingResourcesDialog, ResourceItem>();
    // Only queued here: Init runs in the phase after the first scene, once StartGame has created
    // the managers.
    engine::StartupHooks::AddAfterFirstScene([] { CorePopupForceUpdate::Init(); });
}

void ScreenStartup::CreateManagers() {
    for (const char* path : {"Prefabs/ScreenCanvas", MessageBox::kTemplatePath, Notification::kTemplatePath})
        Keep(path);
    auto* services = engine::GameObject::Create("ShellServices");
    engine::DontDestroyOnLoad(services);
    services->AddComponent<GameInternetHandler>();
    services->AddComponent<QEVNotiManager>();
    services->AddComponent<InAppReview>();
    services->AddComponent<InAppUpdate>();
    services->AddComponent<AssetCatalogManager>();
}

void ScreenStartup::StartLoading(std::optional<int> developerLevel) {
    // On the first scene itself: the world scene replaces it when start-up hands over.
    auto* holder = engine::GameObject::Create("LoadingScenes");
    // The level is set after AddComponent returns, so code that runs while the component is being
    // added does not see it yet. An empty value means the ordinary loading. The holder is not
    // marked to survive a scene load, unlike the objects above.
    holder->AddComponent<LoadingScenes>()->developerLevel = developerLevel;
}
