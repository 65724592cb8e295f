#include "shop/ShopStartup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "shell/InternetManager.h"
#include "shop/IAPManager.h"

void ShopStartup::Register() {
    engine::ComponentRegistry::Register<IAPManager>();
}

void ShopStartup::CreateManagers() {
    auto* services = engine::GameObject::Create("ShopServices");
    engine::DontDestroyOnLoad(services);
    // The purchase manager starts the store on reachability's first change to online.
    if (!engine::SceneManager::FindFirstObjectOfType<InternetManager>())
        services->AddComponent<InternetManager>();
    services->AddComponent<IAPManager>();
}
