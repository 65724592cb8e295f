#pragma once
// Mission lists as the designers write them ("Configs/DailyMissions", the three battle-pass
// lists, the wheel lists), the behaviour class of each mission kind, and the mission router that
// takes progress from every feature to the daily missions, the battle-pass missions, the
// achievements and the wheels. The lists are loaded by path and kept by the asset loader; main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/RewardConfig.h"
#include "data/UserMissionDatas.h"
#include "shell/EnumUtility.h"
#include "shell/MonoSingleton.h"

class MissionAction;
DECLARE_ENUM_TYPES(MissionType, MissionAction)

class MissionConfig {
public:
    MissionType type = MissionType::LOGIN;
    int32_t missionId = 0;
    int64_t goalValue = 0;
    std::string sprIcon;  // asset path of the icon
    std::string missionName;
    std::string missionDescription;
    RewardList rewards;

    MissionConfig() = default;
    MissionConfig(const MissionConfig&) = default;
    MissionConfig& operator=(const MissionConfig&) = default;
    virtual ~MissionConfig() = default;

    // Grants the rewards with the placement "Popup_Mission" and shows what was granted.
    void Claim() const;
};

class MissionConfigs {
public:
    std::vector<MissionConfig> missions;

    // The list at the path (kept by the loader); none when missing or broken.
    static std::shared_ptr<MissionConfigs> GetInstance(const std::string& path);

    // Every LOGIN and WATCH_VIDEO config, filled up to 4 with the others in shuffled order.
    std::vector<MissionConfig> GetDailyMission() const;
    // Every PURCHASE_ANY_ITEM config, filled up to 3.
    std::vector<MissionConfig> GetWeeklyMission() const;
    // Every COMPLETE_MISSIONS config, filled up to 1.
    std::vector<MissionConfig> GetPurchaseMission() const;
    std::vector<MissionConfig> GetWheelMission() const { return missions; }
    // Every config of the kinds in `requireMission` (all of them, even past `numMission`), and
    // the others shuffled in at index 1 until there are `numMission`.
    std::vector<MissionConfig> CreateListMissionQuaranteeType(
        int numMission, const std::vector<MissionType>& requireMission) const;
    // Every config of that kind, in list order.
    std::vector<MissionConfig> GetAllMissionByType(MissionType type) const;
    const MissionConfig* GetDailyMissionById(int32_t id) const { return GetMissionById(id); }
    const MissionConfig* GetMissionById(int32_t id) const;
    bool TryGetMissionById(int32_t id, const MissionConfig*& config) const;
};

// One class per mission kind; the base names the mission from its kind's texts.
class MissionAction {
public:
    std::shared_ptr<const MissionConfig> config;

    virtual ~MissionAction() = default;
    virtual void Init(std::shared_ptr<const MissionConfig> missionConfig) {
        config = std::move(missionConfig);
    }
    // "MISSION_{type}" in the MissionPass texts.
    virtual std::string GetMissionName() const;
    // "MISSION_DES_{type}"; empty when the text is missing.
    virtual std::string GetMissionDescription() const;
    // The mission row's go-to button; the kinds that lead somewhere override it.
    virtual void DoMission() {}
};

// The mission router. Install() puts it behind MissionRouter, so the wallet, prices and every
// feature that counts a mission reach the saved lists through it.
class MissionHandler : public MonoSingleton<MissionHandler> {
public:
    // Daily missions, battle-pass missions, achievements, then the wheels (which take nothing).
    static void DoMissionStep(MissionType type, int64_t value);
    static void SetMissionValue(MissionType type, int64_t value);
    // Once the data has loaded: counts the day's login when this run made a new daily set.
    static void CheckNewDay();
    static void Install();
};

void from_json(const nlohmann::json& json, MissionConfig& config);
void from_json(const nlohmann::json& json, MissionConfigs& configs);
