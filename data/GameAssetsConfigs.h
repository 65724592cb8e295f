#pragma once
// The game asset catalogue ("Configs/GameAssetsConfigs"): the art and display data many features
// share (booster icons and names, price-kind icons, rank badges, card-tier art and colours,
// flash-offer icons, offer-package backgrounds, number sprites, difficulty art, a few reward
// icons). Designers fill it; the code only looks entries up, each lookup a scan in the designers'
// order where the first match wins. Declared beside the player data because it is keyed by the
// data's enumerations and read by the wallet, reward and price kinds. Loaded through the asset
// loader, which keeps it; main thread only.
//
// In the file, sprites are asset paths ("Sprites/Boosters/coin") or null, enumeration members
// their names or numbers, colours "#RRGGBB[AA]".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/CostType.h"
#include "data/ItemTier.h"
#include "data/LevelDifficulty.h"
#include "data/UserBoosters.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/AssetRef.h"
#include "platform/math/Color.h"

using SpriteRef = engine::AssetRef<engine::Sprite>;

enum class TextPopupEnum : int32_t {
    NONE = -1,
    ZERO = 0,
    ONE = 1,
    TWO = 2,
    THREE = 3,
    FOUR = 4,
    FIVE = 5,
    SIX = 6,
    SEVEN = 7,
    EIGHT = 8,
    NINE = 9,
    STREAK = 10,
    COMBO = 11,
};
ENUM_NAMES(TextPopupEnum, NONE, ZERO, ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, STREAK, COMBO)

class BoosterConfig {
public:
    BoosterType type = BoosterType::NONE;
    std::string name;         // a designer's note
    std::string description;  // a designer's note
    SpriteRef spr;            // the booster's icon
    SpriteRef sprOff;         // a designer's note

    virtual ~BoosterConfig() = default;
    // The localised "BOOSTER_<member>_NAME" (Common), e.g. "BOOSTER_Coin_NAME".
    virtual std::string GetName() const;
    // The localised "BOOSTER_<member>_DES" (Common).
    virtual std::string GetDescription() const;
};

class BoosterConfigs {
public:
    std::vector<BoosterConfig> boosters;

    static std::shared_ptr<const BoosterConfigs> Instance();
    const BoosterConfig* GetBooster(BoosterType type) const;
    std::shared_ptr<engine::Sprite> GetBoosterSprite(BoosterType type) const;
};

struct CostSpriteConfig {
    CostType type = CostType::BOOSTER;
    SpriteRef sprIcon;
};

class CostSpriteConfigs {
public:
    std::vector<CostSpriteConfig> sprConfigs;

    static std::shared_ptr<const CostSpriteConfigs> Instance();
    const CostSpriteConfig* GetSpriteByType(CostType costType) const;
};

struct RankSpriteConfig {
    int minRank = 0;  // not read
    int maxRank = 0;  // the first rank this entry no longer covers
    SpriteRef sprIcon;
};

// Entries in ascending maxRank order.
class RankSpriteConfigs {
public:
    std::vector<RankSpriteConfig> sprConfigs;

    static std::shared_ptr<const RankSpriteConfigs> Instance();
    bool IsHaveRankIcon(int rank) const;
    std::shared_ptr<engine::Sprite> GetRankIconByRankOrder(int order) const;
};

struct CardTierConfig {
    int _cardTierID = 0;
    std::string _cardTierName;
    SpriteRef _sprReward;
    engine::Color _colorMain = engine::Color::white;
};

class CardTierConfigs {
public:
    std::vector<CardTierConfig> sprConfigs;

    static std::shared_ptr<const CardTierConfigs> Instance();
    const CardTierConfig* GetCardTier(int tierID) const;
    std::shared_ptr<engine::Sprite> GetTierSprite(int tierID) const;
    // Opaque white for a tier without an entry.
    engine::Color GetTierColor(int tierID) const;
    // Empty for a tier without an entry or a name.
    std::string GetTierName(int tierID) const;
};

struct FlashOfferConfig {
    CostType _costType = CostType::BOOSTER;
    SpriteRef _sprFlashIcon;
};

class FlashOfferConfigs {
public:
    std::vector<FlashOfferConfig> sprConfigs;

