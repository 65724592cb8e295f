/*
 * Serves the room catalogue: it finds rooms by id, tells whether one can be unlocked, gathers the
 * rewards of a game and prices the swap of a chest for another. GetCanReward rolls a chest after a
 * win; CheckIfUpSuperLucky takes an origin chest's id, rolls a candidate and offers it for gems or
 * an advert. Both rolls go through TryDropRandomChest and PickChest. Chest opening costs come from
 * a function handed to StoreBagLookup, which must be installed before an offer can have a price.
 */
#include "data/RoomConfigs.h"

#include <nlohmann/json.hpp>

#include "data/CostConvertUltis.h"
#include "data/EconomyJson.h"
#include "data/RewardStepDatas.h"
#include "data/UserBagDatas.h"
#include "data/UserRoomDatas.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Random.h"
#include "shell/LoaderUtility.h"

std::shared_ptr<RoomConfigs> RoomConfigs::Instance() {
    return LoaderUtility::GetAsset<RoomConfigs>(PATH);
}

// The pointer leads into the catalogue's own list; use FindShared to hold a room beyond the
// catalogue's life.
const RoomConfig* RoomConfigs::GetRoomById(int32_t id) const {
    for (const RoomConfig& room : rooms)
        if (room.roomId == id) return &room;
    return nullptr;
}

bool RoomConfigs::TryGetRoomById(int32_t id, const RoomConfig*& config) const {
    config = GetRoomById(id);
    return config != nullptr;
}

UserRoomData* RoomConfig::RoomData() const {
    UserRoomDatas* rooms = UserRoomDatas::Instance();
    return rooms ? rooms->GetRoomById(roomId) : nullptr;
}

bool RoomConfig::IsCanUnlock() const {
    if (!require.IsCanUnlock()) return false;
    const UserRoomData* saved = RoomData();
    // A room without a saved record passes on its requirement alone; one with a record must also
    // have isShowUnlock set.
    return !saved || saved->isShowUnlock;
}

int32_t RoomConfigs::GetRoomCanUnlock() const {
    // The first match in catalogue order wins, so the order of the rooms in the asset matters.
    for (const RoomConfig& room : rooms)
        if (room.IsCanUnlock()) return room.roomId;
    return -1;
}

std::shared_ptr<const RoomConfig> RoomConfigs::FindShared(int32_t id) {
    std::shared_ptr<RoomConfigs> catalogue = Instance();
    if (!catalogue) return nullptr;
    const RoomConfig* room = catalogue->GetRoomById(id);
    // The result points at the room but shares ownership of the whole catalogue, so the room stays
    // valid even if the loader lets the asset go.
    return room ? std::shared_ptr<const RoomConfig>(catalogue, room) : nullptr;
}

RewardList RoomConfig::GetPlayGameCanReward() const {
    RewardList out = rewardsWinGame;
    out.insert(out.end(), rewardsPlayGame.begin(), rewardsPlayGame.end());
    return out;
}

RewardList RoomConfig::GetAllChestCanReward() const {
    RewardList out;
    // Lists what could drop without rolling; rows with a rate of 0 are left out.
    for (const RoomChestRandomDrop& row : chestDrops.chestCanDrops)
        if (row.dropRate > 0) out.emplace_back(RewardType::Bag, row.bagID, 0, 0);
    return out;
}

RewardList RoomConfig::GetCanReward(bool isWinGame, std::optional<RewardConfig>& chestOriginReward) const {
    chestOriginReward.reset();
    RewardList out = rewardsPlayGame;
    if (!isWinGame) return out;
    out.insert(out.end(), rewardsWinGame.begin(), rewardsWinGame.end());
    // The chest goes both into the list and into chestOriginReward, so a caller that grants the
    // list must not grant the chest again. After a loss chestOriginReward is empty.
    if (RoomChestRandomDrops::TryDropRandomChest(chestDrops.chestCanDrops, chestOriginReward))
        out.push_back(*chestOriginReward);
    return out;
}

// Read the outputs only when the result is true: chest and costUpChestInStore may already be
// filled when a later test refuses the offer.
bool RoomConfig::CheckIfUpSuperLucky(int32_t originChestID, std::optional<RewardConfig>& chest,
                                     std::optional<CostConfig>& costUplucky,
                                     std::optional<CostConfig>& costUpChestInStore) const {
    chest.reset();
    costUplucky.reset();
    costUpChestInStore.reset();
    UserBagDatas* bags = UserBagDatas::Instance();
    const RoomChestUpLuckyDrop& up = chestDrops._upLuckyChests;
    // Written as a negation so that a NaN rate is refused along with 0 and negative ones.
    if ((bags && bags->IsFull()) || !(up._rateRollUpLucky > 0)) return false;
    if (!RoomChestRandomDrops::TryDropRandomChest(up._chestUpLuckRate, chest)) return false;
    const std::optional<StoreBagLookup::Entry> origin = StoreBagLookup::GetBagConfig(originChestID);
    const std::optional<StoreBagLookup::Entry> candidate = StoreBagLookup::GetBagConfig(chest->id);
    if (candidate) costUpChestInStore = candidate->costOpenWait;
    const double candidateOpen = candidate && candidate->costOpenWait ? candidate->costOpenWait->value : 0;
    const double originOpen = origin && origin->costOpenWait ? origin->costOpenWait->value : 0;
    // _discount is the share of the cost difference that is paid, not the part taken off. Opening
    // costs of 60 and 20 with 0.5 give (60 - 20) * 0.5 = 20. A missing cost counts as 0, and a
    // candidate that costs no more than the origin yields no offer.
    const int64_t price = CostTruncToInt64((candidateOpen - originOpen) * static_cast<double>(up._discount));
    if (price <= 0) return false;
    CostConfig gems(CostType::BOOSTER, 1, static_cast<double>(price));
    if (gems.IsCanUse()) {
        costUplucky = gems;
        return true;
    }
    // Without enough gems, an advert is offered only for a low price. At a loss rate of 0.5 the
    // limit is 25: a price of 24 passes, 25 does not.
    if (CostConvertUltis::AdsLossRate() * 50.0f > static_cast<float>(price)) {
        costUplucky = CostConfig(CostType::ADS, 0, 0);
        return true;
    }
    return false;
}

