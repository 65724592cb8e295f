/*
 * Reads the vehicle list from JSON and finds entries in it by id.
 */
#include "gameplay/VehConfigs.h"

#include "gameplay/GameplayAssets.h"

// A key missing from an entry keeps the struct's default: ID 0 or an empty Template.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VehConfig, ID, Template)

std::shared_ptr<const VehConfigs> VehConfigs::Instance() {
    return GameplayAssets::Get<VehConfigs>(PATH);
}

const VehConfig* VehConfigs::GetVehById(int id) const {
    for (const VehConfig& config : VehicleConfigs) {
        // Points into the list, so the caller must keep the VehConfigs alive while using it.
        if (config.ID == id) return &config;
    }
    return nullptr;
}

engine::Result<VehConfigs> VehConfigs::FromJson(const nlohmann::json& json) {
    try {
        VehConfigs configs;
        // A missing list reads as empty; one of the wrong type throws and becomes a Fail below.
        configs.VehicleConfigs =
            json.value("VehicleConfigs", nlohmann::json::array()).get<std::vector<VehConfig>>();
        return engine::Result<VehConfigs>::Ok(std::move(configs));
    } catch (const nlohmann::json::exception& e) {
        return engine::Result<VehConfigs>::Fail(e.what());
    }
}
