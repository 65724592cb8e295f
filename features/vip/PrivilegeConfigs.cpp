/*
 * Loads the privilege catalogue from JSON and turns a privilege in force into display text and an
 * icon. PrivilegeBoostingInfo looks up the catalogue entry by the data's type and asks it for
 * localized texts, while the percentage comes from the data alone. A missing catalogue or entry
 * gives empty text or a null sprite.
 */
#include "features/vip/PrivilegeConfigs.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Assets.h"
#include "platform/core/TextFormat.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/LoaderUtility.h"

// The text key is built from the enum name of the kind, so a new kind needs matching entries in
// the MissionPass texts.
std::string PrivilegeConfig::GetName() const {
    return LanguageManager::GetString(
        engine::FormatText("PRIVILEDGE_{0}_NAME", {std::string(engine::EnumName(_type))}),
        LanguageCategory::MissionPass);
}

std::string PrivilegeConfig::GetDescription() const {
    return LanguageManager::GetString(
        engine::FormatText("PRIVILEDGE_{0}_DES", {std::string(engine::EnumName(_type))}),
        LanguageCategory::MissionPass);
}

std::shared_ptr<engine::Sprite> PrivilegeConfig::GetIcon() const {
    return _icon.empty() ? nullptr : engine::Assets::Get<engine::Sprite>(_icon);
}

std::shared_ptr<PrivilegeConfigs> PrivilegeConfigs::Instance() {
    return LoaderUtility::GetAsset<PrivilegeConfigs>(PATH);
}

// The pointer refers into the catalogue's own vector, so it is valid only while the catalogue
// lives and is not reloaded.
const PrivilegeConfig* PrivilegeConfigs::GetConfig(PrivilegeBoostingType type) const {
    auto it = _dict.find(type);
    return it == _dict.end() ? nullptr : it->second;
}

void from_json(const nlohmann::json& json, PrivilegeConfigs& configs) {
    configs._configs.clear();
    configs._dict.clear();
    for (const nlohmann::json& entry : economy::ArrayField(json, "_configs")) {
        PrivilegeConfig config;
        config._type = economy::EnumField(entry, "_type", PrivilegeBoostingType::None);
        config._name = entry.value("_name", std::string());
        config._description = entry.value("_description", std::string());
        config._icon = entry.value("_icon", std::string());
        configs._configs.push_back(std::move(config));
    }
    // Pointers are taken only after the vector is complete, because a push_back that reallocates
    // would leave earlier ones dangling. emplace ignores a kind that is already present.
    for (const PrivilegeConfig& config : configs._configs) configs._dict.emplace(config._type, &config);
}

namespace {
const PrivilegeConfig* ConfigOf(const PrivilegeBoostingData& data) {
    auto configs = PrivilegeConfigs::Instance();
    return configs ? configs->GetConfig(data.type) : nullptr;
}
}  // namespace

std::string PrivilegeBoostingInfo::GetBoostString(const PrivilegeBoostingData& data) {
    // 0.15 x 100 is not exactly 15 in single precision: the figure is shown to two decimals at
    // most, without trailing zeros.
    const double v = std::round(static_cast<double>(data.boost) * 10000.0) / 100.0;
    // Whole figures are printed as integers: 0.15 gives 1500 after rounding, then 15, shown as
    // "+15%". 0.125 gives 12.5 and goes through FormatText.
    const std::string number = std::abs(v - std::round(v)) < 1e-9
                                   ? std::to_string(static_cast<int64_t>(std::llround(v)))
                                   : engine::FormatText("{0}", {v});
    // Only the plus sign is added by hand, as a negative number brings its own minus; zero shows
    // as "+0%".
    return data.boost >= 0 ? "+" + number + "%" : number + "%";
}

std::string PrivilegeBoostingInfo::GetName(const PrivilegeBoostingData& data) {
    const PrivilegeConfig* config = ConfigOf(data);
    return config ? config->GetName() : std::string();
}

std::string PrivilegeBoostingInfo::GetDescription(const PrivilegeBoostingData& data) {
    const PrivilegeConfig* config = ConfigOf(data);
    return config ? config->GetDescription() : std::string();
}

std::shared_ptr<engine::Sprite> PrivilegeBoostingInfo::GetIcon(const PrivilegeBoostingData& data) {
    const PrivilegeConfig* config = ConfigOf(data);
    return config ? config->GetIcon() : nullptr;
}

std::string PrivilegeBoostingInfo::GetNameWithBoostString(const PrivilegeBoostingData& data) {
    return GetName(data) + ": " + GetBoostString(data);
}
