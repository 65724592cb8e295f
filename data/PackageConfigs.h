#pragma once
// The offer-package catalogue ("Configs/PackageConfigs"): ladders of purchasable steps grouped by
// kind, and the timed (infinite rotary) ladders whose steps unlock after a wait. The saved
// packages draw from it and find their configuration in it. Loaded once through the asset loader
// and never changed at run time; draws return the catalogue's own entries, which callers only
// read.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CostConfig.h"
#include "data/GameAssetsConfigs.h"
#include "data/PackageType.h"
#include "data/RewardConfig.h"

// One step of a ladder; step numbers run 0, 1, 2 ... so that a number is also a position.
class PackageItemConfig {
public:
    int32_t step = 0;
    std::string name;
    PackageType type = PackageType::Offer;
    CostConfig cost;
    SpriteRef sprBG;
    RewardList rewards;

    PackageItemConfig() = default;
    PackageItemConfig(const PackageItemConfig&) = default;
    PackageItemConfig& operator=(const PackageItemConfig&) = default;
    virtual ~PackageItemConfig() = default;

    const std::string& ItemName() const { return name; }
    const CostConfig& ItemCost() const { return cost; }
    RewardList GetAllRewards() const { return rewards; }
};

// A timed step: claimable once its wait after the previous claim has passed, or at once for its
// skip price.
class InfiniteRotaryPackageItemConfig : public PackageItemConfig {
public:
    float _timeWaitToClaimable = 0;
    CostConfig _costToSkipTime;

    // Priced in real money: free for owners of the package's premium pass.
    bool IsPremiumItem() const { return cost.type == CostType::IAP; }
};

class PackageConfig {
public:
    int32_t id = 0;  // unique within its kind
    PackageType type = PackageType::Offer;
    double resetTimeBySec = 0;  // life time; ignored for Offer packages
    std::vector<PackageItemConfig> packageItemSteps;

    PackageConfig() = default;
    PackageConfig(const PackageConfig&) = default;
    PackageConfig& operator=(const PackageConfig&) = default;
    virtual ~PackageConfig() = default;

    // The ladder's steps; a timed package answers with its timed steps.
    virtual std::vector<const PackageItemConfig*> PackageItems() const;
    double ResetTime() const { return resetTimeBySec; }
    PackageType GetPackageType() const { return type; }
    // The name of the kind ("Weekly").
    std::string PackageName() const;

    std::vector<const PackageItemConfig*> GetAllPackageItems() const { return PackageItems(); }
    // The first step with that number, or none.
    const PackageItemConfig* GetPackageItemByStep(int32_t step) const;
    // Same id, kind and life time, a new list of the same steps.
    PackageConfig Clone() const;
};

class InfiniteRotaryPackageConfig : public PackageConfig {
public:
    std::vector<InfiniteRotaryPackageItemConfig> timerPackageItem;
    CostConfig _costPurchaseAllPackage;  // the premium pass

    std::vector<const PackageItemConfig*> PackageItems() const override;
    const InfiniteRotaryPackageItemConfig* GetInfiniteItemByStep(int32_t step) const;
};

class TypePackageConfig {
public:
    PackageType type = PackageType::Offer;
    std::vector<PackageConfig> packageItems;

    const PackageConfig* GetRandomPackage() const;
    const PackageConfig* GetPackageOfId(int32_t id) const;
    // The package after that id, wrapping to the first; a random one when the id is missing.
    const PackageConfig* GetNextPackageOfId(int32_t id) const;
};

class PackageConfigs {
public:
    static constexpr const char* PATH = "Configs/PackageConfigs";

    std::vector<TypePackageConfig> typePackages;
    std::vector<InfiniteRotaryPackageConfig> timerRotaryPackages;

    // None when the asset is missing or broken (the loader logs which).
    static std::shared_ptr<PackageConfigs> Instance();

    const TypePackageConfig* GetTypePackage(PackageType type) const;
    // Uniformly random within the kind (the timed list for InfiniteRotary); none when empty.
    const PackageConfig* GetRandomPackageOfType(PackageType type) const;
    const PackageConfig* GetPackageByTypeAndID(PackageType type, int32_t id) const;
    const InfiniteRotaryPackageConfig* GetInfinitePackageByID(int32_t id) const;
    // Uniformly random among the kind's packages whose id differs; none when there is no other.
    const PackageConfig* GetRandomPackageByTypeAndEXCLUDEID(PackageType type, int32_t idExclude) const;
    // The package after idExclude in list order; after the last it goes on with the second, so
    // the first is never drawn again; an id not in the list gives the first.
    const PackageConfig* GetContinuePackageByTypeAndEXCLUDEID(PackageType type, int32_t idExclude) const;
    // One package per kind group in list order (Rotary: the package with id 143).
    std::vector<const PackageConfig*> GetRandomOfAllPackages() const;
    const InfiniteRotaryPackageConfig* GetRandomInfinitePackage() const;

    // The entry of the shared catalogue, sharing the asset so it stays valid.
    static std::shared_ptr<const PackageConfig> FindShared(PackageType type, int32_t id);
    static std::shared_ptr<const InfiniteRotaryPackageConfig> FindSharedInfinite(int32_t id);

private:
    // The kind's packages as pointers (the timed list for InfiniteRotary).
    std::vector<const PackageConfig*> PackagesOf(PackageType type) const;
};

void from_json(const nlohmann::json& json, PackageItemConfig& config);
void from_json(const nlohmann::json& json, InfiniteRotaryPackageItemConfig& config);
void from_json(const nlohmann::json& json, PackageConfig& config);
void from_json(const nlohmann::json& json, InfiniteRotaryPackageConfig& config);
void from_json(const nlohmann::json& json, TypePackageConfig& config);
void from_json(const nlohmann::json& json, PackageConfigs& configs);
