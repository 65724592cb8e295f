/*
 * Connects the game to the analytics, remote config and push services through one object kept
 * across scenes. Awake publishes the live handle and joins the social events; Start begins a
 * dependency check whose answer, when good, opens the analytics gate and runs the three set-up
 * steps. The LogEvent overloads all end in one method that drops events until that gate is open.
 * Fetched config values go on to CRemoteConfigManager after activation. Callbacks that need the
 * manager reach it through a checked reference or Instance(), since they may run after it is gone.
 */
#include "online/backend/CFirebaseManager.h"

#include <sstream>
#include <stdexcept>

#include "online/backend/CSocialManager.h"
#include "online/config/CRemoteConfigManager.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace {

engine::Ref<CFirebaseManager>& Live() {
    // Being local to the function, the handle is built on first use, whatever the order in which
    // static objects of other files start.
    static engine::Ref<CFirebaseManager> live;
    return live;
}

// The key under which the manager joins the social faces' events: one manager per run, and a
// static tag keeps the handlers callable from the pool threads that may raise those events.
const engine::EventKey& AuthKey() {
    // Only the address of the tag matters as an identity; its value is never read.
    static const int tag = 0;
    static const engine::EventKey key = engine::EventKey::Tag(&tag);
    return key;
}

// An object's text as the service's text parameters take it.
std::string TextOf(const nlohmann::json& value) {
    if (value.is_null()) return "";
    // Taken directly because dump() would put quotes around the text. Other values keep their JSON
    // form: 5 becomes "5" and [1,2] stays "[1,2]".
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();
}

// The float's shortest text that reads back as the same float ("1.99", not "1.99000001").
std::string FloatText(float value) {
    // For 1.99f, one and two digits both print "2", which reads back as another float; three
    // digits print "1.99" and match. Nine significant digits are enough for any finite float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::ostringstream trial;
        // The classic locale keeps the decimal point; a global locale with a decimal comma would
        // otherwise print "1,99".
        trial.imbue(std::locale::classic());
        trial.precision(digits);
        trial << value;
        std::istringstream back(trial.str());
        back.imbue(std::locale::classic());
        float read = 0;
        if (back >> read && read == value) return trial.str();
    }
    // Reached by values that never read back as equal, such as NaN.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

// The analytics user id the services know the device by; the desktop reports none, so the
// SDK's own device id stands in.
std::string PlatformDeviceId() {
    const std::string& id = FDeviceInfoRepo::Platform_().deviceUniqueIdentifier;
    return id.empty() ? FDeviceInfoRepo::DeviceId : id;
}

}  // namespace

CFirebaseManager* CFirebaseManager::Instance() {
    return Live().Get();
}

CFirebaseManager* CFirebaseManager::Create() {
    // A second call returns the living manager, so the services are not started twice.
    if (CFirebaseManager* live = Instance()) return live;
    engine::GameObject* holder = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(holder);
    return holder->AddComponent<CFirebaseManager>();
}

// Drops the handle and the listeners of the last run without destroying the object. Handlers still
// joined to the social events find no Instance() and do nothing until a new manager wakes.
void CFirebaseManager::ResetForRun() {
    Live() = nullptr;
    OnAuthSuccess.Clear();
    OnAuthFail.Clear();
    OnCreateUserFail.Clear();
}

void CFirebaseManager::Awake() {
    // Set before the hooks are joined, because each hook finds the manager through Instance().
    Live() = this;
    OnEnableAuth();
}

// The handle is cleared only if it still names this object, so a late destruction cannot wipe out
// a newer manager's handle.
void CFirebaseManager::OnDestroy() {
    // Nothing is torn down: the services outlive the object. Only this run's handle goes.
    if (Live().Get() == this) Live() = nullptr;
}

void CFirebaseManager::Start() {
    InitFirebase();
}

// ---- start-up

