#pragma once
// Offer packages the player has been given, with the steps claimed, and the timed rotary
// ladders. Owned by GameDatas (key 14). It gives a fresh profile its first rotary offer,
// replaces timed packages whose period ran out at each start, and claims and skips steps; the
// caller grants a claimed step's rewards. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/BaseUserData.h"
#include "data/PackageType.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"

class PackageConfig;
class PackageItemConfig;
class InfiniteRotaryPackageConfig;
class InfiniteRotaryPackageItemConfig;

class UserPackageData : public BaseUserData {
public:
    int32_t packageId = 0;
    engine::save::List<int32_t> claimedSteps;  // in the order taken
    int64_t timeCreate = 0;                    // local midnight that began the package's period
    bool canShowNoti = false;
    PackageType packageType{};
    SAVE_KEYS(UserPackageData, KEY(0, packageId), KEY(1, claimedSteps), KEY(2, timeCreate),
              KEY(3, canShowNoti), RETIRED(4), RETIRED(5), RETIRED(6), RETIRED(7), RETIRED(8), RETIRED(9),
              KEY(10, packageType))

    UserPackageData() = default;
    // A new package of the config, its period begun at local midnight of `dateStart`.
    UserPackageData(const PackageConfig& config, const engine::DateTime& dateStart);

    void OpenGame() override;
    // The catalogue's package of (type, id), looked up on first use; none when it has none.
    virtual const PackageConfig* Config() const;
    virtual void CheckNotiCanClaim();
    // False when the step is already claimed.
    virtual bool ClaimStep(int32_t step);
    virtual void ClearData();
    virtual const PackageItemConfig* GetPackageItemByStep(int32_t step) const;

    int32_t PackageId() const { return packageId; }
    PackageType GetPackageType() const { return packageType; }
    engine::DateTime DateStarted() const;
    std::vector<int32_t> ClaimedSteps() const;
    int32_t TotalStepsClaimed() const;
    bool IsNotClaimAny() const;
    int32_t LastClaimedStep() const;
    bool IsStepClaimed(int32_t step) const;
    bool IsClaimedAll() const;
    // Seconds left of the period; -1 without a config or for an Offer package.
    double GetTimeRemain() const;
    bool IsOutdate() const { return GetTimeRemain() <= 0; }
    void SetCanShowNoti(bool isOn);

protected:
    // Seconds from a saved file time to now.
    static double SecondsSince(int64_t fileTime);

private:
    mutable std::shared_ptr<const PackageConfig> config;
    mutable bool configLooked = false;
};

// A timed rotary ladder; its own members take the base's retired keys 4-6.
class UserInfiniteRotaryPackageData : public UserPackageData {
public:
    int64_t timeStartLastStep = 0;  // 0 or less: no wait runs
    engine::save::List<int32_t> premiumStepsSkipped;
    bool _isPurchased = false;
    SAVE_KEYS(UserInfiniteRotaryPackageData, KEY(0, packageId), KEY(1, claimedSteps), KEY(2, timeCreate),
              KEY(3, canShowNoti), KEY(4, timeStartLastStep), KEY(5, premiumStepsSkipped),
              KEY(6, _isPurchased), RETIRED(7), RETIRED(8), RETIRED(9), KEY(10, packageType))

    UserInfiniteRotaryPackageData() = default;
    UserInfiniteRotaryPackageData(const InfiniteRotaryPackageConfig& config,
                                  const engine::DateTime& dateStart);

    const ::PackageConfig* Config() const override;
    bool ClaimStep(int32_t step) override;
    void ClearData() override;
    const PackageItemConfig* GetPackageItemByStep(int32_t step) const override;

    bool IsPurchased() const { return _isPurchased; }
    const InfiniteRotaryPackageConfig* PackageConfig() const;
    // The step whose number is the count of claimed steps, or none.
    const InfiniteRotaryPackageItemConfig* GetCurrentStep() const;
    // Seconds of wait left for the current step; 0 without a wait, negative once it is over.
    double TimeWaitRemainForClaimingReward() const;
    // The base claim without the wait restart, then the step is recorded as skipped.
    bool SkipStep(int32_t step);
    void SkipWaitingStep() { timeStartLastStep = 0; }

private:
    mutable std::shared_ptr<const InfiniteRotaryPackageConfig> iconfig;
    mutable bool iconfigLooked = false;
};

class UserPackageDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserPackageDatas* Instance();

    engine::save::List<UserPackageData> packageDatas;
    engine::save::List<UserInfiniteRotaryPackageData> infinitePackageDatas;
    SAVE_KEYS(UserPackageDatas, KEY(0, packageDatas), KEY(1, infinitePackageDatas))

    using PackageCallback = std::function<void(UserPackageData*)>;

    static engine::Event<PackageType> _onCreateNewOffer;
    static engine::Event<int32_t, int32_t> onPackageItemClaimed;  // (package id, step)
    static engine::Event<int32_t> onInfiniteRotaryPackagePurchased;
    static engine::Event<> _onCreateInfiniteOffer;  // for listeners; nothing raises it here

    void Init() override;
    void OpenGame() override;

    bool CanShowNoti() const;
    int32_t AmountShowNoti() const;
    std::vector<UserPackageData*> GetAllPackages();
    UserPackageData* GetPackageById(int32_t id);
    bool TryGetPackageById(int32_t id, UserPackageData*& package);
    bool TryGetPackageByType(PackageType type, UserPackageData*& package);
    bool IsPackageNotClaimAny(PackageType type);
    bool IsHasNewOffer(PackageType type, UserPackageData*& package);
    bool IsHasInfiniteOffer(UserInfiniteRotaryPackageData*& package);
    UserInfiniteRotaryPackageData* GetInfinitePackageById(int32_t id);

    static void AssignPackageItemClaimedCallback(const engine::EventKey& key,
                                                 std::function<void(int32_t, int32_t)> cb);
    static void UnAssignPackageItemClaimedCallback(const engine::EventKey& key);

    // The callback hears exactly once: the package when its step was claimed, else none.
    void ClaimPackageStep(PackageType type, int32_t step, const PackageCallback& callback);
    void ClaimPackageStep(int32_t id, int32_t step, const PackageCallback& callback);
    void SkipPackageStep(int32_t id, int32_t step, const PackageCallback& callback);
    void SkipWaitingPackageStep(int32_t id, int32_t step, const PackageCallback& callback);
    bool PurchaseInfiniteRotaryPackageData(int32_t packageID);

    UserPackageData* RefreshNewRotaryPackage(int32_t currentID);
    UserPackageData* RefreshNewRotaryPackage_Continue(int32_t currentID);
    // None when a package of that id is held.
    UserPackageData* AddPackageById(int32_t packageId);
    // None when a package is held whose id is the config's type number.
    UserPackageData* AddPackageByConfig(const PackageConfig& config);
    UserPackageData* AddPackageByConfig(const PackageConfig& config, const engine::DateTime& dateStart);
    UserPackageData* AddNewNormalRotary(const PackageConfig* config);
    void ClearData();

private:
    std::vector<std::unique_ptr<UserPackageData>>& Packages();
    std::vector<std::unique_ptr<UserInfiniteRotaryPackageData>>& Infinite();
    void LoadAllPackages();
    void CheckAddNewNormalRotary();
    void CheckValidAndReloadOutDateOffer();
    void CheckValidInfiniteOffer();
    void RemovePackageId(int32_t id);
    UserPackageData* Claim(UserPackageData* package, int32_t step, const PackageCallback& callback);
};
