#pragma once
// The catalogue of real-money products ("Configs/IAPConfigs"): per row the store's product id,
// the product kind and the reference price in dollars. Prices of the IAP kind point to a row by
// its id; the purchase manager registers every row with the store and shows a row's reference
// price when the store gives no local one. Designer data; loaded on first use and held. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/codec/EnumNames.h"

enum class IAPType : int32_t {
    Consumable = 0,
    Non_Consumable = 1,
    Subscription = 2,
};
ENUM_NAMES(IAPType, Consumable, Non_Consumable, Subscription)

class IAPConfig {
public:
    int32_t id = 0;
    std::string keyIAP;
    IAPType type = IAPType::Consumable;
    float cost = 0;  // dollars

    // The prices a designer picks from: 0.1, 0.25, 0.5, 0.75, then 0.99, 1.99 ... 49.99.
    static const std::vector<float>& ListCostViews();

    float GetCost() const { return cost; }
    // "$4.99": the reference price in its shortest form.
    std::string GetCostString() const;
};

class IAPConfigs {
public:
    static constexpr const char* PATH = "Configs/IAPConfigs";

    std::vector<IAPConfig> configs;  // designer order

    // The held catalogue, loaded again when it was released; an empty one (logged by the loader)
    // when the file is missing or broken.
    static std::shared_ptr<IAPConfigs> Instance();
    // Drops the held catalogue (tests, asset reloads).
    static void ResetInstance();

    const IAPConfig* GetIAPConfig(int32_t id) const;
    bool TryGetIAPConfig(int32_t id, const IAPConfig*& config) const;
    // Exact, case-sensitive; the first row wins.
    const IAPConfig* GetIAPConfigByKey(std::string_view key) const;

private:
    static std::shared_ptr<IAPConfigs> _instance;
};

void from_json(const nlohmann::json& json, IAPConfig& config);
void from_json(const nlohmann::json& json, IAPConfigs& configs);
