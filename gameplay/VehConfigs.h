#pragma once
// The vehicle catalogue ("VehConfigs/VehConfigs"): which template each vehicle type id of the
// level records builds. Designers name the vehicle types by their seat count; id -1 is the
// garage. A configuration asset: read through the asset loader, which keeps it.
//
//   {"VehicleConfigs": [{"ID": 4, "Template": "Prefabs/Vehicles/Car 4"}, {"ID": -1, ...}]}
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/codec/Result.h"

struct VehConfig {
    int ID = 0;
    std::string Template;  // template asset path: a BusObject, or a BusGarage for id -1
};

class VehConfigs {
public:
    static constexpr const char* PATH = "VehConfigs/VehConfigs";

    std::vector<VehConfig> VehicleConfigs;

    // Asked of the asset loader on every use; none when the asset is missing or malformed.
    static std::shared_ptr<const VehConfigs> Instance();
    // The first entry with that id, or none.
    const VehConfig* GetVehById(int id) const;

    static engine::Result<VehConfigs> FromJson(const nlohmann::json& json);
};
