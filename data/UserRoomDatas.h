#pragma once
// The rooms the player has unlocked. Owned by GameDatas (key 9), which unlike every other part
// is not built, initialised or opened with the root: it is made and initialised on first use of
// Instance. Records are only ever added. Main thread only.
#include <cstdint>
#include <memory>

#include "data/BaseUserData.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

class RoomConfig;

class UserRoomData {
public:
    int32_t roomId = 0;
    bool isShowUnlock = true;  // the unlock effect is still to be shown
    SAVE_KEYS(UserRoomData, KEY(0, roomId), KEY(1, isShowUnlock))

    UserRoomData() = default;
    explicit UserRoomData(const RoomConfig& config);

    // The catalogue entry, looked up once; none when the catalogue has no such room.
    const RoomConfig* RoomConfig() const;
    void ShowFx(bool isOn) { isShowUnlock = isOn; }

private:
    // Shares the catalogue asset, so the entry stays valid whatever the loader drops.
    mutable std::shared_ptr<const ::RoomConfig> _config;
};

class UserRoomDatas : public BaseUserData {
public:
    // The running game\'s part (made and initialised when missing); none before the root exists.
    static UserRoomDatas* Instance();

    engine::save::List<UserRoomData> rooms;  // in unlock order
    SAVE_KEYS(UserRoomDatas, KEY(0, rooms))

    static constexpr int32_t FIRST_UNLOCK_ROOM_ID = 0;

    // Once per newly unlocked room.
    static engine::Event<UserRoomData&> roomCallback;

    // A fresh part: no rooms, then room 0 when the catalogue has it.
    void Init() override;

    // The room's record, added (and announced) when it is not owned yet.
    UserRoomData* UnlockRoom(const ::RoomConfig& config, bool isShowFx);
    bool IsRoomUnlocked(int32_t roomID) const;
    UserRoomData* GetRoomById(int32_t id) const;
    bool TryGetRoomDataById(int32_t id, UserRoomData*& data) const;
};
