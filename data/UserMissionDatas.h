#pragma once
// Missions: the saved mission record, the mission list every mission feature builds on, and the
// daily missions. UserDailyMissionDatas is owned by GameDatas (key 2); the battle-pass and wheel
// lists derive from UserMissionDatas too and keep its key 0.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class MissionConfig;
class MissionConfigs;
class MissionAction;

enum class MissionType : int32_t {
    LOGIN = 1,
    OPEN_BAG = 2,
    PLAY_GAME = 3,
    WATCH_VIDEO = 4,
    WIN_GAME = 5,
    PLAYER_REACH_LEVEL = 6,
    USING_GEM = 7,
    USING_COIN = 8,
    COMPLETE_MISSIONS = 9,
    PURCHASE_ANY_ITEM = 10,
    PLAY_EVENT = 11,
    SPIN_WHEEL = 12,
    WIN_STREAK = 13,
    REACH_STAR_POINT = 14,
    REACH_BRACKET_POINT = 15,
    REACH_WINSTREAK_POINT = 16,
    COINS_EARN = 17,
    COLLECT_AVATAR = 18,
    COLLECT_FRAME = 19,
    COLLECT_ITEM = 20,
    COLLECT_CHARACTER = 21,
    ITEM_REACH_LEVEL = 22,
    UPGRADE_ITEM = 23,
    UNLOCK_ROOM = 24,
    COLLECT_GEM = 25,
};
ENUM_NAMES(MissionType, LOGIN, OPEN_BAG, PLAY_GAME, WATCH_VIDEO, WIN_GAME, PLAYER_REACH_LEVEL, USING_GEM,
           USING_COIN, COMPLETE_MISSIONS, PURCHASE_ANY_ITEM, PLAY_EVENT, SPIN_WHEEL, WIN_STREAK,
           REACH_STAR_POINT, REACH_BRACKET_POINT, REACH_WINSTREAK_POINT, COINS_EARN, COLLECT_AVATAR,
           COLLECT_FRAME, COLLECT_ITEM, COLLECT_CHARACTER, ITEM_REACH_LEVEL, UPGRADE_ITEM, UNLOCK_ROOM,
           COLLECT_GEM)

class MissionData {
public:
    int32_t missionId = 0;  // finds the config again after a load
    MissionType type{};
    int64_t currentValue = 0;
    bool isClaim = false;
    std::optional<std::string> guidId;  // the record's identity, given when it is built from a config
    SAVE_KEYS(MissionData, KEY(0, missionId), KEY(1, type), KEY(2, currentValue), KEY(3, isClaim),
              KEY(4, guidId))

    MissionData();
    // A new record of the config: its id and type, no progress, a new identity.
    explicit MissionData(std::shared_ptr<const MissionConfig> config);
    MissionData(const MissionData& other);
    MissionData& operator=(const MissionData& other);
    virtual ~MissionData();

    virtual int64_t GoalValue() const;
    virtual const MissionConfig* Config() const { return config_.get(); }
    virtual void Config(std::shared_ptr<const MissionConfig> config);
    virtual int32_t SortIndex() const;
    virtual void DoMission(int64_t value) { currentValue += value; }
    virtual void SetMission(int64_t value) { currentValue = value; }
    virtual bool IsCanClaim() const;
    // Grants the config's rewards and marks the record claimed; callers test IsCanClaim.
    virtual void ClaimMission();
    virtual void DoActionMission();
    virtual std::string GetMissionName() const;
    virtual std::string GetMissionDescription() const;
    virtual std::string GetProgress() const;
    float GetFill() const;
    std::string GetMissionIcon() const;
    // The kind's behaviour object, made on first use; none for a kind without a class.
    MissionAction* Action() const;

protected:
    std::shared_ptr<const MissionConfig> config_;
    mutable std::unique_ptr<MissionAction> action_;
};

class UserMissionDatas : public BaseUserData {
public:
    engine::save::List<MissionData> missions;
    SAVE_KEYS(UserMissionDatas, KEY(0, missions))

    // Shared by every mission list (daily, battle pass, wheels): listeners filter by record.
    static engine::Event<MissionData*> onChangeMissionCallback;
    static engine::Event<MissionData*> onClaimMissionCallback;

    // The list ordered in place: claimable, running, claimed.
    virtual std::vector<std::unique_ptr<MissionData>>& GetActiveMissions();
    virtual double GetTotalTimeRemain() const { return 0; }
    virtual bool IsCanClaim() const;
    virtual void AddMission(std::shared_ptr<const MissionConfig> config, bool isSaving);
    virtual void DoMission(const std::string& guidId, int64_t value);
    // Every record of the type, claimed ones too; one save request when any matched.
    virtual void DoMissionByType(MissionType type, int64_t value);
    virtual void SetMissionValue(MissionType type, int64_t value);
    virtual bool ClaimMission(const std::string& guidId);
    virtual MissionData* GetMissionDataById(const std::string& guidId);
    virtual bool TryGetMissionById(const std::string& guidId, MissionData*& data);

protected:
    // Attaches each record's config again from the list, by mission id.
    void AttachConfigs(const std::shared_ptr<MissionConfigs>& configs);
    // Replaces the records by one per config.
    void Rebuild(const std::vector<MissionConfig>& configs, bool isSaving);
};

class UserDailyMissionDatas : public UserMissionDatas {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserDailyMissionDatas* Instance();

    int64_t timeLogin = 0;  // when the current daily set was made
    SAVE_KEYS(UserDailyMissionDatas, KEY(0, missions), KEY(1, timeLogin))

    static constexpr const char* CONFIG_PATH = "Configs/DailyMissions";
    bool firstLoginOfDay = false;  // this run made a new daily set; not saved

    void Init() override;
    // A new day (of the year) draws a new set; otherwise the saved records get their configs.
    void OpenGame() override;
    // Seconds to the next local midnight.
    double GetTotalTimeRemain() const override;
    virtual bool IsNewDay() const;
    virtual void CreateDailyMission(bool isSaving);
};