void CFirebaseManager::InitFirebase() {
    // The answer may arrive after the object is destroyed; the reference then yields null and the
    // callback leaves.
    engine::Ref<CFirebaseManager> self(this);
    engine::AnalyticsService::Installed().CheckAndFixDependencies([self](engine::DependencyStatus status) {
        CFirebaseManager* manager = self.Get();
        if (!manager) return;
        manager->_dependencyStatus = status;
        if (status != engine::DependencyStatus::Available) {
            // With the gate shut, later events, user properties and user ids are dropped and none
            // of the set-up steps run.
            manager->_firebaseInitialized = false;
            engine::Log::Error(std::string("@LOG Could not resolve all Firebase dependencies: ") +
                               engine::DependencyStatusName(status));
            return;
        }
        // Must be set before the steps below: InitFirebaseAnalytics sends its login events through
        // LogEvent, which drops them while this is false.
        manager->_firebaseInitialized = true;
        manager->_app = &engine::AnalyticsService::Installed();
        // Each step has its own guard, so an exception in analytics still lets the config fetch
        // and messaging start.
        manager->Guarded("InitFirebaseAnalytics", &CFirebaseManager::InitFirebaseAnalytics);
        manager->Guarded("FetchDataAsync", &CFirebaseManager::FetchDataAsync);
        manager->Guarded("InitMessaging", &CFirebaseManager::InitMessaging);
    });
}

// Turns an exception into a log line naming the step. It covers only what is thrown while the step
// runs, not what a callback throws later.
void CFirebaseManager::Guarded(const char* step, void (CFirebaseManager::*run)()) {
    try {
        (this->*run)();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(step) + ": " + e.what());
    } catch (...) {
        engine::Log::Error(std::string(step) + ": an unknown failure");
    }
}

void CFirebaseManager::InitFirebaseAnalytics() {
    engine::AnalyticsService& analytics = engine::AnalyticsService::Installed();
    analytics.SetCollectionEnabled(true);
    // Progress messages in this class often use the error level, so an error line alone does not
    // mean a failure.
    engine::Log::Error("Set user properties.");
    analytics.SetUserProperty(engine::AnalyticsService::UserPropertySignUpMethod, "Google");
    // The id is set before AnalyticsLogin so that the login events are already tied to it.
    analytics.SetUserId(PlatformDeviceId());
    AnalyticsLogin();
}

void CFirebaseManager::AnalyticsLogin() {
    engine::Log::Error("Logging a login event.");
    LogEvent(engine::AnalyticsService::EventLogin);
    LogEvent("loading_start");
}

void CFirebaseManager::InitRemoteConfigs() {
    FetchDataAsync();
}

void CFirebaseManager::FetchDataAsync() {
    engine::Log::Error("@LOG FetchDataAsync");
    engine::Ref<CFirebaseManager> self(this);
    // A cache expiry of zero: every start fetches fresh values.
    engine::RemoteConfigService::Installed().Fetch(engine::TimeSpan::Zero(),
                                                   [self](engine::FetchTaskState task) {
                                                       if (CFirebaseManager* manager = self.Get())
                                                           manager->FetchComplete(task);
                                                   });
}

void CFirebaseManager::FetchComplete(engine::FetchTaskState task) {
    // The task's state is only logged. What happens next depends on the service's own record of
    // its last fetch, read below.
    if (task == engine::FetchTaskState::Canceled)
        engine::Log::Error("Fetch canceled.");
    else if (task == engine::FetchTaskState::Faulted)
        engine::Log::Error("Fetch encountered an error.");
    else
        engine::Log::Error("Fetch completed successfully!");

    engine::RemoteConfigService& service = engine::RemoteConfigService::Installed();
    const engine::RemoteConfigInfo info = service.Info();
    // Only Success goes on to activation. A faulted task whose record says Failure and Throttled
    // logs the time the throttling ends and returns, and CRemoteConfigManager is not called.
    switch (info.lastFetchStatus) {
        case engine::LastFetchStatus::Pending:
            engine::Log::Error("Latest Fetch call still pending.");
            return;
        case engine::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until " + info.throttledEndTime.ToString());
            else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
                engine::Log::Error("Fetch failed for unknown reason");
            return;
        case engine::LastFetchStatus::Success:
            break;
    }
    // Copied by value into the callback, which may run after this method and its info have ended.
    const engine::DateTime fetchTime = info.fetchTime;
    // Whatever the activation reports (no change included), the values are handed on.
    service.Activate([fetchTime](bool) {
        engine::Log::Error("Remote data loaded and ready (last fetch time " + fetchTime.ToString() + ").");
        // The callback does not use the manager, so the values are handed on even if it has been
        // destroyed meanwhile.
        CRemoteConfigManager::LoadRemoteConfig(engine::RemoteConfigService::Installed().Values());
    });
}

