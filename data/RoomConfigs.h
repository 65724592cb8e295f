#pragma once
// The room catalogue ("Configs/RoomConfigs"): the play venues, by id. Room 0 is the one every
// player owns. Loaded through the asset loader, which keeps it; main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CostConfig.h"
#include "data/GameAssetsConfigs.h"
#include "data/RewardConfig.h"
#include "data/RoomRequireUnlock.h"

class UserRoomData;

class RoomRule {
public:
    std::string description;
};

// One chest a room may give, with its chance.
class RoomChestRandomDrop {
public:
    int32_t bagID = 0;
    float dropRate = 0;
};

class RoomChestUpLuckyDrop {
public:
    int32_t _mainBagID = 0;  // carried by the asset, not read
    std::vector<RoomChestRandomDrop> _chestUpLuckRate;
    float _rateRollUpLucky = 0;  // only tested above 0, never drawn against
    float _discount = 0;
};

class RoomChestRandomDrops {
public:
    std::vector<RoomChestRandomDrop> chestCanDrops;
    RoomChestUpLuckyDrop _upLuckyChests;

    // One chest drawn from the rows in list order with one random number; the first row when the
    // draw walks past the end. False (none) only for an empty list.
    static bool TryDropRandomChest(const std::vector<RoomChestRandomDrop>& chestCanDrops,
                                   std::optional<RewardConfig>& chestIfHave);
    // The walk of that draw for a given r.
    static const RoomChestRandomDrop* PickChest(const std::vector<RoomChestRandomDrop>& rows, float r);
};

// What the room result asks of the store catalogue (built by the shop): a bag's store price and
// its price of opening without waiting. Until the shop installs the lookup, no bag has an entry,
// so no chest upgrade is offered and a bag that finds the slots full is not kept.
class StoreBagLookup {
public:
    struct Entry {
        CostConfig cost;
        std::optional<CostConfig> costOpenWait;
    };
    using Lookup = std::function<std::optional<Entry>(int32_t bagId)>;
    static std::optional<Entry> GetBagConfig(int32_t bagId);
    static void Install(Lookup lookup);
    static bool IsInstalled();
};

class RoomConfig {
public:
    int32_t roomId = 0;
    std::string roomName;  // text key of the room's name
    SpriteRef sprIcon;
    RoomRequireUnlock require;  // what unlocks the room after the one before it
    std::string roomDescription;
    RoomRule rule;
    CostConfig cost;  // the entry fee
    RewardList rewardsUnlockRoom;
    RewardList rewardsWinGame;
    RewardList rewardsPlayGame;
    RoomChestRandomDrops chestDrops;

    // The play rewards, and on a win the win rewards and one drawn chest (also given back).
    RewardList GetCanReward(bool isWinGame, std::optional<RewardConfig>& chestOriginReward) const;
    // Whether the won chest may be upgraded, with the candidate chest and its prices.
    bool CheckIfUpSuperLucky(int32_t originChestID, std::optional<RewardConfig>& chest,
                             std::optional<CostConfig>& costUplucky,
                             std::optional<CostConfig>& costUpChestInStore) const;
    RewardList GetUnlockRoomReward() const { return rewardsUnlockRoom; }
    RewardList GetPlayGameCanReward() const;
    RewardList GetAllChestCanReward() const;

    // The saved record of the room; none while it is locked (or before the data is open).
    UserRoomData* RoomData() const;
    // The requirement is met and the room is not unlocked yet, or its unlock is still to be shown.
    bool IsCanUnlock() const;
};

class RoomConfigs {
public:
    static constexpr const char* PATH = "Configs/RoomConfigs";

    std::vector<RoomConfig> rooms;

    // None when the asset is missing or broken (the loader logs which).
    static std::shared_ptr<RoomConfigs> Instance();
    // The first room with that id, or none.
    const RoomConfig* GetRoomById(int32_t id) const;
    bool TryGetRoomById(int32_t id, const RoomConfig*& config) const;
    // The id of the first room, in unlock order, that can unlock now; -1 when there is none.
    int32_t GetRoomCanUnlock() const;
    // The same entry, sharing the asset.
    static std::shared_ptr<const RoomConfig> FindShared(int32_t id);
};

void from_json(const nlohmann::json& json, RoomConfig& config);
void from_json(const nlohmann::json& json, RoomConfigs& configs);
