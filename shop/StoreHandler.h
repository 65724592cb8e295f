#pragma once
// StoreHandler: the store's entry point for a purchase, from a store row, the no-ads offer or a
// store package to the store data's flow (limit, price, payment, reward, events). A scene
// singleton without state, kept with the shop's managers.
#include <functional>

#include "shell/MonoSingleton.h"

class StoreConfig;

class StoreHandler : public MonoSingleton<StoreHandler> {
public:
    // The callback may be empty; it hears false at the daily limit and true once granted.
    static void PurchaseItem(const StoreConfig& config, std::function<void(bool)> callback);
    void ClickStore() {}
    void MoveToCoin() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};