void CFirebaseManager::InitMessaging() {
    engine::Log::Error("FirebaseManager.InitializeMessaging");
    engine::PushService& push = engine::PushService::Installed();
    engine::Ref<CFirebaseManager> self(this);
    // The platform may deliver on any thread; the handlers only log.
    push.SetMessageReceived([self](const engine::PushMessage& message) {
        if (CFirebaseManager* manager = self.Get()) manager->OnMessageReceived(message);
    });
    push.SetTokenReceived([self](const std::string& token) {
        if (CFirebaseManager* manager = self.Get()) manager->OnTokenReceived(token);
    });
    // The completion callbacks capture nothing and call a static method, so they do not depend on
    // the manager being alive. The returned result is not used.
    push.Subscribe(topic, [](const engine::PushTask& task) { LogTaskCompletion(&task, "SubscribeAsync"); });
    push.RequestPermission(
        [](const engine::PushTask& task) { LogTaskCompletion(&task, "RequestPermissionAsync"); });
    ToggleTokenOnInit();
}

void CFirebaseManager::ToggleTokenOnInit() {
    engine::PushService& push = engine::PushService::Installed();
    const bool enabled = push.TokenRegistrationOnInitEnabled();
    // The log shows the setting as it was found: when it is off, the line says False and the call
    // after it switches it on. It is never switched off here.
    engine::Log::Error(
        std::string("FirebaseManager.ToggleTokenOnInit Set TokenRegistrationOnInitEnabled to ") +
        (enabled ? "True" : "False"));
    if (!enabled) push.SetTokenRegistrationOnInitEnabled(true);
}

// Returns true only for a completed task, and throws on a null task instead of reporting a result.
bool CFirebaseManager::LogTaskCompletion(const engine::PushTask* task, const std::string& operation) {
    if (!task) throw std::invalid_argument("task");
    switch (task->state) {
        case engine::PushTaskState::Canceled:
            engine::Log::Info("FirebaseManager " + operation + " canceled.");
            return false;
        case engine::PushTaskState::Faulted:
            engine::Log::Info("FirebaseManager " + operation + " uncounted an error.");
            // A faulted task can carry several causes; each gets a line of its own.
            for (const auto& failure : task->innerFailures) engine::Log::Info("FirebaseManager " + failure);
            return false;
        case engine::PushTaskState::Completed:
            engine::Log::Info("FirebaseManager " + operation + " completed");
            return true;
    }
    // Reached when the state is none of the three above; the task then counts as not completed.
    return false;
}

void CFirebaseManager::OnMessageReceived(const engine::PushMessage& message) {
    engine::Log::Info("FirebaseManager.OnMessageReceived Received a new message");
    // A message may carry only data and no notification, so each optional part is tested before it
    // is read.
    if (message.notification) {
        engine::Log::Info("title: " + message.notification->title);
        engine::Log::Info("body: " + message.notification->body);
        engine::Log::Info("icon: " + message.notification->icon);
    }
    if (!message.from.empty()) engine::Log::Info("from: " + message.from);
    if (message.link) engine::Log::Info("link: " + *message.link);
    if (!message.data.empty()) {
        engine::Log::Info("data:");
        for (const auto& [key, value] : message.data) engine::Log::Info("  " + key + ": " + value);
    }
}

void CFirebaseManager::OnTokenReceived(const std::string&) {
    // The token is a credential of the device: it is neither logged nor kept.
    engine::Log::Info("FirebaseManager.OnTokenReceived Received a registration token");
}

