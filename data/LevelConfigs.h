#pragma once
// The player-level track asset ("Configs/LevelConfigs"): one config per player level, each a
// reward step (experience goal and rewards) with the feature unlocks that reaching it plays out on
// the home screen. Loaded through the asset loader, which keeps it; main thread only.
//
// An unlock entry's action comes from the LevelUnlockType registry. What an unlock switches on
// belongs to features above the player data; each installs its handler here when it starts, and
// an unlock whose feature has none yet is logged and switches nothing on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/RewardStepDatas.h"
#include "platform/codec/EnumNames.h"
#include "shell/EnumUtility.h"

enum class LevelUnlockType : int32_t {
    NONE = 0,
    ROOM = 1,
    EVENT = 2,
    FEATURE = 3,
    GAME_BOOSTER = 4,
};
ENUM_NAMES(LevelUnlockType, NONE, ROOM, EVENT, FEATURE, GAME_BOOSTER)

// Feature ids of FEATURE unlocks.
enum class LevelUnlockFeature : int32_t {
    Shop = 1,
    Wheel = 2,
    Event = 3,
    BattlePass = 4,
    IdleIncome = 5,
    ItemStat = 10,
};
ENUM_NAMES(LevelUnlockFeature, Shop, Wheel, Event, BattlePass, IdleIncome, ItemStat)

class LevelUnlockAction;
class UnlockLevelConfig;
DECLARE_ENUM_TYPES(LevelUnlockType, LevelUnlockAction)

class UnlockLevelConfig {
public:
    LevelUnlockType type = LevelUnlockType::NONE;
    int32_t id = 0;
    std::string sprIcon;  // asset path of the icon
    std::string nameKey;
    std::string descriptionKey;

    UnlockLevelConfig();
    UnlockLevelConfig(const UnlockLevelConfig& other);
    UnlockLevelConfig& operator=(const UnlockLevelConfig& other);
    ~UnlockLevelConfig();

    // The action of the type, made on first use and bound to this entry; none for NONE.
    LevelUnlockAction* UnlockAction() const;

private:
    mutable std::unique_ptr<LevelUnlockAction> action;
};

class LevelUnlockAction {
public:
    using Handler = std::function<void(const UnlockLevelConfig&)>;

    const UnlockLevelConfig* config = nullptr;  // the entry that owns this action

    virtual ~LevelUnlockAction() = default;
    virtual void UnlockAction();

    // The handler a feature gives for its unlock type (an empty one removes it).
    static void Install(LevelUnlockType type, Handler handler);

protected:
    // Runs the installed handler, or logs that nothing handles this unlock yet.
    void RunInstalled(LevelUnlockType type, const char* actionName);
};

class LevelUnlockRoomAction : public LevelUnlockAction {
public:
    void UnlockAction() override;
};

class LevelUnlockEventAction : public LevelUnlockAction {
public:
    void UnlockAction() override;
};

// The shop unlocks through the store data here; the other features through their handler.
class LevelUnlockFeatureAction : public LevelUnlockAction {
public:
    void UnlockAction() override;
};

class LevelUnlockGameBoosterAction : public LevelUnlockAction {
public:
    void UnlockAction() override;
};

class LevelConfig : public RewardStepConfig {
public:
    std::vector<UnlockLevelConfig> featureUnlocks;
    UnlockLevelConfig unlocks;  // the one unlock shown for the level

    LevelConfig() = default;

    // Runs every entry's unlock action in list order.
    void DoAction() const;
};

class LevelConfigs {
public:
    static constexpr const char* PATH = "Configs/LevelConfigs";

    std::vector<LevelConfig> levels;  // one per player level, in order
    std::string sprIcon;              // icon of experience rewards

    // None when the asset is missing or broken (the loader logs which).
    static std::shared_ptr<LevelConfigs> Instance();
    // 0-based index of the first level unlocking the feature; -1 when none does.
    int32_t GetLevelUnlockFeature(int32_t featureType) const;
};

void from_json(const nlohmann::json& json, UnlockLevelConfig& config);
void from_json(const nlohmann::json& json, LevelConfig& config);
void from_json(const nlohmann::json& json, LevelConfigs& configs);
