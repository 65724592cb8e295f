#pragma once
// Bags waiting in the player's four slots, and won bags queued for the opening dialog. Owned by
// GameDatas (key 4).
#include <cstdint>
#include <string>

#include "data/BaseUserData.h"
#include "data/CostConfig.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class BagConfig;

enum class BagState : int32_t {
    TAP_TO_UNLOCK = 0,
    WAITING = 1,
    OPEN = 2,
};
ENUM_NAMES(BagState, TAP_TO_UNLOCK, WAITING, OPEN)

// One bag in a slot; the decoder builds it from its slot and bag id.
class UserBagData {
public:
    int32_t slotIndex = 0;
    int32_t bagId = 0;
    int64_t timeStartUnlock = 0;  // UTC file time; 0 before the timer starts
    BagState state = BagState::TAP_TO_UNLOCK;
    float timeWatchs = 0;  // seconds taken off the wait by ads
    SAVE_KEYS(UserBagData, CTOR_KEY(0, slotIndex), CTOR_KEY(1, bagId), KEY(2, timeStartUnlock), KEY(3, state),
              KEY(4, timeWatchs))

    UserBagData(int32_t slotIndex, int32_t bagId) : slotIndex(slotIndex), bagId(bagId) {}
    UserBagData(int32_t slotIndex, const BagConfig& config);

    // The bag's config by id, looked up once; none (logged) when the id has none.
    const BagConfig* Config() const;
    double GetTotalTime() const;
    bool IsCanOpen() const;
    float GetTimeRemain() const;
    CostConfig GetCostSkipWaiting() const;
    CostConfig GetCostAdsWaiting() const { return CostConfig(CostType::ADS, 1, 10); }
    bool IsTapToUnlock() const { return state == BagState::TAP_TO_UNLOCK; }
    void UnlockBag();
    void WatchVideo(float seconds);
    void CheckCanOpen();
    void ClaimBag() { state = BagState::TAP_TO_UNLOCK; }
    void OpenBag() const;

private:
    mutable const BagConfig* config_ = nullptr;
    mutable bool looked_ = false;
};

class UserBagDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserBagDatas* Instance();

    engine::save::List<UserBagData> bags;  // at most one per occupied slot
    // Bags already won that wait, in order, for the opening dialog to be free (BagHandler's
    // queue). Kept in the save so that closing the game does not lose them; none in a save
    // written before the queue was kept reads as no bag waiting.
    engine::save::List<int32_t> queuedBags;
    SAVE_KEYS(UserBagDatas, KEY(0, bags), KEY(1, queuedBags))

    static constexpr int MAX_SLOT = 4;
    static constexpr float TotalSecondTimeWatchSkip = 600;

    static engine::Event<UserBagData*> onChangeBagCallback;

    void Init() override;
    // Due bags become OPEN; every bag is announced; no save request.
    void OpenGame() override;
    bool IsFull() const;
    bool IsEmpty() const;
    int32_t GetFreeSlot() const;
    UserBagData* GetBagBySlotIndex(int32_t slot);
    bool TryGetBagBySlotIndex(int32_t slot, UserBagData*& bag);
    bool IsContainBag(int32_t slot) const;
    bool IsHaveBagOpening() const;
    void ClaimBag(int32_t bagId);
    void ClaimBag(int32_t slot, int32_t bagId);
    void ClaimBag(int32_t slot, const BagConfig& config);
    void UnlockBag(int32_t slot);
    void BagCanOpen(int32_t slot);
    // Pays one rewarded ad (or a skip-ads ticket) for 600 seconds off the wait.
    void WatchVideo(int32_t slot);
    void OpenBag(int32_t slot);
};