// ---- analytics

void CFirebaseManager::LogEvent(const std::string& name) {
    // The vector type is spelled out because bare braces would fit the two dictionary overloads as
    // well and make the call ambiguous.
    LogEvent(name, std::vector<engine::AnalyticsParameter>{});
}

void CFirebaseManager::LogEvent(const std::string& name, const std::string& parameterName,
                                int64_t parameterValue) {
    LogEvent(name, std::vector<engine::AnalyticsParameter>{{parameterName, parameterValue}});
}

void CFirebaseManager::LogEvent(const std::string& name, const std::string& parameterName,
                                int32_t parameterValue) {
    // Having a 32-bit overload lets a plain int match exactly; with only the 64-bit and double
    // ones, such a call would be ambiguous.
    LogEvent(name, std::vector<engine::AnalyticsParameter>{{parameterName, parameterValue}});
}

void CFirebaseManager::LogEvent(const std::string& name, const std::string& parameterName,
                                const std::string& parameterValue) {
    LogEvent(name, std::vector<engine::AnalyticsParameter>{{parameterName, parameterValue}});
}

void CFirebaseManager::LogEvent(const std::string& name, const std::string& parameterName,
                                const char* parameterValue) {
    // A null pointer becomes an empty text, since building a std::string from null is undefined.
    // The conversion also selects the string overload, not this one again.
    LogEvent(name, parameterName, std::string(parameterValue ? parameterValue : ""));
}

void CFirebaseManager::LogEvent(const std::string& name, const std::string& parameterName,
                                double parameterValue) {
    LogEvent(name, std::vector<engine::AnalyticsParameter>{{parameterName, parameterValue}});
}

void CFirebaseManager::LogEvent(const std::string& nameEvent, const StringDictionary& values) {
    std::vector<engine::AnalyticsParameter> parameters;
    parameters.reserve(values.size());
    // Entries keep the order of the dictionary, and repeated keys are passed on as they are.
    for (const auto& [key, value] : values) parameters.push_back({key, value});
    LogEvent(nameEvent, parameters);
}

void CFirebaseManager::LogEvent(const std::string& nameEvent, const ObjectDictionary& values) {
    StringDictionary texts;
    texts.reserve(values.size());
    // Every value becomes text here, so a number 5 under "level" reaches the service as the text
    // "5". Use the typed overloads to send a number as a number.
    for (const auto& [key, value] : values) texts.emplace_back(key, TextOf(value));
    LogEvent(nameEvent, texts);
}

void CFirebaseManager::LogEvent(const std::string& nameEvent,
                                const std::vector<engine::AnalyticsParameter>& parameters) {
    // The common gate of all the overloads. Events logged before the dependency check succeeds are
    // dropped, not queued for later.
    if (!_firebaseInitialized) return;
    engine::AnalyticsService::Installed().LogEvent(nameEvent, parameters);
}

void CFirebaseManager::SetUserProperty(const std::string& propertyName, const std::string& userId) {
    if (!_firebaseInitialized) return;
    // The second argument is passed as the property's value, despite its name.
    engine::AnalyticsService::Installed().SetUserProperty(propertyName, userId);
}

void CFirebaseManager::SetUserId(const std::string& userId) {
    if (!_firebaseInitialized) return;
    engine::AnalyticsService::Installed().SetUserId(userId);
}

void CFirebaseManager::AnalyticsLevelUp(int32_t level, const std::string& character) {
    // LogEvent tests the same flag; testing it here too keeps the log from announcing an event
    // that would be dropped.
    if (!_firebaseInitialized) return;
    engine::Log::Info("Logging a level up event.");
    LogEvent(
        engine::AnalyticsService::EventLevelUp,
        std::vector<engine::AnalyticsParameter>{{engine::AnalyticsService::ParameterLevel, level},
                                                {engine::AnalyticsService::ParameterCharacter, character}});
}

