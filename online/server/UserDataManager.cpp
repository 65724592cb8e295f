/*
 * Keeps the player's sync record in clientData_, restores it from the stored settings at Awake,
 * and exchanges it with the game server. Awake loads or creates the record and refreshes stale
 * device and build facts, noting in hasChange_ that a push is due; Start defers that push until
 * loginSuccess is set. StartLoginRoutine sends the login, and the handlers for the server's
 * answers either set loginSuccess or overwrite parts of the record and disconnect. Local edits are
 * saved with a raised sequence before they are sent, while server overwrites keep the sequence the
 * server gave.
 */
#include "online/server/UserDataManager.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "online/sdk/FDataPool.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "online/sdk/OrvexAdvertisingId.h"
#include "online/sdk/OrvexMain.h"
#include "online/server/GameSession.h"
#include "online/server/NetMonobehavior.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/services/CredentialStore.h"
#include "platform/services/DeviceLocale.h"
#include "platform/storage/Settings.h"
#include "shell/VardiLocaleUltil.h"

#ifndef KELVORA_APP_VERSION
#define KELVORA_APP_VERSION "0.1"
#endif

namespace {

// Seeded once, on first use, so later calls continue one sequence instead of reseeding.
std::mt19937& Random() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// The distribution includes both ends, hence bound - 1: RandomBelow(62) gives 0 to 61. The bound
// must be at least 1.
int RandomBelow(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(Random());
}

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// above 127 can be.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The version reported by the platform wins; the compiled-in macro serves only when that is empty.
std::string UserDataManager::RunningAppVersion() {
    const auto& facts = FDeviceInfoRepo::Platform_();
    return facts.appVersion.empty() ? std::string(KELVORA_APP_VERSION) : facts.appVersion;
}

int UserDataManager::StoredLevelSetVersion() {
    return engine::Settings::Shared().GetInt("VERSION_OF_LEVEL", 0);
}

bool UserDataManager::IsValidDeviceId(const std::string& id) {
    return FDeviceInfoRepo::IsValidId(id);
}

std::string UserDataManager::GetDeviceID() {
    const std::string id = FDeviceInfoRepo::GetDeviceId();
    engine::Log::Info("deviceID___" + id);
    engine::Log::Info("device ID___" + id);
    return id;
}

std::string UserDataManager::GetAdvertisingID() {
    return OrvexAdvertisingId::orvexAdvertisingId();
}

// Creates an empty account block on demand, so callers can write through the reference without
// checking the optional first.
UserInfo& UserDataManager::User() {
    if (!clientData_.userInfo) clientData_.userInfo.emplace();
    return *clientData_.userInfo;
}

// Being const, this cannot create the block as User() does. The static empty string gives the
// returned reference something that outlives the call.
const std::string& UserDataManager::Gg_id() const {
    static const std::string none;
    return clientData_.userInfo ? clientData_.userInfo->google_id : none;
}
const std::string& UserDataManager::FB_id() const {
    static const std::string none;
    return clientData_.userInfo ? clientData_.userInfo->fb_id : none;
}
const std::string& UserDataManager::Apple_id() const {
    static const std::string none;
    return clientData_.userInfo ? clientData_.userInfo->apple_id : none;
}
bool UserDataManager::DataBinded() const {
    return !Apple_id().empty() || !FB_id().empty() || !Gg_id().empty();
}
int UserDataManager::LastVersionOfLevel() const {
    return clientData_.apkInfo ? clientData_.apkInfo->last_version_of_level : 0;
}
int UserDataManager::OriginalVersionOfLevel() const {
    return clientData_.apkInfo ? clientData_.apkInfo->original_version_of_level : 0;
}
// Changes memory only; the new value reaches the settings with the next SaveDataToLocal.
void UserDataManager::SetLastVersionOfLevel(int version) {
    if (!clientData_.apkInfo) clientData_.apkInfo.emplace();
    clientData_.apkInfo->last_version_of_level = version;
}
void UserDataManager::SetOriginalVersionOfLevel(int version) {
    if (!clientData_.apkInfo) clientData_.apkInfo.emplace();
    clientData_.apkInfo->original_version_of_level = version;
}

void UserDataManager::FreshDeviceInfo(DeviceInfo& info) {
    const auto& facts = FDeviceInfoRepo::Platform_();
    info.deviceModel = !FDeviceInfoRepo::DeviceModel.empty() ? FDeviceInfoRepo::DeviceModel
                       : !facts.deviceModel.empty()          ? facts.deviceModel
                                                             : std::string("desktop");
    info.operatingSystem =
        !FDeviceInfoRepo::DeviceOs.empty() ? FDeviceInfoRepo::DeviceOs : facts.operatingSystem;
    info.systemLanguage = FDeviceInfoRepo::Language;
    info.systemLanguageISO = engine::DeviceLocale::LanguageCode();
    info.resolution = std::to_string(facts.screenWidth) + "x" + std::to_string(facts.screenHeight);
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // Gives mebibytes, or 0 when sysconf fails with -1. Dividing the pages by 1024 first keeps the
    // product small: 2097152 pages of 4096 bytes become 2048 * 4096 / 1024 = 8192.
    info.deviceMemory = pages > 0 && pageSize > 0 ? static_cast<int>((pages / 1024) * pageSize / 1024) : 0;
    info.graphicsMemorySize = 0;
    info.platform = "android";
}

void UserDataManager::FreshApkInfo(ApkInfo& info) {
    const auto& facts = FDeviceInfoRepo::Platform_();
    info.app_version = RunningAppVersion();
    int major = 0, minor = 0, build = 0;
    // Parts that the text lacks keep their 0. "1.2.3" becomes 10203 and "0.1" becomes 100; the
    // numbers sort like the versions as long as minor and build stay below 100.
    std::sscanf(info.app_version.c_str(), "%d.%d.%d", &major, &minor, &build);
    info.app_version_int = major * 10000 + minor * 100 + build;
    info.install_vendor = "desktop";
    info.package_name = facts.packageName;
}

// Builds the record apart from clientData_, with all four optional blocks filled in, and leaves
// storing it to the caller.
ClientData UserDataManager::NewRecord() {
    ClientData record;
    UserInfo& user = record.userInfo.emplace();
    user.device_id = GetDeviceID();
    user.displayName = "Player_";
    const std::string alphabet = DisplayNameAlphabet;
    // 62 is the length of DisplayNameAlphabet (10 digits and two sets of 26 letters); the two must
    // change together or the index can leave the string.
    for (int i = 0; i < 7; ++i) user.displayName += alphabet[static_cast<std::size_t>(RandomBelow(62))];
    user.advertising_id = GetAdvertisingID();
    FreshDeviceInfo(record.deviceInfo.emplace());
    record.gameData.emplace();
    FreshApkInfo(record.apkInfo.emplace());
    record.sequence = 0;
    return record;
}

// Loading comes first and the checks after it run on loaded and new records alike, so a record
// from another device or build is brought up to date before Start looks at hasChange_.
void UserDataManager::Awake() {
    Singleton<UserDataManager>::Awake();
    auto& settings = engine::Settings::Shared();
    std::string stored = settings.GetString(keyDataAntiCheat, "");
    if (stored.empty()) {
        clientData_ = NewRecord();
        SaveDataToLocal(true);
    } else {
        // With exceptions turned off, malformed text yields a discarded value. Reading into a
        // local keeps a half-read record out of clientData_.
        auto parsed = nlohmann::json::parse(stored, nullptr, false);
        ClientData read;
        if (!parsed.is_discarded() && msgjson::Read(parsed, read)) {
            clientData_ = std::move(read);
        } else {
            engine::Log::Error("The sync record cannot be read; a new one is made");
            clientData_ = NewRecord();
        }
        UserInfo& user = User();
        // A token stored in plain text by an older build is kept and moves at the next save.
        if (user.token.empty())
            user.token = engine::CredentialStore::Current().Get(TokenSecretName).value_or("");
    }
    UserInfo& user = User();
    if (!IsValidDeviceId(user.device_id)) {
        user.device_id = GetDeviceID();
        hasChange_ = true;
    }
    if (user.advertising_id.empty()) {
        user.advertising_id = GetAdvertisingID();
        hasChange_ = true;
    }
    DeviceInfo fresh;
    FreshDeviceInfo(fresh);
    // Only a missing block, an empty platform or a different model replaces the device facts; a
    // change of language or system version alone leaves the stored ones.
    if (!clientData_.deviceInfo || clientData_.deviceInfo->platform.empty() ||
        clientData_.deviceInfo->deviceModel != fresh.deviceModel) {
        clientData_.deviceInfo = fresh;
        hasChange_ = true;
    }
    if (!clientData_.apkInfo || clientData_.apkInfo->app_version != RunningAppVersion()) {
        ApkInfo apk;
        FreshApkInfo(apk);
        clientData_.apkInfo = apk;
        hasChange_ = true;
    }
    // From here on the record has a gameData block, even if the stored one had none.
    if (!clientData_.gameData) clientData_.gameData.emplace();
}

void UserDataManager::Start() {
    if (hasChange_) {
        // The object is passed as a parameter, not captured: parameters are copied into the
        // coroutine's frame, while the captures would die with the temporary lambda at the first
        // suspension.
        StartCoroutine([](UserDataManager* self) -> engine::Routine {
            co_await engine::WaitUntil([] { return loginSuccess; });
            // Saving first raises the sequence, so the record pushed next carries the new number.
            self->SaveDataToLocal(true);
            self->UpdateDataToServer();
        }(this));
    }
    if (clientData_.userInfo) {
        StartCoroutine([](UserDataManager* self) -> engine::Routine {
            // A code of 0 means no account yet; InitToken supplies one for a new player. The wait
            // reads userInfo unchecked, so nothing may reset that optional after Start; the server
            // overwrite replaces it only when it brings one.
            co_await engine::WaitUntil([self] { return self->clientData_.userInfo->code != 0; });
            FDataPool::Instance().Save<std::string>(ServerAccountIdKey,
                                                    std::to_string(self->clientData_.userInfo->code));
        }(this));
    }
    OrvexMain::Init();
}

// Works on a copy so that the token is blanked only in what is stored; clientData_ keeps it for
// the next login or push. Pass false when the sequence came from the server and must stay equal to
// it.
void UserDataManager::SaveDataToLocal(bool increaseSequence) {
    if (increaseSequence) ++clientData_.sequence;
    ClientData stored = clientData_;
    std::string token = stored.userInfo ? stored.userInfo->token : std::string();
    if (stored.userInfo) stored.userInfo->token.clear();
    auto& credentials = engine::CredentialStore::Current();
    // An empty token also removes the protected copy; otherwise Awake would put the old token back
    // on the next run.
    if (token.empty()) {
        credentials.Erase(TokenSecretName);
    } else if (!credentials.Put(TokenSecretName, token)) {
        // Without protected storage the token stays in memory for this run only.
        engine::Log::Error("The login token cannot be kept; the next run logs in afresh");
    }
    engine::Settings::Shared().SetString(keyDataAntiCheat, msgjson::Write(stored).dump());
}

// Without an active session the push is dropped, not queued. Each push carries the whole record,
// so a later one makes up for it.
void UserDataManager::UpdateDataToServer() {
    if (!NetMonobehavior::sessionActive) return;
    CsUpdateData update;
    update.clientData = clientData_;
    SocketClient::instance().Send(update);
}

void UserDataManager::SaveDataToLocalLocalAndServer(bool increaseSequence) {
    SaveDataToLocal(increaseSequence);
    UpdateDataToServer();
}

// With the code at 0 and the token empty, the next login names no account. This is saved locally
// and not pushed.
void UserDataManager::ClearToken() {
    User().token.clear();
    User().code = 0;
    SaveDataToLocal(true);
}

// The empty pointer ties the login to no particular session: the routine waits for whichever
// becomes active.
void UserDataManager::StartSession() {
    StartLoginRoutine({});
}

void UserDataManager::StartLoginRoutine(std::weak_ptr<FSession> session) {
    if (!NetMonobehavior::Exists()) return;
    // An empty pointer and one whose session has died both read as expired, so whether a session
    // was given has to be recorded before the wait.
    bool bound = !session.expired();
    NetMonobehavior::Instance()->StartCoroutine(
        [](std::weak_ptr<FSession> weak, bool bound) -> engine::Routine {
            co_await engine::WaitUntil([&] {
                // A session that is gone ends the wait too; otherwise the routine would linger and
                // log in on behalf of a later session.
                if (bound && (weak.expired() || weak.lock()->Discarded())) return true;
                return NetMonobehavior::sessionActive;
            });
            // The wait ends for two reasons, so the session is checked again to tell them apart.
            if (bound && (weak.expired() || weak.lock()->Discarded())) co_return;
            UserDataManager* self = UserDataManager::Instance();
            // The record is read after the wait, so the login carries the code, token and sequence
            // as they are at sending time.
            const UserInfo& user = self->User();
            CsLogin login;
            login.code = user.code;
            login.token = user.token;
            login.device_id = user.device_id;
            login.sequence = self->clientData_.sequence;
            SocketClient::instance().Send(login);
        }(std::move(session), bound));
}

// Login status 0 with update status 1 accepts the login and makes the client push its record; with
// update status 0 it only accepts. Other update statuses leave loginSuccess as it was, so the
// routine in Start keeps waiting.
void UserDataManager::ScLoginResponse(const ScLogin& message) {
    if (message.login_status == 0) {
        if (message.update_status == 1) {
            loginSuccess = true;
            SaveDataToLocal(true);
            UpdateDataToServer();
        } else if (message.update_status == 0) {
            loginSuccess = true;
        }
    } else if (message.login_status == 1) {
        engine::Log::Info("ERROR____" + message.error_message);
    }
}

// Code and token go into the record before the save, which moves the token to protected storage,
// and before the push, which sends them. The avatar is a random number from 0 to 17.
void UserDataManager::InitToken(const ScNewAccount& message) {
    UserInfo& user = User();
    user.code = message.code;
    user.token = message.token;
    user.avatar_id = RandomBelow(18);
    loginSuccess = true;
    SaveDataToLocal(true);
    UpdateDataToServer();
    engine::Settings::Shared().SetString(VardiLocaleUltil::KEY_ORVEX_REGION, message.countryCode);
}

// Sequence, progress and account are taken over, the latter two only if present; the device and
// build facts stay this machine's own. The sequence is copied as it is, even downwards: a local 12
// and a server 9 leave 9, and saving with false keeps it there.
void UserDataManager::UpdateAllDataFromServer(const std::optional<ClientData>& serverData) {
    engine::Log::Error("update from server");
    if (!serverData) return;
    clientData_.sequence = serverData->sequence;
    if (serverData->gameData) clientData_.gameData = serverData->gameData;
    if (serverData->userInfo) clientData_.userInfo = serverData->userInfo;
    SaveDataToLocal(false);
    RestartGameNow();
}

void UserDataManager::UpdateGameDataFromServer(const ScUpdateGameData& message) {
    clientData_.sequence = message.sequence;
    if (message.gameData) clientData_.gameData = message.gameData;
    SaveDataToLocal(false);
    RestartGameNow();
}

// Only the status "FIRST_TIME", in whatever letter case, changes the record; another answer
// returns without saving or disconnecting.
void UserDataManager::BindReponse(const ScBindRsp& message) {
    if (Upper(message.bind_status) != "FIRST_TIME") return;
    UserInfo& user = User();
    user.bind_type = message.bind_type;
    user.bind_id = message.bind_id;
    user.bind_data = message.bind_data;
    if (!message.bind_data.empty()) {
        auto parsed = nlohmann::json::parse(message.bind_data, nullptr, false);
        BindData data;
        // If bind_data cannot be read, the ids and avatar already in the record stay, while the
        // bind fields set above are still saved.
        if (!parsed.is_discarded() && msgjson::Read(parsed, data)) {
            user.fb_id = data.fb_id;
            user.google_id = data.google_id;
            user.apple_id = data.apple_id;
            user.avatar_url = data.avatar_url;
        }
    }
    SaveDataToLocal(true);
    engine::Log::Info("Bind______succes");
    RestartGameNow();
}

// Restarts by dropping the server connection and does nothing else itself. Callers save first, so
// the record is already stored when the connection goes.
void UserDataManager::RestartGameNow() {
    if (NetMonobehavior::Exists()) NetMonobehavior::Instance()->DisconnectServer();
}

// Without a session nothing happens, not even a local change. The updated record is pushed before
// the bind request, and bind_data holds the BindData JSON form that BindReponse reads back.
void UserDataManager::LoginFb(const std::string& userId, const std::string& userName,
                              const std::string& avatarUrl) {
    if (!NetMonobehavior::sessionActive) return;
    UserInfo& user = User();
    user.displayName = userName;
    user.avatar_url = avatarUrl;
    user.fb_id = userId;
    SaveDataToLocal(true);
    UpdateDataToServer();
    CsBindData bind;
    bind.bind_type = std::string(engine::EnumName(BindType::facebook));
    bind.bind_id = userId;
    bind.bind_data = msgjson::Write(BindData{userId, "", "", avatarUrl}).dump();
    bind.Send();
}

namespace {
// A fresh game has not logged in to the game server.
const engine::FreshGame::Entry freshGame{&UserDataManager::ResetStatics};
}  // namespace
