/*
 * Parses the card catalogue from JSON and answers lookups by card id. GetCard builds an id index
 * on its first call and keeps it, so `cards` has to be filled before that call: a card appended
 * later would not be found.
 */
#include "data/CardsConfigs.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"

#include "shell/LoaderUtility.h"

std::shared_ptr<const CardsConfigs> CardsConfigs::Instance() {
    if (auto asset = LoaderUtility::GetAsset<CardsConfigs>(PATH)) return asset;
    // One shared empty catalogue, built once; the loader is still asked first on each call.
    static const auto empty = std::make_shared<const CardsConfigs>();
    return empty;
}

void CardsConfigs::Init() const {
    if (!_dict) _dict.emplace();
    // emplace keeps an existing key, so ids 5, 7, 5 give 5 -> 0 and 7 -> 1.
    for (std::size_t i = 0; i < cards.size(); ++i) _dict->emplace(cards[i].id, i);
}

const CardConfig* CardsConfigs::GetCard(int32_t id) const {
    if (!_dict) Init();
    auto it = _dict->find(id);
    // The range test covers a list that shrank after the index was built.
    if (it != _dict->end() && it->second < cards.size()) return &cards[it->second];
    engine::Log::Error("CARD NOT FOUND, YOU IMPORT CARD CONFIG YET?");
    return nullptr;
}

void from_json(const nlohmann::json& json, CardConfig& config) {
    config.id = economy::Int32Field(json, "id");
    config.tier = economy::Int32Field(json, "tier");
    auto spr = json.find("spr");
    config.spr = spr == json.end() || spr->is_null() ? SpriteRef() : spr->get<SpriteRef>();
    for (const nlohmann::json& item : economy::ArrayField(json, "_correspondingItemID"))
        if (item.is_number_integer()) config._correspondingItemID.push_back(item.get<int32_t>());
    config._levelToUnlock = economy::Int32Field(json, "_levelToUnlock");
    config._name = json.value("_name", std::string());
    config._description = json.value("_description", std::string());
}

void from_json(const nlohmann::json& json, CardsConfigs& configs) {
    auto it = json.find("cards");
    configs.cards =
        it == json.end() || it->is_null() ? std::vector<CardConfig>{} : it->get<std::vector<CardConfig>>();
}
