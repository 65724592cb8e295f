/*
 * Opens the dialog through GameManager, or returns null when there is no manager.
 */
#include "shell/NoInternetDialogs.h"

#include "shell/GameManager.h"

NoInternetDialogs* NoInternetDialogs::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<NoInternetDialogs>(kPath) : nullptr;
}
