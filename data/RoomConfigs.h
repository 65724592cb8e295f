#pragma once
// The room catalogue ("Configs/RoomConfigs"): the play venues, by id. Room 0 is the one every
// player owns. Loaded through the asset loader, which keeps it; main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/GameAssetsConfigs.h"
#include "data/RoomRequireUnlock.h"

class UserRoomData;

class RoomConfig {
public:
    int32_t roomId = 0;
    std::string roomName;  // text key of the room's name
    SpriteRef sprIcon;
    RoomRequireUnlock require;  // what unlocks the room after the one before it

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
