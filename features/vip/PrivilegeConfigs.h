#pragma once
// The privilege catalogue ("Configs/PrivilegeConfigs"): the name, description and icon of each
// VIP privilege kind, and the texts of a privilege in force. Loaded through the asset loader on
// first use and kept; main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/PrivilegeBoostHandler.h"
#include "platform/core/AssetKinds.h"

class PrivilegeConfig {
public:
    PrivilegeBoostingType _type = PrivilegeBoostingType::None;
    std::string _name;
    std::string _description;
    std::string _icon;  // sprite path

    virtual ~PrivilegeConfig() = default;
    // "PRIVILEDGE_{type}_NAME" and "..._DES" of the MissionPass texts (spelling of the keys).
    virtual std::string GetName() const;
    virtual std::string GetDescription() const;
    virtual std::shared_ptr<engine::Sprite> GetIcon() const;
};

class PrivilegeConfigs {
public:
    static constexpr const char* PATH = "Configs/PrivilegeConfigs";
    std::vector<PrivilegeConfig> _configs;
    std::map<PrivilegeBoostingType, const PrivilegeConfig*> _dict;  // built on load: the first per kind

    static std::shared_ptr<PrivilegeConfigs> Instance();
    const PrivilegeConfig* GetConfig(PrivilegeBoostingType type) const;
};

// The texts of one privilege in force (a VIP level's entry); none of them without a config.
class PrivilegeBoostingInfo {
public:
    // "+10%" for 0.1, "-5%" for -0.05.
    static std::string GetBoostString(const PrivilegeBoostingData& data);
    static std::string GetName(const PrivilegeBoostingData& data);
    static std::string GetDescription(const PrivilegeBoostingData& data);
    static std::shared_ptr<engine::Sprite> GetIcon(const PrivilegeBoostingData& data);
    // The name, ": " and the boost string.
    static std::string GetNameWithBoostString(const PrivilegeBoostingData& data);
};

void from_json(const nlohmann::json& json, PrivilegeConfigs& configs);
