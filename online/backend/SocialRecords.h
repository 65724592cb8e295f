/*
 * Holds plain records whose numbers and flags start at zero or false, a set of string keys, and a
 * check for whether a request names the key for everything. Four component types add nothing to
 * their base.
 */
#pragma once
// Records and empty components of a cloud-data, leaderboard and like layer that this game does
// not have; they exist so the names that refer to them resolve. No behaviour.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

struct PlayfabLikedPlayerData {
    std::string _displayName, _playfabID, _avatarURL;
    int _starDustInfo = 0;
    // One line for reading, not for parsing, as the fields are not escaped. Id "7", name "Ann", no
    // avatar and 3 give "ID: 7, Name: Ann, Avatar: , StarDust what?: 3".
    std::string ToString() const {
        return "ID: " + _playfabID + ", Name: " + _displayName + ", Avatar: " + _avatarURL +
               ", StarDust what?: " + std::to_string(_starDustInfo);
    }
};

struct PlayfabRankingPlayerData {
    std::string _stringBoard;
    int _currentPoints = 0, _latestFetchRank = 0;
    std::string _displayName, _playfabID, _avatarURL;
    bool _isMainUser = false;
};

// Both named values are negative, so zero and above match no name here.
enum class PlayfabRankingBoard { NONE = -100, HIDEB_USERCONTRUCTION = -1 };

struct PlayfabGetOtherPlayersLikes {
    int playerCurrentLike = 0;
};

class CPlayfab_DataSync_DataKey {
public:
    static constexpr const char* GUID_KEY = "GUID_KEY";
    static constexpr const char* ALL_DATA = "ALL_DATA";
    static constexpr const char* GAME_DATA = "GAME_DATA";
    static constexpr const char* BACKUP_DATA = "BACKUP_DATA";
    static constexpr const char* RECOVER_CODE = "RECOVER_CODE";
    static constexpr const char* DISPLAY_NAME = "DISPLAY_NAME";
    static constexpr const char* GUILD_TRIBUTE_POINT = "GUILD_TRIBUTE_POINT";
    static constexpr const char* COUPON_CODE_USED = "COUPON_CODE_USED";
    static constexpr const char* HISTORY_LIKE = "HISTORY_LIKE";
    static constexpr const char* TEST_KEY = "TEST_KEY";

    static bool IsGetAllData(const std::string& key) { return key == ALL_DATA; }
    // One ALL_DATA among other keys is enough: {GAME_DATA, ALL_DATA} gives true, {GAME_DATA} and
    // an empty list give false. The match is exact, including case.
    static bool IsGetAllData(const std::vector<std::string>& keys) {
        for (const auto& key : keys)
            if (key == ALL_DATA) return true;
        return false;
    }
};

class CPlayfab_DataSync_Manager : public engine::Behaviour {};
class CPlayfab_LikeInventory_Manager : public engine::Behaviour {};
class CPlayfab_Leaderboard_Manager : public engine::Behaviour {};
class CPlayfab_Auth_Manager : public engine::Behaviour {};
