#pragma once
// The card catalogue ("Configs/CardsConfigs"): the collectible cards a player can own, with
// their tier and art. Designer data, loaded through the asset loader on first use and kept.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/GameAssetsConfigs.h"

class CardConfig {
public:
    int32_t id = 0;
    int32_t tier = 0;  // a card-tier id of the game asset catalogue
    SpriteRef spr;
    std::vector<int32_t> _correspondingItemID;  // for the designers, not read
    int32_t _levelToUnlock = 0;                 // for the designers, not read
    std::string _name;
    std::string _description;

    const std::string& GetName() const { return _name; }
    const std::string& GetDescription() const { return _description; }
    const SpriteRef& GetSprite() const { return spr; }
    int32_t GetTier() const { return tier; }
};

class CardsConfigs {
public:
    static constexpr const char* PATH = "Configs/CardsConfigs";

    std::vector<CardConfig> cards;

    // The catalogue; an empty one when the file is missing or broken (the loader logs it).
    static std::shared_ptr<const CardsConfigs> Instance();
    // The card of that id (the first listed when two share it); none, with the error
    // "CARD NOT FOUND, YOU IMPORT CARD CONFIG YET?", for an id the catalogue lacks.
    const CardConfig* GetCard(int32_t id) const;
    // The id index, built on first use.
    void Init() const;

private:
    mutable std::optional<std::map<int32_t, std::size_t>> _dict;  // id -> position in `cards`
};

void from_json(const nlohmann::json& json, CardConfig& config);
void from_json(const nlohmann::json& json, CardsConfigs& configs);
