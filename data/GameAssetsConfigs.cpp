/*
 * Reads the asset catalogue from JSON and answers lookups in it. Reading runs top down: the
 * catalogue's from_json converts each section, a section converts its list, and each list entry
 * fills one record. At run time a section's Instance asks for the catalogue and hands out a
 * pointer to the section inside it, and the lookups then scan that section's list. Lookups that
 * return a config give a raw pointer into the list, or null without a match, so the caller must
 * hold the section's shared pointer for as long as it uses the result.
 */
#include "data/GameAssetsConfigs.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/codec/EnumNames.h"
#include "platform/core/TextFormat.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "data/EconomyJson.h"
#include "shell/LoaderUtility.h"

namespace {

// ---------------------------------------------------------------- reading

// A member name or its number, clamped to the enumeration's width.
using economy::EnumField;

// A missing key gives an empty reference. A key that is present, even with null, goes through
// SpriteRef's own conversion.
SpriteRef SpriteField(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it == json.end() ? SpriteRef() : it->get<SpriteRef>();
}

// A missing or null colour gives the fallback, but a string that FromHex cannot parse throws with
// the key and the text in the message, so a typing error in the data is not silently replaced by
// the fallback.
engine::Color ColorField(const nlohmann::json& json, const char* key, engine::Color fallback) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return fallback;
    auto color = engine::Color::FromHex(it->get<std::string>());
    if (!color)
        throw std::invalid_argument(std::string(key) + ": not a colour '" + it->get<std::string>() + "'");
    return *color;
}

using economy::ListField;

template <class T>
T SectionField(const nlohmann::json& json, const char* key) {
    // A section that is missing or null becomes a default-constructed one with an empty list, so
    // lookups in it find nothing and the rest of the catalogue still loads.
    auto it = json.find(key);
    return it == json.end() || it->is_null() ? T{} : it->get<T>();
}

// ---------------------------------------------------------------- lookups

template <class List, class Pred>
auto FirstOf(const List& list, Pred pred) -> decltype(&list.front()) {
    // The result is the address of the element itself, not of a copy, so it dangles once the list
    // is changed or destroyed.
    auto it = std::find_if(list.begin(), list.end(), pred);
    return it == list.end() ? nullptr : &*it;
}

// Takes a pointer to a catalogue field, from which the section type is deduced, and returns null
// when there is no catalogue. Callers have to test the result before using it.
template <class Section>
std::shared_ptr<const Section> SectionOfCatalogue(const Section GameAssetsConfigs::*field) {
    auto catalogue = GameAssetsConfigs::Instance();
    if (!catalogue) return nullptr;
    // The aliasing constructor shares ownership of the whole catalogue while pointing at one
    // field, so holding a section keeps the catalogue alive and nothing is copied.
    return std::shared_ptr<const Section>(catalogue, &((*catalogue).*field));
}

std::shared_ptr<engine::Sprite> SpriteOf(const SpriteRef& ref) {
    return ref.Get();
}

// Builds the localisation key from the enumeration member and looks it up. A value without a
// member name uses its number instead: an unnamed 99 with "BOOSTER_{0}_NAME" gives the key
// "BOOSTER_99_NAME".
std::string BoosterText(const char* pattern, BoosterType type) {
    std::string_view member = engine::EnumName(type);
    const std::string name =
        member.empty() ? std::to_string(static_cast<int32_t>(type)) : std::string(member);
    return LanguageManager::GetString(engine::FormatText(pattern, {name}), LanguageCategory::Common);
}

}  // namespace

// ---------------------------------------------------------------- records

std::string BoosterConfig::GetName() const {
    // The key comes from type alone; the name field read from the file plays no part in the text.
    return BoosterText("BOOSTER_{0}_NAME", type);
}

std::string BoosterConfig::GetDescription() const {
    return BoosterText("BOOSTER_{0}_DES", type);
}

std::shared_ptr<GameAssetsConfigs> GameAssetsConfigs::Instance() {
    return LoaderUtility::GetAsset<GameAssetsConfigs>(PATH);
}

std::shared_ptr<const BoosterConfigs> BoosterConfigs::Instance() {
    return SectionOfCatalogue(&GameAssetsConfigs::boosters);
}

