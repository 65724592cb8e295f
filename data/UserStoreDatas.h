#pragma once
// The shop's saved state: today's purchase counters, the daily deals, the store's unlock flags,
// the remove-ads and real-money purchase flags and the ads loss rate. Owned by GameDatas (key
// 10). It also runs a shop purchase from the limit check to the events. Counters return to 0 and
// the deals are drawn again at the first opening on a new day of the year. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/UserBoosters.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class StoreConfig;

class UserStoreData {
public:
    int32_t id = 0;             // the shop item
    int32_t currentReward = 0;  // purchases of it today
    SAVE_KEYS(UserStoreData, KEY(0, id), KEY(1, currentReward))

    UserStoreData() = default;
    UserStoreData(int32_t id, int32_t currentReward) : id(id), currentReward(currentReward) {}

    // False without a catalogue entry; true without a daily limit; else purchases are left today.
    bool LimitPurchase() const;
    // Purchases left today; -1 without a catalogue entry (and negative without a limit).
    int32_t LimitInDay() const;
    // The catalogue entry, looked up once by id; none when the catalogue has no such item.
    const StoreConfig* Config() const;
    void Purchase() { currentReward += 1; }
    void ResetNewDay() { currentReward = 0; }

private:
    // Shares the catalogue asset, so the entry stays valid whatever the loader drops.
    mutable std::shared_ptr<const StoreConfig> config;
    mutable bool configLooked = false;
};

class UserStoreDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserStoreDatas* Instance();

    engine::save::List<UserStoreData> stores{std::in_place};
    int64_t timeLogin = 0;
    bool isRemoveAds = false;
    bool isUnlock = false;
    bool isShowFxUnlock = false;
    float _adsLossRate = 1;
    bool isPurchased = false;
    // The store transactions whose goods were granted, written in the same save as the goods, so
    // a transaction the store hands back after a kill is granted once. A trailing key: builds
    // that do not know it read the save as before.
    engine::save::List<std::string> grantedTransactions;
    SAVE_KEYS(UserStoreDatas, KEY(0, stores), KEY(1, timeLogin), KEY(2, isRemoveAds), KEY(3, isUnlock),
              KEY(4, isShowFxUnlock), KEY(5, _adsLossRate), KEY(6, isPurchased), KEY(7, grantedTransactions))

    float adsLossRateStep = 0.2f;  // not saved

    // From this ads loss rate on, a player gets the special ads treatment.
    static constexpr float ThresholdOfSpecialAdsTreatment = 1.5f;
    static constexpr int32_t DAILY_DEAL_MIN_ID = 300;
    static constexpr int32_t DAILY_DEAL_MAX_ID = 399;

    // A store purchase completed (with its counter).
    static engine::Event<UserStoreData&> onStoreCallback;
    static engine::Event<bool> onRemoveAdsCallback;
    // Raised by the price kinds FREE, IAP and BOOSTER when they are paid.
    static engine::Event<int32_t, std::string> onClaimFreeItemCallback;
    static engine::Event<int32_t, std::string> onIAPPurchaseCallback;
    static engine::Event<BoosterCommodity, std::string> onUseBoosterCallback;

    void Init() override;
    void OpenGame() override;

    bool IsRemoveAds() const { return isRemoveAds; }
    bool IsPurchased() const { return isPurchased; }

    bool IsTransactionGranted(const std::string& transactionId) const;
    void AddGrantedTransaction(const std::string& transactionId);
    // The goods of one paid purchase of the item: its counter, rewards, first-purchase flag,
    // the save request and the store event. The purchase flow runs it when the price is paid;
    // the purchase manager when the store hands a paid transaction of the item back.
    void GrantPurchase(int32_t itemId, const StoreConfig& item);
    // The purchase grant's name for a store item ("store").
    static constexpr const char* kPurchaseGrant = "store";

    // Buys one unit: false to the callback at the daily limit; true once paid and granted. An
    // unpayable price or a failed payment calls nothing.
    void PurchaseItem(const StoreConfig& config, std::function<void(bool)> callback);

    // The item's counter, appended (at 0) when missing; true when it was already there.
    bool TryAddUserStoreData(const StoreConfig& config, UserStoreData*& data);
    UserStoreData* GetUserStoreData(int32_t id);
    bool TryGetUserStoreData(int32_t id, UserStoreData*& data);
    // The shop items of today's deals, in counter order.
    std::vector<const StoreConfig*> GetDailyDeals() const;
    void RefreshDailyDeal();

    float GetAdsLossRate() const;
    float IncreaseAdsLossRate();

    void RemoveAds(bool isOn);
    void UnlockStore(bool isOn);
    void ShowFxUnlockStore(bool isOn);
    // The remove-ads owner's daily skip-ads ticket.
    void ReceiveNewDayLegendship();

    static bool IsDailyDealId(int32_t id) { return id >= DAILY_DEAL_MIN_ID && id <= DAILY_DEAL_MAX_ID; }

private:
    std::vector<std::unique_ptr<UserStoreData>>& Stores();
};
