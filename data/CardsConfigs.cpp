#include "data/CardsConfigs.h"

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"

#include "shell/LoaderUtility.h"

std::shared_ptr<const CardsConfigs> CardsConfigs::Instance() {
    if (auto asset = LoaderUtility::GetAsset<CardsConfigs>(PATH)) return asset;
    static const auto empty = std::make_shared<const CardsConfigs>();
    return empty;
}

const CardConfig* CardsConfigs::GetCard(int32_t id) const {
    for (const CardConfig& card : cards)
        if (card.id == id) return &card;
    return nullptr;
}

void from_json(const nlohmann::json& json, CardConfig& config) {
    config.id = economy::Int32Field(json, "id");
    config.tier = economy::Int32Field(json, "tier");
    auto spr = json.find("spr");
    config.spr = spr == json.end() || spr->is_null() ? SpriteRef() : spr->get<SpriteRef>();
}

void from_json(const nlohmann::json& json, CardsConfigs& configs) {
    auto it = json.find("cards");
    configs.cards =
        it == json.end() || it->is_null() ? std::vector<CardConfig>{} : it->get<std::vector<CardConfig>>();
}
