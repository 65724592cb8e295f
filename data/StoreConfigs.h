#pragma once
// The shop catalogue ("Configs/StoreConfigs"): everything the store sells for a fixed price
// (coin and gem packs, boosters), the pool the daily deals are drawn from and the remove-ads
// product. Each entry knows its rewards, its price and its daily limit, and how to grant itself.
// Loaded through the asset loader, which keeps it; its lists never change at run time.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CostConfig.h"
#include "data/GameAssetsConfigs.h"
#include "data/RewardConfig.h"

class StoreConfig {
public:
    int32_t id = 0;
    std::string storeName;  // the designer's name; the purchase placement when none is given
    std::string description;
    SpriteRef sprIcon;
    RewardList rewards;
    CostConfig cost;
    int32_t limitInDay = -1;  // purchases allowed per day; -1 means no limit

    StoreConfig() = default;
    StoreConfig(const StoreConfig&) = default;
    StoreConfig& operator=(const StoreConfig&) = default;
    virtual ~StoreConfig() = default;

    // Copies of the rewards, gem rewards scaled by the VIP store-gem boost (truncated).
    virtual RewardList GetRewardsWithBoost() const;
    // The first boosted reward; none without rewards.
    std::optional<RewardConfig> GetRewardView() const;
    // The value text of that reward; empty without rewards.
    std::string GetRewardValue() const;
    // The price text.
    std::string GetCost() const { return cost.GetCost(); }
    // "+20%" when the entry grants gems and the VIP store-gem boost is above 0; else empty.
    std::string GetGemBoostStringIfHas() const;
    // Grants the boosted rewards under "Popup_Shop_{id}" and shows what was granted.
    virtual void OnClaim() const;
    virtual bool IsCanUse() const { return cost.IsCanUse(); }
    // Pays the price; an empty placement becomes storeName with every blank turned into "_".
    virtual void Use(std::function<void(bool)> callback, const std::string& where) const;
    // The localised "STORE_ITEM_{id}_TITLE" (Feature).
    virtual std::string GetStoreName() const;
    std::string StoreName() const { return GetStoreName(); }

protected:
    void GrantAndShow(const RewardList& granted) const;
};

// A coin or gem pack: the first real-money purchase in the store doubles it.
class StoreCoinConfig : public StoreConfig {
public:
    SpriteRef _sprBG;

    RewardList rewardsFirstPurchase() const { return rewards; }
    void OnClaim() const override;
};

// A store package: a bundle shown with its value ratio and its price before the discount.
class StorePackageConfig : public StoreConfig {
public:
    float rateValue = 0;
    double _lengthInSecond = 0;  // not read by the shop
    ItemTier tierBG = ItemTier::TIER_1;
    CostConfig discount;  // the price before the discount, shown struck through

    double LengthInSecond() const { return _lengthInSecond; }
    std::string GetDiscountValue() const { return discount.GetCost(); }
    // The first bag reward, or none.
    std::optional<RewardConfig> GetChestReward() const;
    RewardList GetRewardIgnoreBag() const;
};

class StoreBagConfig : public StoreConfig {
public:
    CostConfig costOpenWait;  // opening the bag without waiting

    bool IsBag(int32_t bagID) const;
};

// A short-lived offer: its rewards and former price scale with the player's ads loss rate.
class StoreFlashOfferConfig : public StoreConfig {
public:
    double _timeLength = 300;
    CostConfig discount;
    float adsLossRate = 1;  // what the rewards were scaled by (not in the asset)

    double TimeLength() const { return _timeLength; }
    float RateDiscount() const;
    std::string GetDiscountValue() const { return discount.GetCost(); }
    // Rewards and (unless real money) the former price times the ads loss rate, rounded half to
    // even.
    void ScaleByAdsLossRate(float rate);
};

class StoreConfigs {
public:
    static constexpr const char* PATH = "Configs/StoreConfigs";
    static constexpr int32_t DAILYDEAL_ID_GROUP = 3;

    std::vector<StorePackageConfig> packages;
    std::vector<StoreConfig> randomdeals;  // the daily-deal pool, ids 300 to 399
    std::vector<StoreBagConfig> bags;
    std::vector<StoreCoinConfig> coins;
    std::vector<StoreCoinConfig> gems;
    std::vector<StoreConfig> boosters;
    std::vector<StoreFlashOfferConfig> flashOffer;  // not indexed
    StoreConfig noAdsPackage;

    // None when the asset is missing or broken (the loader logs which).
    static std::shared_ptr<StoreConfigs> Instance();

    // The entry with that id, or none. The first entry of an id wins; a duplicate is logged.
    const StoreConfig* TryGetStoreConfig(int32_t id) const;
    // The same entry, sharing the asset.
    static std::shared_ptr<const StoreConfig> FindShared(int32_t id);
    // Up to six deals of a new day, by price kind FREE, BOOSTER, BOOSTER, ADS, ADS, ADS, none
    // drawn twice; a slot whose kind has no candidate left stays empty.
    std::vector<const StoreConfig*> GetNewRandomDeal() const;
    // The store bag holding a bag reward of that id, or none.
    const StoreBagConfig* GetBagConfig(int32_t bagId) const;
    // Uniformly random among the packages; none when there are none.
    const StorePackageConfig* GetRandomAvailablePackage() const;
    const std::vector<StorePackageConfig>& GetAvailablePackage() const { return packages; }
    // The store's three bag rows: the bag catalogue's second bag for an owner of room 3, else its
    // first, and the two bag ids after it, each as the store bag holding it; none where the
    // catalogue has no such bag or no store bag holds it.
    std::array<const StoreBagConfig*, 3> GetBagsInStore() const;
    // A scaled copy of a random flash offer (an ad-priced one three times as likely); none when
    // the pool is empty.
    std::optional<StoreFlashOfferConfig> GetNewRandomFlashOffer() const;
    // A scaled copy of the flash offer with id 608; none without it.
    std::optional<StoreFlashOfferConfig> GetNewCoinAdsFlashOffer() const;

private:
    void Index() const;
    mutable std::map<int32_t, const StoreConfig*> configs;
    mutable bool indexed = false;
};

void from_json(const nlohmann::json& json, StoreConfig& config);
void from_json(const nlohmann::json& json, StoreCoinConfig& config);
void from_json(const nlohmann::json& json, StorePackageConfig& config);
void from_json(const nlohmann::json& json, StoreBagConfig& config);
void from_json(const nlohmann::json& json, StoreFlashOfferConfig& config);
void from_json(const nlohmann::json& json, StoreConfigs& configs);
