#pragma once
// The wheels: one state per wheel type and the current section. Owned by GameDatas (key 3).
// UserWheelMissionsData is a per-wheel mission list that no saved part holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/UserMissionDatas.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class WheelConfigs;
class WheelTypePanelConfig;
class MissionConfigs;

// Types below 100 are ticket wheels.
enum class EventWheelType : int32_t {
    LUCKY_SPIN = 0,
    SUPER_SPIN = 100,
};
ENUM_NAMES(EventWheelType, LUCKY_SPIN, SUPER_SPIN)

class UserWheelData : public BaseUserData {
public:
    EventWheelType eventWheelType = EventWheelType::LUCKY_SPIN;
    int32_t spinedNumber = 0;
    int32_t maxSpinedNumber = 0;
    int32_t claimFreeSpinBonus = 0;
    int64_t timeAddSpinFree = 0;
    SAVE_KEYS(UserWheelData, KEY(0, eventWheelType), KEY(1, spinedNumber), KEY(2, maxSpinedNumber),
              RETIRED(3), KEY(4, claimFreeSpinBonus), RETIRED(5), KEY(6, timeAddSpinFree))

    // The wheel's panel config, looked up on first use.
    const WheelTypePanelConfig* Config() const;
    int32_t CurLevelUI() const;
    bool CanClaimFreeTicketBonus() const;
    float FillProcess() const;
    std::string ProgressText() const;
    void OnClaimBonus();
    // Wheel tickets into the wallet.
    void AddSpinFree(int32_t count);
    void OnStartSpinFree();
    void OnStartSpinAds();
    void InitData(EventWheelType type);
    void Init() override;
    void OpenGame() override {}
    void DoMissionByType(MissionType, int64_t) {}
    void SetMissionByType(MissionType, int64_t) {}
    void ClaimWheelMission() {}
    // The day's ticket from UI level 10 on, ticket wheels only, once per new day.
    void OnUserOnline();

private:
    mutable std::shared_ptr<WheelConfigs> configs_;
};

class UserWheelDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserWheelDatas* Instance();

    engine::save::List<UserWheelData> userWheelDatas;  // made by the fresh profile
    int64_t timeBeginWheelSection = 0;
    bool isUnlock = false;
    SAVE_KEYS(UserWheelDatas, RETIRED(0), KEY(1, userWheelDatas), KEY(2, timeBeginWheelSection),
              KEY(3, isUnlock))

    static engine::Event<bool> onUnlockCallback;
    static engine::Event<int32_t> onWheelSpinCallback;

    std::shared_ptr<::WheelConfigs> WheelConfigs();
    int64_t TimeBeginWheelSection() const { return timeBeginWheelSection; }
    bool IsUnlock() const { return isUnlock; }
    int32_t LevelUnlock() const;
    UserWheelData* GetUserWheelData(EventWheelType type);
    int32_t GetSpinedNumber(EventWheelType type);
    void GetProcessBonus(EventWheelType type, float& current, float& total);
    int64_t GetTotalTimeSectionRemain();
    void OnStartSpinWheel(bool isFree, EventWheelType type);
    void OnStartSpinCash(EventWheelType type);
    void AddSpinFree(int32_t count, EventWheelType type);
    void OnClaimBonus(EventWheelType type, int32_t turnClaim);
    bool Unlock(bool isOn);
    // Tickets to exactly one, every wheel re-initialised, the next section `nextDay` days on.
    void ResetDatas(int32_t nextDay);
    void OnUserOnline();
    void Init() override;
    void OpenGame() override;
    void DoMissionByType(MissionType, int64_t) {}
    void SetMissionByType(MissionType, int64_t) {}

private:
    std::shared_ptr<::WheelConfigs> configs_;
};

class UserWheelMissionsData : public UserMissionDatas {
public:
    EventWheelType wheelType = EventWheelType::LUCKY_SPIN;
    SAVE_KEYS(UserWheelMissionsData, KEY(0, missions), KEY(1, wheelType))

    // "Configs/LUCKYSPINMissionsConfigs", "Configs/SUPERSPINMissionsConfigs".
    std::string ConfigPath() const;
    std::vector<std::unique_ptr<MissionData>>& Missions();
    void CreateMission();
    void Init() override { CreateMission(); }
    void InitData(EventWheelType type);
    void OpenGame() override;
};
