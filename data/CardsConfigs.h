#pragma once
// The card catalogue ("Configs/CardsConfigs"): the collectible cards a player can own, with
// their tier and art. Designer data, loaded through the asset loader on first use and kept.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/GameAssetsConfigs.h"

class CardConfig {
public:
    int32_t id = 0;
    int32_t tier = 0;  // a card-tier id of the game asset catalogue
    SpriteRef spr;
};

class CardsConfigs {
public:
    static constexpr const char* PATH = "Configs/CardsConfigs";

    std::vector<CardConfig> cards;

    // The catalogue; an empty one when the file is missing or broken (the loader logs it).
    static std::shared_ptr<const CardsConfigs> Instance();
    const CardConfig* GetCard(int32_t id) const;
};

void from_json(const nlohmann::json& json, CardConfig& config);
void from_json(const nlohmann::json& json, CardsConfigs& configs);