void CFirebaseManager::AnalyticsPurchase(const std::string& productID, float cost) {
    // The text form keeps 1.99f as "1.99", where widening it to double would give about
    // 1.9900000095. The currency below is fixed, so the cost must already be in US dollars.
    const std::string text = FloatText(cost);
    LogEvent(engine::AnalyticsService::EventPurchase,
             std::vector<engine::AnalyticsParameter>{{engine::AnalyticsService::ParameterItemId, productID},
                                                     {engine::AnalyticsService::ParameterCurrency, "USD"},
                                                     {engine::AnalyticsService::ParameterPrice, text},
                                                     {engine::AnalyticsService::ParameterValue, text}});
}

void CFirebaseManager::AnalyticsAppOpen() {
    LogEvent(engine::AnalyticsService::EventAppOpen);
}

// ---- sign-in hooks

void CFirebaseManager::OnEnableAuth() {
    // The handlers look the manager up on each call instead of capturing it, so an event raised
    // after its destruction is ignored.
    CSocialManager::OnInitFacebookCompleted.Add(AuthKey(), [] {
        if (CFirebaseManager* m = Instance()) m->SocialManager_OnInitFacebookCompleted();
    });
    CSocialManager::OnLoginFacebookSuccessed.Add(AuthKey(), [] {
        if (CFirebaseManager* m = Instance()) m->SocialManager_OnLoginFacebookCompleted();
    });
    CSocialManager::OnLoginEmailComplete.Add(AuthKey(), [](std::string email, std::string password) {
        if (CFirebaseManager* m = Instance()) m->SocialManager_OnLoginEmailCompleted(email, password);
    });
    CSocialManager::OnCreateEmailComplete.Add(
        AuthKey(), [](std::string email, std::string password, std::string nickname) {
            if (CFirebaseManager* m = Instance())
                m->SocialManager_OnCreateEmailCompleted(email, password, nickname);
        });
}

// Must name the same four events and the same key as OnEnableAuth, or a handler stays joined.
// Other listeners of these events are untouched.
void CFirebaseManager::OnDisableAuth() {
    CSocialManager::OnInitFacebookCompleted.Remove(AuthKey());
    CSocialManager::OnLoginFacebookSuccessed.Remove(AuthKey());
    CSocialManager::OnLoginEmailComplete.Remove(AuthKey());
    CSocialManager::OnCreateEmailComplete.Remove(AuthKey());
}

// The social handlers react with at most a log line: they call no service and change no state of
// the manager.
void CFirebaseManager::SocialManager_OnInitFacebookCompleted() {
    engine::Log::Error("SocialManager_OnInitFacebookCompleted");
}

void CFirebaseManager::SocialManager_OnLoginFacebookCompleted() {
    engine::Log::Error("SocialManager_OnLoginFacebookCompleted");
}

void CFirebaseManager::SocialManager_OnLoginEmailCompleted(const std::string&, const std::string&) {
    // Credentials never reach the log.
    engine::Log::Error("SocialManager_OnLoginCompleted");
}

void CFirebaseManager::SocialManager_OnCreateEmailCompleted(const std::string&, const std::string&,
                                                            const std::string&) {}

void CFirebaseManager::SocialManager_OnLoginGoogleCompleted() {
    engine::Log::Error("SocialManager_OnLoginCompleted");
}

void CFirebaseManager::SignInWithFacebook(const std::string&, const std::function<void(bool)>&) {}
void CFirebaseManager::SignInWithGoogle(const std::string&, const std::function<void(bool)>&) {}
void CFirebaseManager::SignInWithEmail(const std::string&, const std::string&) {}
void CFirebaseManager::CrreateWithEmail(const std::string&, const std::string&, const std::string&) {}
void CFirebaseManager::DatabaseGetData(const std::string&, const std::function<void(std::string)>&) {}
void CFirebaseManager::GetData(const std::string&, const std::string&,
                               const std::function<void(std::string)>&) {}
void CFirebaseManager::SaveDatabase(const std::string&, const std::string&,
                                    const std::function<void(bool)>&) {}

namespace {
// A fresh game has not signed in or fetched yet.
const engine::FreshGame::Entry freshGame{&CFirebaseManager::ResetForRun};
}  // namespace
