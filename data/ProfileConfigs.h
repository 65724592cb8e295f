#pragma once
// The profile feature's designer data: the avatar and frame catalogues ("Configs/AvatarConfigs",
// "Configs/AvatarFrameConfigs", both AvatarFrameConfigs) and the statistics blocks
// ("Configs/StatsModeConfigs"). Loaded by path on first use and kept by the asset loader; a
// missing or broken file gives none. Avatar ids run 100-299, frame ids from 300.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/CostConfig.h"
#include "data/UserStatsDatas.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/AssetRef.h"

class AvatarFrameConfig {
public:
    int32_t Id = 0;
    engine::AssetRef<engine::Sprite> _spr;
    int32_t _tier = 0;
    CostConfig costConfig{CostType::FREE, 0, 0};
    std::string name;
    std::string detailDescribe;

    std::shared_ptr<engine::Sprite> Spr() const { return _spr.Get(); }
};

enum class AvatarConfigType : int32_t { AVATARCONFIG = 0, FRAMECONFIG = 1 };

class AvatarFrameConfigs {
public:
    static constexpr const char* AVATAR_PATH = "Configs/AvatarConfigs";
    static constexpr const char* FRAME_PATH = "Configs/AvatarFrameConfigs";
    static constexpr int32_t DEFAULT_AVATAR_ID = 100;
    static constexpr int32_t DEFAULT_FRAME_ID = 300;

    std::vector<AvatarFrameConfig> avatarFrameConfigs;

    static std::shared_ptr<AvatarFrameConfigs> GetInstance(AvatarConfigType type);
    // A uniform pick from the engine generator; none when the catalogue is empty.
    const AvatarFrameConfig* GetRandomConfig() const;
    // None for an id below 100 or one no entry has.
    const AvatarFrameConfig* GetAvatarFrameConfig(int32_t id) const;
    bool TryGetAvatarFrameConfig(int32_t id, const AvatarFrameConfig*& config) const;
    // Copies a caller may sort and mark without touching the shared asset.
    std::vector<AvatarFrameConfig> AvatarFrameConfigsClone() const { return avatarFrameConfigs; }
    // A copy ordered by tier (stable); then with the owned entries first, each group by tier.
    std::vector<AvatarFrameConfig> GetAvatarFrameAssetsByTier() const;
    std::vector<AvatarFrameConfig> GetAvatarFrameAssetsByUnlocked(const std::vector<int32_t>& ownedIds) const;
    // Ordered by tier (stable), the free ones and those the player owns already.
    std::vector<const AvatarFrameConfig*> GetAvatarFrameConfigByUnlocked(
        const std::vector<int32_t>& ownedIds) const;
};

class StatsModeConfig {
public:
    StatsMode statsMode = StatsMode::USER_PROFILE_ALL_MODES;
    std::vector<StatsFieldActionType> fields;  // in display order
};

class StatsModeConfigs {
public:
    static constexpr const char* PATH = "Configs/StatsModeConfigs";
    std::vector<StatsModeConfig> statsConfigs;

    static std::shared_ptr<StatsModeConfigs> Instance();
};

void from_json(const nlohmann::json& json, AvatarFrameConfig& config);
void from_json(const nlohmann::json& json, AvatarFrameConfigs& configs);
void from_json(const nlohmann::json& json, StatsModeConfig& config);
void from_json(const nlohmann::json& json, StatsModeConfigs& configs);
