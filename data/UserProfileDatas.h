#pragma once
// The player's owned avatars and frames and the profile statistics. Owned by GameDatas (key 11).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseUserData.h"
#include "data/UserStatsDatas.h"
#include "platform/codec/SaveKeys.h"
#include "platform/core/Event.h"

// One owned avatar or frame (ids 100-299 are avatars, 300 and above frames). The decoder builds it
// from its id, which marks it new, so a record without its second element reads as new.
class UserAvatarFrameData : public BaseUserData {
public:
    int32_t _id = 0;
    bool isNew = true;
    SAVE_KEYS(UserAvatarFrameData, CTOR_KEY(0, _id), KEY(1, isNew))

    explicit UserAvatarFrameData(int32_t id) : _id(id), isNew(true) {}

    void ViewNew(bool isOn) { isNew = isOn; }
    // One entry of a random catalogue entry's id, marked new.
    static std::unique_ptr<UserAvatarFrameData> CreateRandomAvatar();
    static std::unique_ptr<UserAvatarFrameData> CreateRandomAvatarFrame();
    // `randomTimes` draws, new marks cleared, the first draw of an id kept; in draw order.
    using OrderedSet = std::vector<std::unique_ptr<UserAvatarFrameData>>;
    static OrderedSet GetDicRandomAvatar(int randomTimes);
    static OrderedSet GetDicRandomAvatarFrame(int randomTimes);
};

class UserProfileDatas : public BaseUserData {
public:
    // The running game\'s part (made fresh when missing); none before the root exists.
    static UserProfileDatas* Instance();

    engine::save::List<UserAvatarFrameData> avatarDatas;
    engine::save::List<UserAvatarFrameData> frameDatas;
    std::unique_ptr<UserStatsDatas> statsDatas;  // made on first use when missing
    SAVE_KEYS(UserProfileDatas, KEY(0, avatarDatas), KEY(1, frameDatas), RETIRED(2), RETIRED(3),
              KEY(4, statsDatas))

    // An avatar (frame) was unlocked or its new mark changed, with its id.
    static engine::Event<int32_t> _onUnlockAvatarCb;
    static engine::Event<int32_t> _onUnlockAvatarFrameCb;
    // UserProfileHandler::OnAnyUserDataChangeInvoke, raised after either of them.
    static engine::Event<> onAnyUserDataChange;

    // Fresh profile: the free catalogue entries owned and marked new, fresh statistics. Asks for
    // no save (the fresh profile is written whole).
    void Init() override;
    void OpenGame() override;

    engine::save::List<UserAvatarFrameData>& AvatarDatas() { return avatarDatas; }
    engine::save::List<UserAvatarFrameData>& FrameDatas() { return frameDatas; }
    UserStatsDatas* StatsDatas();

    // Ids below 100 name nothing, 100-299 avatars, 300 and above frames.
    UserAvatarFrameData* GetAvatarNFrameDataById(int32_t avatarId);
    bool TryGetAvatarFrame(int32_t avatarId, UserAvatarFrameData*& entry);
    bool UnlockAvatar(int32_t avatarId);
    bool UnlockAvatarFrame(int32_t frameId);
    void OnUnlockAvatarInvoke(int32_t avatarId);
    void OnUnlockAvatarFrameInvoke(int32_t frameID);
    bool IsHasAvatarNew() const;
    bool IsHasFrameNew() const;
    bool IsHasAnythingNew() const { return IsHasAvatarNew() || IsHasFrameNew(); }
    std::vector<int32_t> GetNewAvatarIds() const;
    std::vector<int32_t> GetNewFrameIds() const;
    bool SetAvatarFrameNew(int32_t avatarNFrameId, bool isNew);
    // Silent additions for generated opponents: no event, no save.
    bool TryAddAvatar(const std::string& _avatarUrl);
    bool TryAddFrame(int32_t _avatarFrameId);

    bool SetStatsWhenEndGameWithPoint(StatsMode mode, bool winGame, int point);
    bool SetStatsWhenJoinGame(StatsMode mode, double value);
    bool SetStatsByModeAndFieldAlongAllModes(StatsMode mode, StatsFieldActionType kind, double value);
    bool SetStatsByModeAndField(StatsMode mode, StatsFieldActionType kind, double value);
    bool SetMaxStatsByModeAndField(StatsMode mode, StatsFieldActionType kind, double value);
    bool AddStatsByModeAndField(StatsMode mode, StatsFieldActionType kind, double addValue);
    std::string GetStatByModeAndField(StatsMode mode, StatsFieldActionType kind);

    // A generated opponent's profile, derived from the player's: never part of the saved data.
    static std::unique_ptr<UserProfileDatas> CreateRandomBotData();
    void CreateOpponentAvatarFrameDatas();
};
