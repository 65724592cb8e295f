#include "data/RoomConfigs.h"

#include <nlohmann/json.hpp>

#include "data/UserRoomDatas.h"
#include "shell/LoaderUtility.h"

std::shared_ptr<RoomConfigs> RoomConfigs::Instance() {
    return LoaderUtility::GetAsset<RoomConfigs>(PATH);
}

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
    return !saved || saved->isShowUnlock;
}

int32_t RoomConfigs::GetRoomCanUnlock() const {
    for (const RoomConfig& room : rooms)
        if (room.IsCanUnlock()) return room.roomId;
    return -1;
}

std::shared_ptr<const RoomConfig> RoomConfigs::FindShared(int32_t id) {
    std::shared_ptr<RoomConfigs> catalogue = Instance();
    if (!catalogue) return nullptr;
    const RoomConfig* room = catalogue->GetRoomById(id);
    return room ? std::shared_ptr<const RoomConfig>(catalogue, room) : nullptr;
}

void from_json(const nlohmann::json& json, RoomConfig& config) {
    config.roomId = json.value("roomId", 0);
    config.roomName = json.value("roomName", std::string());
    auto icon = json.find("sprIcon");
    if (icon != json.end()) config.sprIcon = icon->get<SpriteRef>();
    auto require = json.find("require");
    if (require != json.end() && !require->is_null()) config.require = require->get<RoomRequireUnlock>();
}

void from_json(const nlohmann::json& json, RoomConfigs& configs) {
    auto rooms = json.find("rooms");
    if (rooms != json.end() && !rooms->is_null()) configs.rooms = rooms->get<std::vector<RoomConfig>>();
}
