/*
 * Turns the shop catalogue's JSON into typed entries, finds them by id, draws random deals and
 * offers, and pays out rewards. The from_json overloads fill the lists first; the first lookup
 * then builds a map of pointers into those lists, so the lists must stay unchanged afterwards.
 * Deals, bags and packages are handed out as pointers into the catalogue and last only as long as
 * it does, while flash offers are copies because scaling rewrites them. Paying and granting are
 * separate steps: Use charges the price, OnClaim hands over the rewards.
 */
#include "data/StoreConfigs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/EconomyJson.h"
#include "data/FeatureConfigs.h"
#include "data/FeatureSeams.h"
#include "data/PrivilegeBoostHandler.h"
#include "data/RewardStepDatas.h"
#include "data/UserRoomDatas.h"
#include "data/UserStoreDatas.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/TextFormat.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/LoaderUtility.h"

namespace {

// A member name or its number, clamped to the enumeration's width.
using economy::EnumField;

// Missing keys fall back to a BOOSTER cost with id 0 and value 0. The json library throws when
// value() is called on something that is not an object, which is why callers filter out null
// before coming here.
CostConfig ReadCost(const nlohmann::json& json) {
    return CostConfig(EnumField(json, "type", CostType::BOOSTER), json.value("id", 0),
                      json.value("value", 0.0));
}

using economy::ListField;

// Casting a float outside the int64_t range, or NaN, is undefined behaviour in C++, so those cases
// are settled before the cast. The limit 9.2e18 lies just below 2^63 (about 9.223e18). Inside the
// range the fraction is dropped: 7.5 becomes 7 and -7.5 becomes -7.
int64_t TruncToInt64(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18f) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

std::string BlanksToUnderscores(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

}  // namespace

// ---------------------------------------------------------------- entries

RewardList StoreConfig::GetRewardsWithBoost() const {
    // The boost is applied to a copy because the entry belongs to the shared catalogue; scaling it
    // in place would compound with each call.
    RewardList out = rewards;
    // This value is the whole factor, not the extra part: with 1.5, a reward of 5 gems gives 7.5
    // and is granted as 7. Other rewards keep their value.
    const float multiplier =
        PrivilegeBoostHandler::GetCurrentBoostValueFinal(PrivilegeBoostingType::Gem_Buy_In_Store);
    for (RewardConfig& reward : out)
        if (reward.type == RewardType::Booster && reward.id == static_cast<int32_t>(BoosterType::Gem))
            reward.value = TruncToInt64(multiplier * static_cast<float>(reward.value));
    return out;
}

std::optional<RewardConfig> StoreConfig::GetRewardView() const {
    // Goes through the virtual GetRewardsWithBoost, so the amount shown is the boosted one that
    // OnClaim starts from.
    RewardList boosted = GetRewardsWithBoost();
    if (boosted.empty()) return std::nullopt;
    return boosted.front();
}

std::string StoreConfig::GetRewardValue() const {
    std::optional<RewardConfig> view = GetRewardView();
    return view ? view->GetRewardValue() : std::string();
}

std::string StoreConfig::GetGemBoostStringIfHas() const {
    const bool grantsGems = std::any_of(rewards.begin(), rewards.end(), [](const RewardConfig& r) {
        return r.type == RewardType::Booster && r.id == static_cast<int32_t>(BoosterType::Gem);
    });
    // Here the boost is read as a fraction, unlike the factor in GetRewardsWithBoost: 0.2 gives
    // "+20%".
    const float boost = PrivilegeBoostHandler::GetCurrentBoostValue(PrivilegeBoostingType::Gem_Buy_In_Store);
    if (!grantsGems || boost <= 0) return {};
    // A summed float fraction is a hair off its decimal (0.1 + 0.2 reads 30.000002 as a percent):
    // the label rounds to a few places and drops trailing zeros.
    return engine::FormatText("+{0:0.###}%", {static_cast<double>(boost) * 100.0});
}

// GetUIFinalListReward gets the rewards together with the placement, and the display shows the
// list it returns, not the one passed in. Entry 608 uses the placement "Popup_Shop_608".
void StoreConfig::GrantAndShow(const RewardList& granted) const {
    const std::string where = engine::FormatText("Popup_Shop_{0}", {std::to_string(id)});
    RewardDisplay::ShowRewards(RewardConfig::GetUIFinalListReward(granted, where));
}

void StoreConfig::OnClaim() const {
    GrantAndShow(GetRewardsWithBoost());
}

// Only passes the price, placement and callback on to the cost. Nothing is granted here, so the
// caller has to run OnClaim itself. Without a placement, a storeName of "Big Gem Pack" is passed
// as "Big_Gem_Pack".
void StoreConfig::Use(std::function<void(bool)> callback, const std::string& where) const {
    cost.Use(where.empty() ? BlanksToUnderscores(storeName) : where, std::move(callback));
}

std::string StoreConfig::GetStoreName() const {
    return LanguageManager::GetString(engine::FormatText("STORE_ITEM_{0}_TITLE", {std::to_string(id)}),
                                      LanguageCategory::Feature);
}

// Doubling comes after the boost and works by repeating the list: a single reward of 100 gems
// becomes two rewards of 100. The method only reads isPurchased and does not set it. Without user
// store data the pack is granted once.
void StoreCoinConfig::OnClaim() const {
    RewardList granted = GetRewardsWithBoost();
    UserStoreDatas* store = UserStoreDatas::Instance();
    if (store && !store->isPurchased) {
        // The first real-money pack of the store comes doubled.
        const RewardList bonus = granted;
        // The source has to be a separate copy, because a vector may not insert a range of its own
        // elements: growing it would invalidate the iterators being read.
        granted.insert(granted.end(), bonus.begin(), bonus.end());
    }
    GrantAndShow(granted);
}

// Returns a copy of the first Bag reward as stored, without the gem boost.
std::optional<RewardConfig> StorePackageConfig::GetChestReward() const {
    for (const RewardConfig& reward : rewards)
        if (reward.type == RewardType::Bag) return reward;
    return std::nullopt;
}

// Drops every Bag reward, not just the one GetChestReward returns. The others keep their order and
// their unboosted values.
RewardList StorePackageConfig::GetRewardIgnoreBag() const {
    RewardList out;
    for (const RewardConfig& reward : rewards)
        if (reward.type != RewardType::Bag) out.push_back(reward);
    return out;
}

bool StoreBagConfig::IsBag(int32_t bagID) const {
    // The type is compared along with the id because ids are numbered per reward type: a booster
    // may carry the same number as a bag.
    return std::any_of(rewards.begin(), rewards.end(),
                       [bagID](const RewardConfig& r) { return r.type == RewardType::Bag && r.id == bagID; });
}

// How many whole times the current price fits into the former one: 500 against 200 is 2.5 and
// gives 2. A price of 0 returns 0 instead of dividing by zero.
float StoreFlashOfferConfig::RateDiscount() const {
    if (cost.value == 0) return 0;
    return std::trunc(static_cast<float>(discount.value / cost.value));
}

// Changes this object, and a second call would scale the already scaled values, so it is meant for
// a fresh copy of a catalogue offer. The price in cost is left alone, which shifts RateDiscount:
// with cost 200 and former price 500, a rate of 1.5 makes the former price 750 and the ratio goes
// from 2 to 3.
void StoreFlashOfferConfig::ScaleByAdsLossRate(float rate) {
    adsLossRate = rate;
    for (RewardConfig& reward : rewards) {
        if (reward.type == RewardType::CardSpecific && reward.id <= 0) {
            reward.id = 100;
            engine::Log::Info("IMPLEMENT: FIND SUITABLE CARD ID IN THE GAME");
        }
        // nearbyint follows the current rounding mode, by default half to even: at a rate of 0.5,
        // a value of 5 gives 2.5 and becomes 2, while 7 gives 3.5 and becomes 4.
        reward.value = static_cast<int64_t>(std::nearbyint(rate * static_cast<float>(reward.value)));
    }
    if (discount.type != CostType::IAP)
        discount.value = static_cast<double>(std::nearbyint(rate * static_cast<float>(discount.value)));
}

// ---------------------------------------------------------------- catalogue

std::shared_ptr<StoreConfigs> StoreConfigs::Instance() {
    return LoaderUtility::GetAsset<StoreConfigs>(PATH);
}

// Builds the id map once, on the first lookup; the map and its flag are mutable so that const
// lookups can do it. The map holds addresses of vector elements, so adding to or reassigning a
// list later would leave them dangling. Since the pointers refer to the real objects, virtual
// calls such as StoreCoinConfig::OnClaim still reach the derived class.
void StoreConfigs::Index() const {
    if (indexed) return;
    indexed = true;
    auto add = [this](const StoreConfig& entry) {
        // emplace leaves an existing key untouched, so the order of the loops below decides who
        // keeps a shared id: packages come first and noAdsPackage last.
        if (!configs.emplace(entry.id, &entry).second)
            engine::Log::Error("Co key nay trong store configs: " + std::to_string(entry.id));
    };
    for (const StorePackageConfig& entry : packages) add(entry);
    for (const StoreConfig& entry : randomdeals) add(entry);
    for (const StoreBagConfig& entry : bags) add(entry);
    for (const StoreCoinConfig& entry : gems) add(entry);
    for (const StoreCoinConfig& entry : coins) add(entry);
    for (const StoreConfig& entry : boosters) add(entry);
    // Added even if the JSON had no such product. It then has the default id 0 and is what a
    // lookup of 0 finds, unless an earlier entry already took that id.
    add(noAdsPackage);
}

const StoreConfig* StoreConfigs::TryGetStoreConfig(int32_t id) const {
    Index();
    auto it = configs.find(id);
    return it == configs.end() ? nullptr : it->second;
}

std::shared_ptr<const StoreConfig> StoreConfigs::FindShared(int32_t id) {
    std::shared_ptr<StoreConfigs> catalogue = Instance();
    if (!catalogue) return nullptr;
    const StoreConfig* entry = catalogue->TryGetStoreConfig(id);
    // This shared_ptr constructor points at the entry but shares ownership of the catalogue, so
    // the entry stays valid for as long as the caller holds the result.
    return entry ? std::shared_ptr<const StoreConfig>(catalogue, entry) : nullptr;
}

// Fills the slots in order from a shrinking pool of pointers; the catalogue's own list is not
// touched.
std::vector<const StoreConfig*> StoreConfigs::GetNewRandomDeal() const {
    static constexpr std::array<CostType, 6> slots = {CostType::FREE, CostType::BOOSTER, CostType::BOOSTER,
                                                      CostType::ADS,  CostType::ADS,     CostType::ADS};
    std::vector<const StoreConfig*> pool;
    for (const StoreConfig& entry : randomdeals) pool.push_back(&entry);
    std::vector<const StoreConfig*> out;
    for (CostType kind : slots) {
        // Positions are collected anew for each slot because the erase below shifts the pool's
        // indices.
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool[i]->cost.type == kind) candidates.push_back(i);
        // A kind with no deal left adds nothing, not even a null, so positions in the result need
        // not match the slots. With one FREE, one BOOSTER and three ADS deals the result has five
        // entries and the ADS ones start at index 2.
        if (candidates.empty()) continue;
        // The size is passed as the upper bound, so this relies on Range excluding it.
        const std::size_t pick = candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
        out.push_back(pool[pick]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return out;
}

const StoreBagConfig* StoreConfigs::GetBagConfig(int32_t bagId) const {
    for (const StoreBagConfig& bag : bags)
        if (bag.IsBag(bagId)) return &bag;
    return nullptr;
}

// Rows keep their position, and one without a match stays null, so callers must check each of
// them.
std::array<const StoreBagConfig*, 3> StoreConfigs::GetBagsInStore() const {
    constexpr int32_t kRoomOfTheBetterBags = 3;
    std::array<const StoreBagConfig*, 3> rows{};
    const auto catalogue = BagConfigs::Instance();
    const UserRoomDatas* rooms = UserRoomDatas::Instance();
    const std::size_t first = rooms && rooms->IsRoomUnlocked(kRoomOfTheBetterBags) ? 1 : 0;
    // Checked against the chosen index, not just for emptiness: with a single bag in the catalogue
    // and the room unlocked, first is 1 and all three rows stay null.
    if (!catalogue || catalogue->bags.size() <= first) return rows;
    const int32_t bagId = catalogue->bags[first].bagId;
    // Counts up ids, not catalogue positions: a first bagId of 4 looks for bags 4, 5 and 6.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = GetBagConfig(bagId + static_cast<int32_t>(i));
    return rows;
}

const StorePackageConfig* StoreConfigs::GetRandomAvailablePackage() const {
    if (packages.empty()) return nullptr;
    return &packages[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(packages.size())))];
}

