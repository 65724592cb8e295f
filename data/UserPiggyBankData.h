#pragma once
// The piggy bank: gems banked in the current period. Owned by GameDatas (key 18).
#include <cstdint>
#include <memory>
#include <string>

#include "data/BaseUserData.h"
#include "data/UserEventDatas.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class PiggyBankConfig;

class UserPiggyBankData : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserPiggyBankData* Instance();

    int32_t currentGem = 0;
    int64_t timeStart = 0;  // local midnight of the day the period began
    EventState state = EventState::WAITING;
    SAVE_KEYS(UserPiggyBankData, KEY(0, currentGem), KEY(1, timeStart), KEY(2, state))

    static engine::Event<int32_t> onGemChangeCallback;  // the amount added
    static int32_t pendingFlyAmount;                    // gems waiting to fly into the piggy-bank icon

    std::shared_ptr<PiggyBankConfig> Config();
    int32_t BankCapacity();
    int32_t CurrentGem() const { return currentGem; }
    float FillProgress();
    bool IsCanClaim();
    bool IsFull();
    // Banks gems up to the capacity; the event reports the amount given.
    void AddGem(int32_t addValue);
    bool IsEndEvent();
    double GetTotalSecondTimeRemain();
    void ResetData();
    // A bought buy level: its reward (with the configured VIP points) granted at the placement
    // and shown, then the bank starts afresh. False for a level the configuration does not have.
    bool GrantPurchasedLevel(int32_t level, const std::string& where);
    // The purchase grant's name for a buy level (its argument the level number).
    static constexpr const char* kPurchaseGrant = "piggybank";
    std::string GetDescription();
    void Init() override;
    void OpenGame() override;

private:
    int32_t bankCapacity = 0;
    std::shared_ptr<PiggyBankConfig> _config;
};
