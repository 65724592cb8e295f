/*
 * Loads the product catalogue on first use, holds it in one shared pointer and answers lookups by
 * id or key with pointers into its list. Such a pointer lasts only as long as the catalogue, so
 * code that keeps one across ResetInstance must hold the shared pointer too.
 */
#include "data/IAPConfigs.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"

#include "platform/core/FreshGame.h"
#include "shell/LoaderUtility.h"

std::shared_ptr<IAPConfigs> IAPConfigs::_instance;

const std::vector<float>& IAPConfig::ListCostViews() {
    static const std::vector<float> costs = [] {
        std::vector<float> list = {0.1f, 0.25f, 0.5f, 0.75f};
        // n = 1 gives 0.99 and n = 50 gives 49.99, which makes 54 prices with the four above.
        for (int n = 1; n <= 50; ++n) list.push_back(static_cast<float>(n) - 0.01f);
        return list;
    }();
    return costs;
}

std::string IAPConfig::GetCostString() const {
    // The shortest text that reads back to the same float: 4.99f gives "4.99", not its double.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, cost);
    if (ec != std::errc()) return "$";
    // to_chars writes no terminating zero, so end marks where the text stops.
    return "$" + std::string(buffer, end);
}

std::shared_ptr<IAPConfigs> IAPConfigs::Instance() {
    if (_instance) return _instance;
    _instance = LoaderUtility::GetAsset<IAPConfigs>(PATH);
    // A missing or broken catalogue (the loader names the file) leaves no product to sell.
    if (!_instance) _instance = std::make_shared<IAPConfigs>();
    // An empty catalogue is held as well, so a failed load is not tried again before
    // ResetInstance.
    return _instance;
}

void IAPConfigs::ResetInstance() {
    _instance.reset();
}

const IAPConfig* IAPConfigs::GetIAPConfig(int32_t id) const {
    for (const IAPConfig& config : configs)
        if (config.id == id) return &config;
    return nullptr;
}

bool IAPConfigs::TryGetIAPConfig(int32_t id, const IAPConfig*& config) const {
    // Overwrites the caller's pointer with null when no row matches.
    config = GetIAPConfig(id);
    return config != nullptr;
}

const IAPConfig* IAPConfigs::GetIAPConfigByKey(std::string_view key) const {
    for (const IAPConfig& config : configs)
        if (config.keyIAP == key) return &config;
    return nullptr;
}

void from_json(const nlohmann::json& json, IAPConfig& config) {
    config.id = economy::Int32Field(json, "id");
    // A missing key gives an empty string, but a present value of another type throws.
    config.keyIAP = json.value("keyIAP", std::string());
    config.type = economy::EnumField(json, "type", IAPType::Consumable);
    config.cost = economy::FloatField(json, "cost");
}

void from_json(const nlohmann::json& json, IAPConfigs& configs) {
    configs.configs = economy::ListField<IAPConfig>(json, "configs");
}

namespace {
// A fresh game loads the products again.
const engine::FreshGame::Entry freshGame{&IAPConfigs::ResetInstance};
}  // namespace
