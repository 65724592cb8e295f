#pragma once
// Behaviour counters for analytics: sessions, rewarded ads asked for, money and gems spent.
// Owned by GameDatas (key 22). It listens to twenty events of the economy, the screens and the
// ads and turns each into analytics events, user properties that summarise the counters and,
// for gains and spendings, warehouse resource records (all through LogGameAnalyticsSeam). The
// counters change only in WatchAds, PurchaseIAP and UseGem; the events and records reach the
// services only once analytics is up, the counters count regardless. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/UserBoosters.h"
#include "platform/codec/SaveKeys.h"

class AchievementData;
class MissionData;
class StoreFlashOfferConfig;
class UserRoomData;
class UserStoreData;
struct PrivilegeBoostingData;

class UserBehaviorDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserBehaviorDatas* Instance();

    int32_t _sessionSinceInstall = 0;
    int32_t _totalAdsWatch = 0;
    int32_t _sessionFirstWatchAds = 0;
    float _totalIAPMoney = 0;
    float _highestIAPInTransaction = 0;
    int32_t _totalIAPTransaction = 0;
    int64_t _sessionFirstIAP = 0;
    int64_t _totalGemSpent = 0;
    int64_t _highestGemInTransaction = 0;
    int32_t _totalGemTransaction = 0;
    int64_t _sessionFirstGemUsed = 0;
    SAVE_KEYS(UserBehaviorDatas, KEY(0, _sessionSinceInstall), KEY(1, _totalAdsWatch),
              KEY(2, _sessionFirstWatchAds), KEY(3, _totalIAPMoney), KEY(4, _highestIAPInTransaction),
              KEY(5, _totalIAPTransaction), KEY(6, _sessionFirstIAP), KEY(7, _totalGemSpent),
              KEY(8, _highestGemInTransaction), KEY(9, _totalGemTransaction), KEY(10, _sessionFirstGemUsed))

    void Init() override;
    // Counts the session (every load, the first included) and binds the handlers.
    void OpenGame() override;
    void Save() override;

    // The player-level number the interface shows (1-based); 1 before the level part exists.
    int32_t UserLevel() const;
    // Whether the player ever paid real money.
    bool IsPurchased() const { return _totalIAPMoney > 0; }

    // ---- handlers (bound by Init and OpenGame; public so that the layers above can bind theirs)
    void ReceiveIncome(const std::string& where, const std::string& currencyType,
                       const std::string& specificID, double value);
    void UnlockRoom(UserRoomData& room);
    void OnChangeStepChestPoint(int32_t step);
    void OnChangeStepBattlePass(int32_t step, bool isPurchasePro, int32_t passID);
    void ClaimVIPLevel(int32_t vipLevel, int64_t vipPoint,
                       const std::vector<PrivilegeBoostingData>& oldPrivileges,
                       const std::vector<PrivilegeBoostingData>& newPrivileges);
    void OnProgressAdsBonus(int32_t step);
    void ClaimStoreItem(UserStoreData& data);
    void ShowFlashOffer(const StoreFlashOfferConfig& config);
    void ClaimFlashOffer(const StoreFlashOfferConfig& config);
    void OnClaimMission(MissionData* mission);
    void LinkAccount(const std::string& media);
    void WatchAds(const std::string& where);
    void InterstitialShow(const std::string& where);
    void PurchaseIAP(int32_t iapID, const std::string& where);
    void ClaimFree(int32_t storeID, const std::string& where);
    void UseBooster(const BoosterCommodity& booster, const std::string& where);
    void SpinWheel(int32_t wheelType);
    void OnButtonClicked(const std::string& where);
    void OnPopupShowed(const std::string& where);
    void StartGame() {}
    // Not bound to any event.
    void OnProgressAchievement(const AchievementData& achievement);
    void EndGame() {}

    void UseGem(int64_t amount, const std::string& where, int64_t remain, int32_t storeID);

private:
    // Removes every handler and adds it again, so it may run any number of times.
    void BindHandlers();
};