// If two entries carry the same type, the earlier one in the file hides the later one.
const BoosterConfig* BoosterConfigs::GetBooster(BoosterType type) const {
    return FirstOf(boosters, [&](const BoosterConfig& c) { return c.type == type; });
}

std::shared_ptr<engine::Sprite> BoosterConfigs::GetBoosterSprite(BoosterType type) const {
    const BoosterConfig* config = GetBooster(type);
    return config ? SpriteOf(config->spr) : nullptr;
}

std::shared_ptr<const CostSpriteConfigs> CostSpriteConfigs::Instance() {
    // Qualified like this, the name means the catalogue's field and not the type of the same name,
    // and the field's type selects the section.
    return SectionOfCatalogue(&GameAssetsConfigs::CostSpriteConfigs);
}

const CostSpriteConfig* CostSpriteConfigs::GetSpriteByType(CostType costType) const {
    return FirstOf(sprConfigs, [&](const CostSpriteConfig& c) { return c.type == costType; });
}

std::shared_ptr<const RankSpriteConfigs> RankSpriteConfigs::Instance() {
    return SectionOfCatalogue(&GameAssetsConfigs::RankSpriteConfigs);
}

bool RankSpriteConfigs::IsHaveRankIcon(int rank) const {
    // Compares with the last entry only, which is enough because the entries ascend by maxRank.
    // The empty test must come first, since back() on an empty vector is undefined.
    return !sprConfigs.empty() && rank < sprConfigs.back().maxRank;
}

std::shared_ptr<engine::Sprite> RankSpriteConfigs::GetRankIconByRankOrder(int order) const {
    // Takes the first entry whose maxRank lies above the order, so maxRank is exclusive and the
    // list must ascend. With maxRank values 3, 10 and 50, order 2 gets the first icon, order 3 the
    // second, and order 50 none, which agrees with IsHaveRankIcon(50) being false.
    const RankSpriteConfig* config =
        FirstOf(sprConfigs, [&](const RankSpriteConfig& c) { return c.maxRank > order; });
    return config ? SpriteOf(config->sprIcon) : nullptr;
}

std::shared_ptr<const CardTierConfigs> CardTierConfigs::Instance() {
    return SectionOfCatalogue(&GameAssetsConfigs::CardTierConfigs);
}

const CardTierConfig* CardTierConfigs::GetCardTier(int tierID) const {
    return FirstOf(sprConfigs, [&](const CardTierConfig& c) { return c._cardTierID == tierID; });
}

std::shared_ptr<engine::Sprite> CardTierConfigs::GetTierSprite(int tierID) const {
    const CardTierConfig* config = GetCardTier(tierID);
    return config ? SpriteOf(config->_sprReward) : nullptr;
}

engine::Color CardTierConfigs::GetTierColor(int tierID) const {
    const CardTierConfig* config = GetCardTier(tierID);
    // White is also what an entry without a colour gets when it is read, so the result does not
    // tell a missing tier from an uncoloured one.
    return config ? config->_colorMain : engine::Color::white;
}

std::string CardTierConfigs::GetTierName(int tierID) const {
    const CardTierConfig* config = GetCardTier(tierID);
    return config ? config->_cardTierName : std::string();
}

std::shared_ptr<const FlashOfferConfigs> FlashOfferConfigs::Instance() {
    return SectionOfCatalogue(&GameAssetsConfigs::FlashOfferConfigs);
}

const FlashOfferConfig* FlashOfferConfigs::GetConfig(CostType costType) const {
    return FirstOf(sprConfigs, [&](const FlashOfferConfig& c) { return c._costType == costType; });
}

std::shared_ptr<engine::Sprite> FlashOfferConfigs::GetTierSprite(CostType costType) const {
    const FlashOfferConfig* config = GetConfig(costType);
    return config ? SpriteOf(config->_sprFlashIcon) : nullptr;
}

std::shared_ptr<const PackageAssetConfigs> PackageAssetConfigs::Instance() {
    return SectionOfCatalogue(&GameAssetsConfigs::PackageAssetConfigs);
}

