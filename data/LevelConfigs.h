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
    // What the home screen plays after the store unlocks (its walk-through); empty removes it.
    static void InstallShopUnlocked(Handler handler);
    static bool IsInstalled(LevelUnlockType type);
    static bool IsShopUnlockedInstalled();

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
    // The in-game booster this entry makes available (an InGameBoosterType value).
    int32_t BoosterUnlock() const { return config ? config->id : 0; }
};

class LevelConfig : public RewardStepConfig {
public:
    std::vector<UnlockLevelConfig> featureUnlocks;
    UnlockLevelConfig unlocks;  // the one unlock shown for the level

    LevelConfig() = default;

    // Runs every entry's unlock action in list order; an entry repeating the kind and id of an
    // earlier one in the same step runs once.
    void DoAction() const;
    bool IsHaveUnlock() const { return !featureUnlocks.empty(); }
    bool IsContainUnlock(LevelUnlockType type, int32_t id) const;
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
    // 0-based index of the first level holding that unlock; -1 when none does.
    int32_t GetLevelUnlock(LevelUnlockType type, int32_t id) const;
    // The shown (1-based) level from which the in-game booster is available; 0 when none.
    int32_t GetLevelUnlockGameBooster(int32_t boosterType) const;
    // The first config of that step, or none.
    const LevelConfig* GetLevelByStep(int32_t step) const;
    bool TryGetLevelConfigByStep(int32_t step, const LevelConfig*& config) const;
};

void from_json(const nlohmann::json& json, UnlockLevelConfig& config);
void from_json(const nlohmann::json& json, LevelConfig& config);
void from_json(const nlohmann::json& json, LevelConfigs& configs);
