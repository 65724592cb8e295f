/*
 * Creates the analytics manager, then one kept object carrying both social managers unless a
 * CSocialManager is already live, and finally the debugger, so repeated calls do not double the
 * managers.
 */
#include "online/backend/BackendStartup.h"

#include "online/backend/CFirebaseManager.h"
#include "online/backend/CPSocialManager.h"
#include "online/backend/CSocialManager.h"
#include "online/backend/Debugger.h"
#include "platform/core/GameObject.h"

void BackendStartup::CreateManagers() {
    CFirebaseManager::Create();
    if (!CSocialManager::Instance()) {
        engine::GameObject* holder = engine::GameObject::Create("SocialManager");
        engine::DontDestroyOnLoad(holder);
        holder->AddComponent<CSocialManager>();
        holder->AddComponent<CPSocialManager>();
    }
    Debugger::CreateInScene();
}
