/*
 * Looks up, orders and parses the avatar and frame catalogues and the statistics blocks. The
 * from_json functions turn the designer JSON into the config types, and the queries read the
 * shared asset without changing it. List queries give either copied entries or pointers into the
 * asset; a pointer holds only while that asset stays loaded and its vector is untouched. Both
 * unlocked lists judge ownership through IsOwned, so they agree on what the player has.
 */
#include "data/ProfileConfigs.h"

#include <algorithm>

#include "data/EconomyJson.h"
#include "platform/core/Random.h"
#include "shell/LoaderUtility.h"

std::shared_ptr<AvatarFrameConfigs> AvatarFrameConfigs::GetInstance(AvatarConfigType type) {
    return LoaderUtility::GetAsset<AvatarFrameConfigs>(
        type == AvatarConfigType::AVATARCONFIG ? AVATAR_PATH : FRAME_PATH);
}

const AvatarFrameConfig* AvatarFrameConfigs::GetRandomConfig() const {
    if (avatarFrameConfigs.empty()) return nullptr;
    return &avatarFrameConfigs[engine::Random::Range(0, static_cast<int>(avatarFrameConfigs.size()))];
}

const AvatarFrameConfig* AvatarFrameConfigs::GetAvatarFrameConfig(int32_t id) const {
    // Ids such as 0 and -1 stop here without a scan. If two entries share an id, the first in the
    // catalogue wins.
    if (id < DEFAULT_AVATAR_ID) return nullptr;
    for (const AvatarFrameConfig& entry : avatarFrameConfigs)
        if (entry.Id == id) return &entry;
    return nullptr;
}

bool AvatarFrameConfigs::TryGetAvatarFrameConfig(int32_t id, const AvatarFrameConfig*& config) const {
    config = GetAvatarFrameConfig(id);
    return config != nullptr;
}

namespace {

// A free entry is owned without being listed. Id 0 is the class default, so an entry that has it
// is not matched against the list, even if the list holds a 0.
bool IsOwned(const AvatarFrameConfig& entry, const std::vector<int32_t>& ownedIds) {
    return entry.costConfig.type == CostType::FREE ||
           (entry.Id != 0 && std::find(ownedIds.begin(), ownedIds.end(), entry.Id) != ownedIds.end());
}

}  // namespace

std::vector<AvatarFrameConfig> AvatarFrameConfigs::GetAvatarFrameAssetsByTier() const {
    std::vector<AvatarFrameConfig> sorted = avatarFrameConfigs;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AvatarFrameConfig& a, const AvatarFrameConfig& b) { return a._tier < b._tier; });
    return sorted;
}

std::vector<AvatarFrameConfig> AvatarFrameConfigs::GetAvatarFrameAssetsByUnlocked(
    const std::vector<int32_t>& ownedIds) const {
    std::vector<AvatarFrameConfig> sorted = GetAvatarFrameAssetsByTier();
    // Has to be stable and to follow the tier sort, or the groups lose their tier order. With
    // owned A (tier 2), unowned B (tier 1) and owned C (tier 0), the sort gives C, B, A and the
    // partition C, A, B.
    std::stable_partition(sorted.begin(), sorted.end(),
                          [&](const AvatarFrameConfig& entry) { return IsOwned(entry, ownedIds); });
    return sorted;
}

std::vector<const AvatarFrameConfig*> AvatarFrameConfigs::GetAvatarFrameConfigByUnlocked(
    const std::vector<int32_t>& ownedIds) const {
    std::vector<const AvatarFrameConfig*> unlocked;
    for (const AvatarFrameConfig& entry : avatarFrameConfigs)
        if (IsOwned(entry, ownedIds)) unlocked.push_back(&entry);
    std::stable_sort(
        unlocked.begin(), unlocked.end(),
        [](const AvatarFrameConfig* a, const AvatarFrameConfig* b) { return a->_tier < b->_tier; });
    return unlocked;
}

std::shared_ptr<StatsModeConfigs> StatsModeConfigs::Instance() {
    return LoaderUtility::GetAsset<StatsModeConfigs>(PATH);
}

void from_json(const nlohmann::json& json, AvatarFrameConfig& config) {
    config.Id = economy::Int32Field(json, "Id");
    if (auto it = json.find("_spr"); it != json.end() && it->is_string())
        config._spr = it->get<std::string>();
    config._tier = economy::Int32Field(json, "_tier");
    // Without a cost object a fresh entry keeps its FREE default, which makes IsOwned true for
    // every player.
    if (const nlohmann::json* it = economy::ObjectField(json, "costConfig"))
        config.costConfig = it->get<CostConfig>();
    config.name = json.value("name", std::string());
    config.detailDescribe = json.value("detailDescribe", std::string());
}

void from_json(const nlohmann::json& json, AvatarFrameConfigs& configs) {
    configs.avatarFrameConfigs = economy::ListField<AvatarFrameConfig>(json, "avatarFrameConfigs");
}

void from_json(const nlohmann::json& json, StatsModeConfig& config) {
    config.statsMode = economy::EnumField(json, "statsMode", StatsMode::USER_PROFILE_ALL_MODES);
    config.fields.clear();
    for (const nlohmann::json& field : economy::ArrayField(json, "fields")) {
        // EnumField reads a key of an object, while the list holds bare values, so each one is
        // wrapped first: an element X becomes {"f": X}.
        nlohmann::json wrapped = {{"f", field}};
        config.fields.push_back(
            economy::EnumField(wrapped, "f", StatsFieldActionType::USER_PROFILE_TOTAL_POINTS));
    }
}

void from_json(const nlohmann::json& json, StatsModeConfigs& configs) {
    configs.statsConfigs = economy::ListField<StatsModeConfig>(json, "statsConfigs");
}
