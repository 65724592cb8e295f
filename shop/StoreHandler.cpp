/*
 * Passes a purchase on to the store data; with no store data instance the request ends there and
 * the callback is not called.
 */
#include "shop/StoreHandler.h"

#include "data/SaveManager.h"
#include "data/UserStoreDatas.h"

void StoreHandler::PurchaseItem(const StoreConfig& config, std::function<void(bool)> callback) {
    if (UserStoreDatas* store = UserStoreDatas::Instance()) store->PurchaseItem(config, std::move(callback));
}

void StoreHandler::OnEnable() {
    SaveManager::RegisterCallbackOnDataLoaded(this, [] {});
}

void StoreHandler::OnDisable() {
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
}