const PackageAssetConfig* PackageAssetConfigs::GetPackageAssetTier(ItemTier tier) const {
    return FirstOf(sprConfigs, [&](const PackageAssetConfig& c) { return c.packageTier == tier; });
}

std::shared_ptr<engine::Sprite> TextSprites::GetTextSprite(TextPopupEnum textEnum) const {
    // Without this test the fallback below would call front() on an empty vector.
    if (textSprites.empty()) return nullptr;
    const TextSprite* match =
        FirstOf(textSprites, [&](const TextSprite& t) { return t.textEnum == textEnum; });
    // The fallback covers only a value without an entry. A matching entry is used even if its own
    // sprite reference is empty.
    return SpriteOf(match ? match->textSpr : textSprites.front().textSpr);
}

std::shared_ptr<engine::Sprite> TextSprites::GetTextSpriteByNumber(int number) const {
    // The number is a position in the list and not a TextPopupEnum value: 3 gives the fourth entry
    // whatever its textEnum says. The two agree only while the file lists ZERO first and the
    // digits in order. Outside the list the result is null, with no fallback to the first entry.
    if (number < 0 || static_cast<std::size_t>(number) >= textSprites.size()) return nullptr;
    return SpriteOf(textSprites[static_cast<std::size_t>(number)].textSpr);
}

std::shared_ptr<const GameDiffultyConfigs> GameDiffultyConfigs::Instance() {
    return SectionOfCatalogue(&GameAssetsConfigs::difficultyConfig);
}

// Shared by the three sprite getters below, so they pick the same entry for a difficulty and
// differ only in the field they read.
const LevelDifficultyAsset* GameDiffultyConfigs::Find(LevelDifficulty type) const {
    return FirstOf(levelDifficultyAssets,
                   [&](const LevelDifficultyAsset& a) { return a.difficulty == type; });
}

std::shared_ptr<engine::Sprite> GameDiffultyConfigs::GetSpriteIcon(LevelDifficulty type) const {
    const LevelDifficultyAsset* asset = Find(type);
    return asset ? SpriteOf(asset->sprIcon) : nullptr;
}

std::shared_ptr<engine::Sprite> GameDiffultyConfigs::GetSpriteLevelFrame(LevelDifficulty type) const {
    const LevelDifficultyAsset* asset = Find(type);
    // The frame is the plain spr field; the badge and the button have fields of their own.
    return asset ? SpriteOf(asset->spr) : nullptr;
}

std::shared_ptr<engine::Sprite> GameDiffultyConfigs::GetSpriteButton(LevelDifficulty type) const {
    const LevelDifficultyAsset* asset = Find(type);
    return asset ? SpriteOf(asset->sprButton) : nullptr;
}

// ---------------------------------------------------------------- file form

void from_json(const nlohmann::json& json, BoosterConfig& config) {
    // NONE is the default the class declares too, so an entry without a type answers a lookup for
    // NONE.
    config.type = EnumField(json, "type", BoosterType::NONE);
    // value() covers a missing key only; a null or a number here throws a type error.
    config.name = json.value("name", std::string());
    config.description = json.value("description", std::string());
    config.spr = SpriteField(json, "spr");
    config.sprOff = SpriteField(json, "sprOff");
}

void from_json(const nlohmann::json& json, BoosterConfigs& configs) {
    configs.boosters = ListField<BoosterConfig>(json, "boosters");
}

void from_json(const nlohmann::json& json, CostSpriteConfig& config) {
    // The default is a real kind: an entry that leaves out its type counts as BOOSTER and, if it
    // comes first, is the one found for BOOSTER.
    config.type = EnumField(json, "type", CostType::BOOSTER);
    config.sprIcon = SpriteField(json, "sprIcon");
}

void from_json(const nlohmann::json& json, CostSpriteConfigs& configs) {
    configs.sprConfigs = ListField<CostSpriteConfig>(json, "sprConfigs");
}

void from_json(const nlohmann::json& json, RankSpriteConfig& config) {
    config.minRank = json.value("minRank", 0);
    // An entry without maxRank gets 0 and so covers no order from 0 upwards. In last place it also
    // makes IsHaveRankIcon false for those ranks.
    config.maxRank = json.value("maxRank", 0);
    config.sprIcon = SpriteField(json, "sprIcon");
}

