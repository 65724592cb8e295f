/*
 * Passes claims and skips of package steps to the saved package data and holds the flash offer now
 * running. A claim goes to the saved data first, and the callback handed over with it grants the
 * step's rewards and opens the reward dialog. A flash offer enters through SetOffer, which fills
 * both offer fields and then raises the refresh event. It stays active until ClearFlashOffer
 * empties both fields, so claiming it does not end it.
 */
#include "shop/PackageHandler.h"

#include "data/SaveManager.h"
#include "shell/GameManager.h"
#include "data/UserLevelDatas.h"
#include "platform/core/TextFormat.h"
#include "widgets/RewardDialogs.h"

engine::Event<const StoreFlashOfferConfig&> PackageHandler::onNewFlashOfferRefresh;
engine::Event<const StoreFlashOfferConfig&> PackageHandler::onFlashOfferClaimed;

void PackageHandler::OnEnable() {
    engine::Ref<PackageHandler> self(this);
    // The callback takes itself off the list on its first run, so one enable handles one load. It
    // checks its Ref first and does nothing if the handler is gone.
    SaveManager::RegisterCallbackOnDataLoaded(this, [self] {
        if (!self) return;
        SaveManager::UnRegisterCallbackOnDataLoaded(self.Get());
        self->_packageConfigs = PackageConfigs::Instance();
        self->_packageDatas = UserPackageDatas::Instance();
    });
}

UserPackageDatas* PackageHandler::Datas() {
    // The saved data is fetched again each time: a profile cleared or reloaded is a new part.
    _packageDatas = UserPackageDatas::Instance();
    // Unlike the saved data, the configs are kept once found and fetched again only while the
    // pointer is empty.
    if (!_packageConfigs) _packageConfigs = PackageConfigs::Instance();
    return _packageDatas;
}

UserPackageData* PackageHandler::GetPackageByType(PackageType type) {
    UserPackageData* package = nullptr;
    if (UserPackageDatas* datas = Datas()) datas->TryGetPackageByType(type, package);
    return package;
}

int32_t PackageHandler::GetPackageLastClaimedStep(PackageType type) {
    UserPackageDatas* datas = Datas();
    UserPackageData* package = datas ? datas->GetPackageById(static_cast<int32_t>(type)) : nullptr;
    return package ? package->LastClaimedStep() : -1;
}

std::vector<UserPackageData*> PackageHandler::GetAllPackagesData() {
    UserPackageDatas* datas = Datas();
    return datas ? datas->GetAllPackages() : std::vector<UserPackageData*>{};
}

// Runs as the callback of a claim. A null package or a step without a config grants nothing and
// opens no dialog. For package id 3 the rewards are granted under "Package_3", and the dialog
// shows the list that the grant call returned, not the configured one.
void PackageHandler::GrantStep(UserPackageData* package, int32_t step) {
    if (!package) return;
    const PackageItemConfig* item = package->GetPackageItemByStep(step);
    if (!item) return;
    const std::string where = engine::FormatText("Package_{0}", {std::to_string(package->packageId)});
    const RewardList granted = RewardConfig::GetUIFinalListReward(item->GetAllRewards(), where);
    RewardDialogs::ShowDialog(granted);
}

void PackageHandler::ClaimPackageStep(PackageType type, int32_t step) {
    UserPackageDatas* datas = Datas();
    if (!datas) return;
    datas->ClaimPackageStep(type, step, [this, step](UserPackageData* package) { GrantStep(package, step); });
}

void PackageHandler::ClaimPackageStep(int32_t id, int32_t step) {
    UserPackageDatas* datas = Datas();
    if (!datas) return;
    datas->ClaimPackageStep(id, step, [this, step](UserPackageData* package) { GrantStep(package, step); });
}

void PackageHandler::SkipPackageStep(int32_t packageID, int32_t step) {
    if (UserPackageDatas* datas = Datas()) datas->SkipPackageStep(packageID, step, nullptr);
}

void PackageHandler::SkipWaitingPackageStep(int32_t packageID, int32_t step) {
    if (UserPackageDatas* datas = Datas()) datas->SkipWaitingPackageStep(packageID, step, nullptr);
}

void PackageHandler::SetOffer(std::optional<StoreFlashOfferConfig> offer) {
    if (!offer) return;
    // An empty draw has already returned, leaving the running offer untouched. Both fields are
    // filled before the event, so a listener that asks IsHasOfferActive or reads the config sees
    // the new offer.
    _currentFlashOfferConfig = std::move(offer);
    _currentFlashOfferData = UserStoreData(_currentFlashOfferConfig->id, 0);
    onNewFlashOfferRefresh.Invoke(*_currentFlashOfferConfig);
}

void PackageHandler::RefreshNewFlashOffer() {
    if (IsHasOfferActive()) return;
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    if (catalogue) SetOffer(catalogue->GetNewRandomFlashOffer());
}

// Has no check for a running offer, unlike RefreshNewFlashOffer: a successful draw replaces it.
void PackageHandler::RefreshNewAdsOffer() {
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    if (catalogue) SetOffer(catalogue->GetNewCoinAdsFlashOffer());
}

bool PackageHandler::RefreshFlashOfferById(int32_t id) {
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    if (!catalogue) return false;
    for (const StoreFlashOfferConfig& entry : catalogue->flashOffer) {
        if (entry.id != id) continue;
        // The scaling works on a copy, so the catalogue entry keeps its own values and a second
        // call does not scale them twice.
        StoreFlashOfferConfig copy = entry;
        UserStoreDatas* store = UserStoreDatas::Instance();
        copy.ScaleByAdsLossRate(store ? store->GetAdsLossRate() : 1.0f);
        ClearFlashOffer();
        SetOffer(std::move(copy));
        return true;
    }
    return false;
}

void PackageHandler::CheckShowFlashOfferIcon(bool isWin) {
    const UserLevelDatas* levels = UserLevelDatas::Instance();
    // Needs a won level and a current level of at least 3: at level 2 nothing is drawn.
    if (!isWin || !levels || levels->CurrentLevel() <= 2 || IsHasOfferActive()) return;
    RefreshNewFlashOffer();
}

void PackageHandler::ClaimFlashOffer() {
    if (_currentFlashOfferConfig) onFlashOfferClaimed.Invoke(*_currentFlashOfferConfig);
}

void PackageHandler::ClearFlashOffer() {
    _currentFlashOfferConfig.reset();
    _currentFlashOfferData.reset();
}

void PackageHandler::ClaimPurchasedStep(PackageType type, int32_t step) {
    // Raised before the claim, whether or not the saved data then accepts it. Step 4 gives
    // "Popup_PelmoraOffer_Item_4".
    GameManager::OnButtonClicked.Invoke(engine::FormatText("Popup_PelmoraOffer_Item_{0}", {std::to_string(step)}));
    ClaimPackageStep(type, step);
}