namespace {
// Without user store data the rate is 1, which leaves the amounts unscaled.
float AdsLossRate() {
    UserStoreDatas* store = UserStoreDatas::Instance();
    return store ? store->GetAdsLossRate() : 1.0f;
}
}  // namespace

std::optional<StoreFlashOfferConfig> StoreConfigs::GetNewRandomFlashOffer() const {
    std::vector<const StoreFlashOfferConfig*> pool;
    for (const StoreFlashOfferConfig& offer : flashOffer) pool.push_back(&offer);
    // Ad-priced offers come three times as often.
    for (const StoreFlashOfferConfig& offer : flashOffer)
        if (offer.cost.type == CostType::ADS) pool.insert(pool.end(), 2, &offer);
    if (pool.empty()) return std::nullopt;
    StoreFlashOfferConfig copy =
        *pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
    copy.ScaleByAdsLossRate(AdsLossRate());
    return copy;
}

// Searches the list directly because flash offers are not in the id map.
std::optional<StoreFlashOfferConfig> StoreConfigs::GetNewCoinAdsFlashOffer() const {
    for (const StoreFlashOfferConfig& offer : flashOffer) {
        if (offer.id != 608) continue;
        StoreFlashOfferConfig copy = offer;
        copy.ScaleByAdsLossRate(AdsLossRate());
        return copy;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- file form

void from_json(const nlohmann::json& json, StoreConfig& config) {
    config.id = json.value("id", 0);
    config.storeName = json.value("storeName", std::string());
    config.description = json.value("description", std::string());
    auto icon = json.find("sprIcon");
    if (icon != json.end()) config.sprIcon = icon->get<SpriteRef>();
    config.rewards = ListField<RewardConfig>(json, "rewards");
    auto cost = json.find("cost");
    if (cost != json.end() && !cost->is_null()) config.cost = ReadCost(*cost);
    config.limitInDay = json.value("limitInDay", -1);
}

void from_json(const nlohmann::json& json, StoreCoinConfig& config) {
    // The cast selects the base overload; without it the call would resolve to this same function
    // and recurse without end. The other derived overloads do the same.
    from_json(json, static_cast<StoreConfig&>(config));
    auto bg = json.find("_sprBG");
    if (bg != json.end()) config._sprBG = bg->get<SpriteRef>();
}

void from_json(const nlohmann::json& json, StorePackageConfig& config) {
    from_json(json, static_cast<StoreConfig&>(config));
    config.rateValue = economy::FloatField(json, "rateValue");
    config._lengthInSecond = json.value("_lengthInSecond", 0.0);
    config.tierBG = EnumField(json, "tierBG", ItemTier::TIER_1);
    auto discount = json.find("discount");
    if (discount != json.end() && !discount->is_null()) config.discount = ReadCost(*discount);
}

void from_json(const nlohmann::json& json, StoreBagConfig& config) {
    from_json(json, static_cast<StoreConfig&>(config));
    auto wait = json.find("costOpenWait");
    if (wait != json.end() && !wait->is_null()) config.costOpenWait = ReadCost(*wait);
}

void from_json(const nlohmann::json& json, StoreFlashOfferConfig& config) {
    from_json(json, static_cast<StoreConfig&>(config));
    config._timeLength = json.value("_timeLength", 300.0);
    auto discount = json.find("discount");
    if (discount != json.end() && !discount->is_null()) config.discount = ReadCost(*discount);
}

// Fills the lists without resetting the id map or its flag, so it must run before the first lookup
// on the object.
void from_json(const nlohmann::json& json, StoreConfigs& configs) {
    configs.packages = ListField<StorePackageConfig>(json, "packages");
    configs.bags = ListField<StoreBagConfig>(json, "bags");
    configs.flashOffer = ListField<StoreFlashOfferConfig>(json, "flashOffer");
    configs.randomdeals = ListField<StoreConfig>(json, "randomdeals");
    configs.coins = ListField<StoreCoinConfig>(json, "coins");
    configs.gems = ListField<StoreCoinConfig>(json, "gems");
    configs.boosters = ListField<StoreConfig>(json, "boosters");
    auto noAds = json.find("noAdsPackage");
    if (noAds != json.end() && !noAds->is_null()) configs.noAdsPackage = noAds->get<StoreConfig>();
}
