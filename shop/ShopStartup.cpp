#include "shop/ShopStartup.h"

#include "gameplay/LoseGameDialog.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "shell/InternetManager.h"
#include "shop/AutoAdvancingLayout.h"
#include "shop/FlashOffers.h"
#include "shop/IAPManager.h"
#include "shop/OfferPackages.h"
#include "shop/PackageHandler.h"
#include "shop/RotaryOffers.h"
#include "shop/SalePackages.h"
#include "shop/ShopDialogs.h"
#include "shop/StoreHandler.h"
#include "shop/StoreWidgets.h"

namespace {
template <class... T>
void RegisterTypes() {
    (engine::ComponentRegistry::Register<T>(), ...);
}
}  // namespace

void ShopStartup::Register() {
    engine::ComponentRegistry::Register<IAPManager>();
    engine::ComponentRegistry::Register<StoreHandler>();
    RegisterTypes<BannerCoinAdsRewards, StoreBagItem, StoreFirstPurchaseBonusAnim, StoreItem, StoreCoinItem,
                  StoreLayoutGroup, StoreCoinLayoutGroup, StoreDailyDealLayoutGroup, StoreLayout,
                  StoreNoAdsPackage, StorePackageItem, StorePackageItemVerT, StorePackageGroup, ShopDialog,
                  StorePackageGroupInGame, SalePackageInGameDialog, PackageBagItem, PackageDialogs,
                  PackageHandler, AutoAdvancingLayout, PackageItemUI, PackageItemLayout, OfferPackageDialog,
                  OfferPackageIcon, FlashOfferIcon, FlashOfferDialog>();
    // The store's scroll centring and the package pager, which the home screen registers too.
    RegisterTypes<ScrollMoveToTarget, engine::ScrollSnap>();
    // The level road's short wallet opens the in-game shop over the lose dialog.
    LoseGameDialog::openShop = [] { ShopDialog::ShowDialog(); };
}

void ShopStartup::CreateManagers() {
    auto* services = engine::GameObject::Create("ShopServices");
    engine::DontDestroyOnLoad(services);
    // The purchase manager starts the store on reachability's first change to online.
    if (!engine::SceneManager::FindFirstObjectOfType<InternetManager>())
        services->AddComponent<InternetManager>();
    services->AddComponent<IAPManager>();
    services->AddComponent<StoreHandler>();
    services->AddComponent<PackageHandler>();
}
