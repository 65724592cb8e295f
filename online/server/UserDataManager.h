#pragma once
// The server's view of the player: one sync record (device facts, account, a compact copy of the
// progress, build facts) stored as JSON in the stored settings under "keyDataAntiCheat". It makes
// the record for a new player, logs in once per server session, handles the server's login,
// new-account, overwrite and bind answers, and pushes the whole record when it changes.
//
// The login token is a credential: the stored copy carries it as "", the token itself lives in the
// platform's protected storage and is put back when the record is read. A record stored earlier
// with its token in plain text is still read, and the token moves at the next save. The record
// sent to the server carries the token; the message log never shows it.
#include <memory>
#include <string>

#include "online/server/GameMessages.h"
#include "platform/core/Routine.h"
#include "shell/Singleton.h"

class FSession;

class UserDataManager : public Singleton<UserDataManager> {
public:
    ENGINE_TYPE_NAME("UserDataManager")
public:
    static constexpr const char* keyDataAntiCheat = "keyDataAntiCheat";
    static constexpr const char* ServerAccountIdKey = "server_account_id";
    static constexpr const char* F_ELO_TO_SERVER = "f_elo_to_server";
    // The protected-storage name of the login token.
    static constexpr const char* TokenSecretName = "game_server_token";
    static constexpr const char* DisplayNameAlphabet =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // Set by the first successful login of the run and never cleared.
    static bool LoginSuccess() { return loginSuccess; }
    static void ResetStatics() { loginSuccess = false; }

    const std::string& Gg_id() const;
    const std::string& FB_id() const;
    const std::string& Apple_id() const;
    bool DataBinded() const;
    int LastVersionOfLevel() const;
    int OriginalVersionOfLevel() const;
    void SetLastVersionOfLevel(int version);
    void SetOriginalVersionOfLevel(int version);
    static std::string GetAdvertisingID();

    void SaveDataToLocal(bool increaseSequence);
    void UpdateDataToServer();
    void SaveDataToLocalLocalAndServer(bool increaseSequence);
    void ClearToken();
    void StartSession();
    void LoginFb(const std::string& userId, const std::string& userName, const std::string& avatarUrl);

    void ScLoginResponse(const ScLogin& message);
    void InitToken(const ScNewAccount& message);
    void UpdateAllDataFromServer(const std::optional<ClientData>& serverData);
    // The server's answer to a bind: the same overwrite of the sync record.
    void BindDataFromServer(const std::optional<ClientData>& serverData) { UpdateAllDataFromServer(serverData); }
    void UpdateGameDataFromServer(const ScUpdateGameData& message);
    void BindReponse(const ScBindRsp& message);
    void RestartGameNow();

    ClientData& clientData() { return clientData_; }
    bool HasChange() const { return hasChange_; }

    // One login routine per new session: waits until a session is active, then sends "cs_login".
    // A session that is let go before that sends nothing (the next one logs in itself).
    static void StartLoginRoutine(std::weak_ptr<FSession> session);

    // The stored level-set version ("VERSION_OF_LEVEL").
    static int StoredLevelSetVersion();
    // The running application's version text.
    static std::string RunningAppVersion();
    static bool IsValidDeviceId(const std::string& id);
    // The device's id by the SDK's fallbacks, logged as it is taken into the sync record.
    static std::string GetDeviceID();

protected:
    void Awake() override;
    void Start() override;

private:
    static inline bool loginSuccess = false;
    ClientData NewRecord();
    void FreshDeviceInfo(DeviceInfo& info);
    void FreshApkInfo(ApkInfo& info);
    UserInfo& User();

    ClientData clientData_;
    bool hasChange_ = false;
};
