/*
 * Keeps one live manager and answers login questions from the installed game-services local
 * player. While enabled, it listens for network changes; these and the two init calls lead to the
 * same step, which sets the login handler. E-mail requests are passed on as events, with no
 * account work done here.
 */
#include "online/backend/CSocialManager.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/services/GameServicesService.h"
#include "shell/InternetManager.h"

namespace {

// Being local to the function, the reference is built at its first use, whatever the order in
// which other statics start.
engine::Ref<CSocialManager>& Live() {
    static engine::Ref<CSocialManager> live;
    return live;
}

}  // namespace

CSocialManager* CSocialManager::Instance() {
    return Live().Get();
}

void CSocialManager::Awake() {
    Live() = this;
}

void CSocialManager::OnDestroy() {
    // A manager that a later one has replaced must not clear its successor's entry.
    if (Live().Get() == this) Live() = nullptr;
}

void CSocialManager::OnEnable() {
    // Removing before adding leaves one handler per manager. The handler holds a bare this, so
    // OnDisable has to take it out again.
    InternetManager::internetCallback.Remove(this);
    InternetManager::internetCallback.Add(this, [this](bool isOn) { OnChangeNetwork(isOn); });
}

void CSocialManager::OnDisable() {
    InternetManager::internetCallback.Remove(this);
}

void CSocialManager::OnChangeNetwork(bool) {
    ActiveGameService();
}

void CSocialManager::SocialInit() {
    ActiveGameService();
}

void CSocialManager::InitGameServices() {
    ActiveGameService();
}

// Replaces whatever callbackLogin held, including a callback given to LoginPlayService; the last
// writer wins. The handler ignores its arguments and reads IsLogin() when it runs.
void CSocialManager::ActiveGameService() {
    // The handler a game-services sign-in would answer; no sign-in is ever started.
    callbackLogin = [this](bool, const std::string&, const SocialUserInfo*) {
        engine::Log::Info(std::string("Authenticate Success: ") + (IsLogin() ? "True" : "False"));
    };
}

void CSocialManager::LoginEmailPassword(const std::string& email, const std::string& password) {
    if (OnLoginEmailComplete.HasHandlers()) OnLoginEmailComplete.Invoke(email, password);
}

void CSocialManager::CreateUserEmailPassword(const std::string& email, const std::string& password,
                                             const std::string& nickname) {
    if (OnCreateEmailComplete.HasHandlers()) OnCreateEmailComplete.Invoke(email, password, nickname);
}

bool CSocialManager::IsLogin() const {
    return engine::GameServicesService::Installed().LocalUser().authenticated;
}

std::unique_ptr<SocialUserInfo> CSocialManager::SocialUser() const {
    // One copy of the user serves both the check and the result, so they agree. A null result
    // means not authenticated; otherwise the caller owns the record, whose nickName and userName
    // both carry the service's userName.
    const engine::GameServicesUser user = engine::GameServicesService::Installed().LocalUser();
    if (!user.authenticated) return nullptr;
    return std::make_unique<SocialUserInfo>(SocialUserInfo{user.id, user.userName, user.userName});
}

void CSocialManager::LoginPlayService(const std::function<void(bool, const std::string&)>&) {}

void CSocialManager::LoginPlayService(LoginCallback callback) {
    callbackLogin = std::move(callback);
}

void CSocialManager::OnHideUnity(bool isGameShown) {
    engine::Time::SetTimeScale(isGameShown ? 1.0 : 0.0);
}

std::string CSocialManager::ConvertAvatarToBase64() const {
    // The avatar of a social network; none is ever loaded here.
    return "";
}

// Builds a relative query, leaving out a size of -1 and an empty type. The first pair gets "?",
// later ones "&": id "42", width 100 and type "square" give "/42/picture?width=100&type=square".
std::string CSocialManager::GetPictureQuery(const std::string& facebookID, int width, int height,
                                            const std::string& type, bool onlyURL) {
    std::string query = "/" + facebookID + "/picture";
    bool first = true;
    auto add = [&](const std::string& pair) {
        query += (first ? "?" : "&") + pair;
        first = false;
    };
    if (width != -1) add("width=" + std::to_string(width));
    if (height != -1) add("height=" + std::to_string(height));
    if (!type.empty()) add("type=" + type);
    if (onlyURL) add("redirect=false");
    return query;
}
