#pragma once
// The game's side of a cloud-data, leaderboard, like and guild layer that this game does not
// have: two switches that say whether data may be fetched from or sent to such a server, an
// authentication callback list that is never completed, and fixed answers for everything else.
// A manager singleton of the first scene; main thread only.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/MonoSingleton.h"

// The JSON form of the two switches.
struct SocialServerRemote {
    bool _isPreventFetchFromServer = true;
    bool _isPreventSendToServer = false;
};

class CPSocialManager : public MonoSingleton<CPSocialManager> {
public:
    ENGINE_TYPE_NAME("Vardi.Social.CPSocialManager")

public:
    using Callback = std::function<void()>;

    struct GetOthersPlayersIDResul {
        std::vector<std::string> playersID;
    };

    void ReceiveRemoteConfig(const std::string& json);

    bool IsPreventFetchFromServer() const { return _isPreventFetchFromServer; }
    bool IsPreventSendToServer() const { return _isPreventSendToServer; }
    bool IsAllowFetchDataFromServer() const { return !_isPreventFetchFromServer; }
    bool IsAllowSendDataToServer() const { return !_isPreventSendToServer; }
    bool IsAuthenticated() const { return _isAuthenticated; }

    // The callback is held once under its key; called at once when already authenticated.
    void AssignCallbackOnCompleteAuthenticate(const void* key, Callback callback);
    void UnAssignCallbackOnCompleteAuthenticate(const void* key);
    std::size_t CallbacksOnCompleteAuthenticate() const { return onCompleteAuthenticated.size(); }

    void FetchOtherUserID(const std::function<void(const std::vector<std::string>&)>& onSuccess);
    std::vector<std::string>& OtherPlayersIDsFetched();
    void SetOtherPlayersIDsFetched(std::vector<std::string> ids) { othersPlayersIDsFetched = std::move(ids); }
    void ApplyToGroup(const std::string& groupId, const Callback& onSuccess, const Callback& onErrorClient);

    std::string PlayfabAccountId() const { return ""; }
    std::string GPS_UserName() const { return ""; }
    bool IsBanned() const { return false; }
    bool IsMainUser(const std::string&) const { return false; }
    bool IsVerifyOnlineAccountAndHaveInternet() const { return false; }
    bool IsVerifyOnlineAccount() const { return false; }
    bool IsLoginedAndHaveInternet() const { return false; }
    bool IsVerifyOnlineAndAllowFetch() const { return false; }
    bool IsInOrOwnAGuild() const { return false; }
    double LeaderboardScaleDownForDoubleStat() const { return 1.0; }
    int LevelCreateAccount() const { return 1; }
    int GetDivisionID(const std::string&) const { return 1000; }
    int MyGuildTotalContributePoint() const { return 0; }

    // No such server: none of these does anything or calls back.
    void LoadDataDone() {}
    void InitLeaderboard() {}
    void AuthenticateUser() {}
    void OnUserLevelUp(int) {}
    void GetServerDate(const std::function<void(long long)>&) {}
    void TellUserHeIsBanned() {}
    void FetchOtherUserProfile() {}
    void UpdateLeaderboardWithSchedule(int, int) {}
    void UpdateLeaderboardWithSchedule(const std::string&, int) {}
    void UpdateStatLeaderboardImmediate(int, int) {}
    void UpdateStatLeaderboardImmediate(const std::string&, int) {}
    void CheckLoadGuildPerk() {}
    void ReCalculateGuildTotalTributePoint() {}
    void LeaveGroup() {}
    void CreateNewGroup() {}
    void FetchNotice() {}
    void SendLikeToAUser() {}
    void FetchOtherUserLike() {}
    void FetchHistoryLiked() {}

private:
    bool _isPreventFetchFromServer = true;
    bool _isPreventSendToServer = false;
    std::vector<std::pair<const void*, Callback>> onCompleteAuthenticated;
    bool _isAuthenticated = false;
    Callback _onChangeGuildMembership;
    std::optional<std::vector<std::string>> othersPlayersIDsFetched;
};
