#pragma once
// The one entry to the analytics, remote-configuration and push-messaging services. At its first
// start step it asks the services whether their native parts are usable; when they are, it turns
// analytics on and names the user, fetches and activates the remote values for
// CRemoteConfigManager, and registers for push messages. Afterwards the game's analytics reach
// the service only through it. It lives on the kept object "CFirebaseManager" for the whole run;
// analytics calls made before the services answered "available" are dropped, not queued. Main
// thread only, except the two push completions, which only log.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "online/sdk/FEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/PushService.h"
#include "platform/services/RemoteConfigService.h"

struct VardiAuthUser {
    std::string UserId, Nickname, Avatar;
};

struct FirestoreMessage {
    std::string Id;
};

class CFirebaseManager : public engine::Behaviour {
public:
    ENGINE_TYPE_NAME("Vardi.Firebase.CFirebaseManager")

public:
    static constexpr const char* kObjectName = "CFirebaseManager";

    // Dictionaries keep their callers' order, as the service's parameter list does.
    using StringDictionary = std::vector<std::pair<std::string, std::string>>;
    // A null value stands for an absent object.
    using ObjectDictionary = std::vector<std::pair<std::string, nlohmann::json>>;

    // Declared for a sign-in flow that this game does not have; nothing raises them.
    static inline FEvent<VardiAuthUser> OnAuthSuccess;
    static inline FEvent<> OnAuthFail;
    static inline FEvent<> OnCreateUserFail;

    std::string topic = "TestTopic";

    static CFirebaseManager* Instance();
    // Builds the kept object once; the services are asked at its first start step.
    static CFirebaseManager* Create();

    bool FirebaseInitialized() const { return _firebaseInitialized; }
    void SetFirebaseInitialized(bool value) { _firebaseInitialized = value; }
    engine::DependencyStatus DependencyStatus() const { return _dependencyStatus; }

    // ---- analytics
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName, int64_t parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, int32_t parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, const char* parameterValue);
    void LogEvent(const std::string& name, const std::string& parameterName, double parameterValue);
    void LogEvent(const std::string& nameEvent, const StringDictionary& values);
    void LogEvent(const std::string& nameEvent, const ObjectDictionary& values);
    void LogEvent(const std::string& nameEvent, const std::vector<engine::AnalyticsParameter>& parameters);
    void SetUserProperty(const std::string& propertyName, const std::string& userId);
    void SetUserId(const std::string& userId);
    void AnalyticsLevelUp(int32_t level, const std::string& character);
    void AnalyticsPurchase(const std::string& productID, float cost);
    void AnalyticsAppOpen();

    // ---- start-up steps
    void InitFirebase();
    void InitFirebaseAnalytics();
    void AnalyticsLogin();
    void InitRemoteConfigs();
    void FetchDataAsync();
    void FetchComplete(engine::FetchTaskState task);
    void InitMessaging();
    void ToggleTokenOnInit();
    // Throws std::invalid_argument naming "task" when there is none.
    static bool LogTaskCompletion(const engine::PushTask* task, const std::string& operation);

    // ---- push messages
    virtual void OnMessageReceived(const engine::PushMessage& message);
    virtual void OnTokenReceived(const std::string& token);

    // ---- sign-in hooks: the social faces' events; the sign-in, database and document-store
    // operations are those of services this game does not use and do nothing.
    void OnEnableAuth();
    void OnDisableAuth();
    void SocialManager_OnLoginGoogleCompleted();
    void SignInWithFacebook(const std::string& accessToken, const std::function<void(bool)>& callDelegate);
    void SignInWithGoogle(const std::string& accessToken, const std::function<void(bool)>& callDelegate);
    void SignInWithEmail(const std::string& email, const std::string& password);
    void CrreateWithEmail(const std::string& email, const std::string& password, const std::string& nickname);
    void LogoutWithFacebook() {}
    void InitAuth() {}
    bool IsSignIn() const { return false; }
    std::string UserId() const { return ""; }
    void InitDatabase() {}
    void DatabaseGetData(const std::string& databaseName, const std::function<void(std::string)>& callBack);
    void GetData(const std::string& databaseName, const std::string& uid,
                 const std::function<void(std::string)>& callBack);
    void SaveDatabase(const std::string& databaseName, const std::string& json,
                      const std::function<void(bool)>& callBack);
    void InitFireStore() {}
    void DestroyFireStore() {}

    // Forgets the live manager (tests).
    static void ResetForRun();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SocialManager_OnInitFacebookCompleted();
    void SocialManager_OnLoginFacebookCompleted();
    void SocialManager_OnLoginEmailCompleted(const std::string& email, const std::string& password);
    void SocialManager_OnCreateEmailCompleted(const std::string& email, const std::string& password,
                                              const std::string& nickname);
    // Runs one start-up step; a failure is logged and the next step still runs.
    void Guarded(const char* step, void (CFirebaseManager::*run)());

    bool _firebaseInitialized = false;
    engine::DependencyStatus _dependencyStatus = engine::DependencyStatus::UnavailableOther;
    engine::AnalyticsService* _app = nullptr;
};