    static std::shared_ptr<const FlashOfferConfigs> Instance();
    const FlashOfferConfig* GetConfig(CostType costType) const;
    std::shared_ptr<engine::Sprite> GetTierSprite(CostType costType) const;
};

// The offer packages' backgrounds per tier, read by the shop.
struct PackageAssetConfig {
    ItemTier packageTier = ItemTier::TIER_1;
    SpriteRef sprBG;
};

class PackageAssetConfigs {
public:
    std::vector<PackageAssetConfig> sprConfigs;

    static std::shared_ptr<const PackageAssetConfigs> Instance();
    const PackageAssetConfig* GetPackageAssetTier(ItemTier tier) const;
};

struct TextSprite {
    TextPopupEnum textEnum = TextPopupEnum::NONE;
    SpriteRef textSpr;
};

class TextSprites {
public:
    std::vector<TextSprite> textSprites;

    // The first entry's sprite when no entry has the value.
    std::shared_ptr<engine::Sprite> GetTextSprite(TextPopupEnum textEnum) const;
    // The sprite at that list position.
    std::shared_ptr<engine::Sprite> GetTextSpriteByNumber(int number) const;
};

struct LevelDifficultyAsset {
    LevelDifficulty difficulty = LevelDifficulty::EASY;
    SpriteRef spr;        // the level's frame on the level map
    SpriteRef sprIcon;    // the difficulty badge
    SpriteRef sprButton;  // the play button
};

// The spelling is the catalogue's own.
class GameDiffultyConfigs {
public:
    std::vector<LevelDifficultyAsset> levelDifficultyAssets;

    static std::shared_ptr<const GameDiffultyConfigs> Instance();
    std::shared_ptr<engine::Sprite> GetSpriteIcon(LevelDifficulty type) const;
    std::shared_ptr<engine::Sprite> GetSpriteLevelFrame(LevelDifficulty type) const;
    std::shared_ptr<engine::Sprite> GetSpriteButton(LevelDifficulty type) const;

private:
    const LevelDifficultyAsset* Find(LevelDifficulty type) const;
};

class GameAssetsConfigs {
public:
    static constexpr const char* PATH = "Configs/GameAssetsConfigs";

    // Several fields are named like their types (qualified so that the names keep one meaning).
    ::BoosterConfigs boosters;
    ::CostSpriteConfigs CostSpriteConfigs;
    ::RankSpriteConfigs RankSpriteConfigs;
    ::CardTierConfigs CardTierConfigs;
    ::FlashOfferConfigs FlashOfferConfigs;
    ::PackageAssetConfigs PackageAssetConfigs;
    ::TextSprites TextSpriteConfigs;
    SpriteRef sprInGameTicket;   // not read
    SpriteRef sprLive;           // the lives reward
    SpriteRef sprLiveUnlimited;  // the unlimited-lives reward
    SpriteRef sprNoAds;          // the no-ads reward
    ::GameDiffultyConfigs difficultyConfig;
    SpriteRef sprMonthRanking;  // the ranking-point and daily-challenge rewards

    // Asked of the loader on every call; the loader keeps the asset.
    static std::shared_ptr<GameAssetsConfigs> Instance();
};

void from_json(const nlohmann::json& json, BoosterConfig& config);
void from_json(const nlohmann::json& json, BoosterConfigs& configs);
void from_json(const nlohmann::json& json, CostSpriteConfig& config);
void from_json(const nlohmann::json& json, CostSpriteConfigs& configs);
void from_json(const nlohmann::json& json, RankSpriteConfig& config);
void from_json(const nlohmann::json& json, RankSpriteConfigs& configs);
void from_json(const nlohmann::json& json, CardTierConfig& config);
void from_json(const nlohmann::json& json, CardTierConfigs& configs);
void from_json(const nlohmann::json& json, FlashOfferConfig& config);
void from_json(const nlohmann::json& json, FlashOfferConfigs& configs);
void from_json(const nlohmann::json& json, PackageAssetConfig& config);
void from_json(const nlohmann::json& json, PackageAssetConfigs& configs);
void from_json(const nlohmann::json& json, TextSprite& config);
void from_json(const nlohmann::json& json, TextSprites& configs);
void from_json(const nlohmann::json& json, LevelDifficultyAsset& config);
void from_json(const nlohmann::json& json, GameDiffultyConfigs& configs);
void from_json(const nlohmann::json& json, GameAssetsConfigs& configs);