void from_json(const nlohmann::json& json, RankSpriteConfigs& configs) {
    configs.sprConfigs = ListField<RankSpriteConfig>(json, "sprConfigs");
}

void from_json(const nlohmann::json& json, CardTierConfig& config) {
    // The keys keep the leading underscore of the fields and must match the file exactly, because
    // a misspelt key just reads as missing.
    config._cardTierID = json.value("_cardTierID", 0);
    config._cardTierName = json.value("_cardTierName", std::string());
    config._sprReward = SpriteField(json, "_sprReward");
    config._colorMain = ColorField(json, "_colorMain", engine::Color::white);
}

void from_json(const nlohmann::json& json, CardTierConfigs& configs) {
    configs.sprConfigs = ListField<CardTierConfig>(json, "sprConfigs");
}

void from_json(const nlohmann::json& json, FlashOfferConfig& config) {
    config._costType = EnumField(json, "_costType", CostType::BOOSTER);
    config._sprFlashIcon = SpriteField(json, "_sprFlashIcon");
}

void from_json(const nlohmann::json& json, FlashOfferConfigs& configs) {
    configs.sprConfigs = ListField<FlashOfferConfig>(json, "sprConfigs");
}

void from_json(const nlohmann::json& json, PackageAssetConfig& config) {
    config.packageTier = EnumField(json, "packageTier", ItemTier::TIER_1);
    config.sprBG = SpriteField(json, "sprBG");
}

void from_json(const nlohmann::json& json, PackageAssetConfigs& configs) {
    configs.sprConfigs = ListField<PackageAssetConfig>(json, "sprConfigs");
}

void from_json(const nlohmann::json& json, TextSprite& config) {
    // An entry without textEnum becomes NONE, yet it still takes up a position and so shifts the
    // later ones for GetTextSpriteByNumber.
    config.textEnum = EnumField(json, "textEnum", TextPopupEnum::NONE);
    config.textSpr = SpriteField(json, "textSpr");
}

void from_json(const nlohmann::json& json, TextSprites& configs) {
    configs.textSprites = ListField<TextSprite>(json, "textSprites");
}

void from_json(const nlohmann::json& json, LevelDifficultyAsset& config) {
    // An entry without a difficulty counts as EASY and can hide a later EASY entry.
    config.difficulty = EnumField(json, "difficulty", LevelDifficulty::EASY);
    config.spr = SpriteField(json, "spr");
    config.sprIcon = SpriteField(json, "sprIcon");
    config.sprButton = SpriteField(json, "sprButton");
}

void from_json(const nlohmann::json& json, GameDiffultyConfigs& configs) {
    configs.levelDifficultyAssets = ListField<LevelDifficultyAsset>(json, "levelDifficultyAssets");
}

void from_json(const nlohmann::json& json, GameAssetsConfigs& configs) {
    // Each get inside SectionField finds the from_json overload for the section's type, so a new
    // section needs its own overload as well as a line here.
    configs.boosters = SectionField<BoosterConfigs>(json, "boosters");
    configs.CostSpriteConfigs = SectionField<CostSpriteConfigs>(json, "CostSpriteConfigs");
    configs.RankSpriteConfigs = SectionField<RankSpriteConfigs>(json, "RankSpriteConfigs");
    configs.CardTierConfigs = SectionField<CardTierConfigs>(json, "CardTierConfigs");
    configs.FlashOfferConfigs = SectionField<FlashOfferConfigs>(json, "FlashOfferConfigs");
    configs.PackageAssetConfigs = SectionField<PackageAssetConfigs>(json, "PackageAssetConfigs");
    configs.TextSpriteConfigs = SectionField<TextSprites>(json, "TextSpriteConfigs");
    configs.sprInGameTicket = SpriteField(json, "sprInGameTicket");
    configs.sprLive = SpriteField(json, "sprLive");
    configs.sprLiveUnlimited = SpriteField(json, "sprLiveUnlimited");
    configs.sprNoAds = SpriteField(json, "sprNoAds");
    configs.difficultyConfig = SectionField<GameDiffultyConfigs>(json, "difficultyConfig");
    configs.sprMonthRanking = SpriteField(json, "sprMonthRanking");
}
