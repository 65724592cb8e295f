/*
 * Subscribes to reachability changes from Start until OnDisable, opening or closing the dialog on
 * each.
 */
#include "shell/GameInternetHandler.h"

#include "online/config/CRemoteConfigManager.h"
#include "shell/GameManager.h"
#include "shell/InternetManager.h"
#include "shell/NoInternetDialogs.h"

void GameInternetHandler::Start() {
    // Removing first keeps a single registration per handler.
    InternetManager::internetCallback.Remove(this);
    InternetManager::internetCallback.Add(this, [this](bool isOnline) { OnInternetChanged(isOnline); });
}

void GameInternetHandler::OnDisable() {
    // The callback captures a raw this, so it must not outlive the handler.
    InternetManager::internetCallback.Remove(this);
}

void GameInternetHandler::OnInternetChanged(bool isOnline) {
    if (!isOnline) {
        if (CRemoteConfigManager::NoInternetPopupEnable()) NoInternetDialogs::ShowDialog();
        return;
    }
    GameManager* manager = GameManager::Instance();
    NoInternetDialogs* open = nullptr;
    // Only a listed, active dialog matches; one already hiding has left the list.
    if (manager && manager->TryGetActiveDialog(open)) open->OnCloseDialog();
}
