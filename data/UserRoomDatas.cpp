/*
 * Holds the unlocked rooms, one record per room id. UnlockRoom is the way in: it appends,
 * announces and saves, and Init uses it for the first room. Records cache a shared catalogue
 * entry.
 */
#include "data/UserRoomDatas.h"

#include "data/RoomConfigs.h"

engine::Event<UserRoomData&> UserRoomDatas::roomCallback;

UserRoomData::UserRoomData(const ::RoomConfig& config) : roomId(config.roomId), isShowUnlock(true) {
    _config = RoomConfigs::FindShared(config.roomId);
}

const RoomConfig* UserRoomData::RoomConfig() const {
    // A failed lookup is not remembered, so the next call tries again.
    if (!_config) _config = RoomConfigs::FindShared(roomId);
    return _config.get();
}

void UserRoomDatas::Init() {
    BaseUserData::Init();
    rooms.emplace();
    std::shared_ptr<RoomConfigs> catalogue = RoomConfigs::Instance();
    const ::RoomConfig* first = nullptr;
    if (!IsRoomUnlocked(FIRST_UNLOCK_ROOM_ID) && catalogue &&
        catalogue->TryGetRoomById(FIRST_UNLOCK_ROOM_ID, first)) {
        UnlockRoom(*first, false);
        Save();
    }
}

UserRoomData* UserRoomDatas::UnlockRoom(const ::RoomConfig& config, bool isShowFx) {
    // An owned room keeps its effect flag, and no event is raised.
    if (UserRoomData* owned = GetRoomById(config.roomId)) return owned;
    if (!rooms) rooms.emplace();
    auto record = std::make_unique<UserRoomData>(config);
    record->isShowUnlock = isShowFx;
    rooms->push_back(std::move(record));
    UserRoomData& added = *rooms->back();
    // Raised after insertion, so listeners already see the room as unlocked.
    roomCallback.Invoke(added);
    Save();
    return &added;
}

bool UserRoomDatas::IsRoomUnlocked(int32_t roomID) const {
    return GetRoomById(roomID) != nullptr;
}

UserRoomData* UserRoomDatas::GetRoomById(int32_t id) const {
    if (!rooms) return nullptr;
    for (const auto& room : *rooms)
        if (room && room->roomId == id) return room.get();
    return nullptr;
}

bool UserRoomDatas::TryGetRoomDataById(int32_t id, UserRoomData*& data) const {
    data = GetRoomById(id);
    return data != nullptr;
}
