#pragma once
// PackageHandler: claims and skips of offer-package steps (granting a claimed step's rewards and
// showing them), and the holder of the current flash offer, which lives in memory only. A scene
// singleton kept with the shop's managers.
#include <memory>
#include <optional>
#include <vector>

#include "data/PackageConfigs.h"
#include "data/StoreConfigs.h"
#include "data/UserPackageDatas.h"
#include "data/UserStoreDatas.h"
#include "platform/core/Event.h"
#include "shell/MonoSingleton.h"

class PackageHandler : public MonoSingleton<PackageHandler> {
public:
    static engine::Event<const StoreFlashOfferConfig&> onNewFlashOfferRefresh;
    static engine::Event<const StoreFlashOfferConfig&> onFlashOfferClaimed;

    UserPackageData* GetPackageByType(PackageType type);
    // The last claimed step of the package whose id is the kind's number; -1 when none.
    int32_t GetPackageLastClaimedStep(PackageType type);
    std::vector<UserPackageData*> GetAllPackagesData();
    // A claim the saved data accepts grants the step's rewards under "Package_{id}" and shows them.
    void ClaimPackageStep(PackageType type, int32_t step);
    void ClaimPackageStep(int32_t id, int32_t step);
    // A bought ladder step: its placement event, then the claim. The offer's item runs it when the
    // price is paid; the purchase manager when the store hands a paid step back.
    void ClaimPurchasedStep(PackageType type, int32_t step);
    // The purchase grant's name for a ladder step (its argument "TYPE:STEP").
    static constexpr const char* kPurchaseGrant = "package";
    // The timed offer's bought step, bought wait skip and bought pass ("ID:STEP", "ID:STEP", "ID").
    static constexpr const char* kTimedStepGrant = "timed-step";
    static constexpr const char* kTimedSkipGrant = "timed-skip";
    static constexpr const char* kTimedPassGrant = "timed-pass";
    void SkipPackageStep(int32_t packageID, int32_t step);
    void SkipWaitingPackageStep(int32_t packageID, int32_t step);

    const StoreFlashOfferConfig* CurrentFlashOfferConfig() const {
        return _currentFlashOfferConfig ? &*_currentFlashOfferConfig : nullptr;
    }
    UserStoreData* CurrentFlashOfferData() {
        return _currentFlashOfferData ? &*_currentFlashOfferData : nullptr;
    }
    bool IsHasOfferActive() const { return _currentFlashOfferData.has_value(); }
    void RefreshNewFlashOffer();
    void RefreshNewAdsOffer();
    // The developer tools' shortcut: the catalogue's flash offer of that id, scaled as a drawn one.
    bool RefreshFlashOfferById(int32_t id);
    void CheckShowFlashOfferIcon(bool isWin);
    void ClaimFlashOffer();
    void DeclineFlashOffer() { ClearFlashOffer(); }
    void ClearFlashOffer();

protected:
    void OnEnable() override;

private:
    UserPackageDatas* Datas();
    void GrantStep(UserPackageData* package, int32_t step);
    void SetOffer(std::optional<StoreFlashOfferConfig> offer);

    std::shared_ptr<PackageConfigs> _packageConfigs;
    UserPackageDatas* _packageDatas = nullptr;
    std::optional<StoreFlashOfferConfig> _currentFlashOfferConfig;
    std::optional<UserStoreData> _currentFlashOfferData;
};