// Takes each row's rate off r until it is used up. With rates 0.5, 0.3 and 0.2, an r of 0.6 leaves
// 0.1 after the first row and falls below zero at the second, which is picked.
const RoomChestRandomDrop* RoomChestRandomDrops::PickChest(const std::vector<RoomChestRandomDrop>& rows, float r) {
    if (rows.empty()) return nullptr;
    for (const RoomChestRandomDrop& row : rows) {
        if (r <= 0) return &row;
        r -= row.dropRate;
        if (r <= 0) return &row;
    }
    // Reached when the rates add up to less than r: with a total of 0.8 and an r of 0.9 the first
    // row is taken, so it also receives the unassigned share.
    return &rows.front();
}

bool RoomChestRandomDrops::TryDropRandomChest(const std::vector<RoomChestRandomDrop>& chestCanDrops,
                                              std::optional<RewardConfig>& chestIfHave) {
    chestIfHave.reset();
    if (chestCanDrops.empty()) return false;
    // PickChest returns null only for an empty list, which is ruled out above. A list with rows
    // therefore gives a chest on every call.
    const RoomChestRandomDrop* row = PickChest(chestCanDrops, engine::Random::Value());
    chestIfHave = RewardConfig(RewardType::Bag, row->bagID, 0, 0);
    return true;
}

namespace {
StoreBagLookup::Lookup& InstalledLookup() {
    // Built on first use, so Install also works while other files' statics are still being set up.
    static engine::Fresh<StoreBagLookup::Lookup> lookup;
    return lookup;
}
}  // namespace

std::optional<StoreBagLookup::Entry> StoreBagLookup::GetBagConfig(int32_t bagId) {
    // With nothing installed both costs in CheckIfUpSuperLucky count as 0, and no offer is made.
    return InstalledLookup() ? InstalledLookup()(bagId) : std::nullopt;
}

void StoreBagLookup::Install(Lookup lookup) { InstalledLookup() = std::move(lookup); }
bool StoreBagLookup::IsInstalled() { return static_cast<bool>(InstalledLookup()); }

namespace {
RewardList RewardsOf(const nlohmann::json& json, const char* key) {
    // The elements are read by RewardConfig's from_json, which RewardStepDatas.h declares.
    return economy::ArrayField(json, key).get<RewardList>();
}
std::vector<RoomChestRandomDrop> ChestsOf(const nlohmann::json& json, const char* key) {
    std::vector<RoomChestRandomDrop> out;
    for (const nlohmann::json& row : economy::ArrayField(json, key)) {
        RoomChestRandomDrop drop;
        drop.bagID = row.value("bagID", 0);
        drop.dropRate = row.value("dropRate", 0.0f);
        out.push_back(drop);
    }
    return out;
}
}  // namespace

void from_json(const nlohmann::json& json, RoomConfig& config) {
    // value() falls back only when the key is missing; a key holding null or a wrong type throws.
    config.roomId = json.value("roomId", 0);
    config.roomDescription = json.value("roomDescription", std::string());
    if (const nlohmann::json* rule = economy::ObjectField(json, "rule"))
        config.rule.description = rule->value("description", std::string());
    if (const nlohmann::json* cost = economy::ObjectField(json, "cost"))
        config.cost = cost->get<CostConfig>();
    config.rewardsUnlockRoom = RewardsOf(json, "rewardsUnlockRoom");
    config.rewardsWinGame = RewardsOf(json, "rewardsWinGame");
    config.rewardsPlayGame = RewardsOf(json, "rewardsPlayGame");
    if (const nlohmann::json* drops = economy::ObjectField(json, "chestDrops")) {
        config.chestDrops.chestCanDrops = ChestsOf(*drops, "chestCanDrops");
        // value() throws on anything but an object, hence the test; otherwise the defaults stay.
        if (auto up = drops->find("_upLuckyChests"); up != drops->end() && up->is_object()) {
            config.chestDrops._upLuckyChests._mainBagID = up->value("_mainBagID", 0);
            config.chestDrops._upLuckyChests._chestUpLuckRate = ChestsOf(*up, "_chestUpLuckRate");
            config.chestDrops._upLuckyChests._rateRollUpLucky = up->value("_rateRollUpLucky", 0.0f);
            config.chestDrops._upLuckyChests._discount = up->value("_discount", 0.0f);
        }
    }
    config.roomName = json.value("roomName", std::string());
    auto icon = json.find("sprIcon");
    if (icon != json.end()) config.sprIcon = icon->get<SpriteRef>();
    auto require = json.find("require");
    if (require != json.end() && !require->is_null()) config.require = require->get<RoomRequireUnlock>();
}

void from_json(const nlohmann::json& json, RoomConfigs& configs) {
    auto rooms = json.find("rooms");
    // A missing or null list leaves rooms untouched.
    if (rooms != json.end() && !rooms->is_null()) configs.rooms = rooms->get<std::vector<RoomConfig>>();
}
