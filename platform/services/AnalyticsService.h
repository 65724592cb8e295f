#pragma once
// The mobile analytics service the game and the SDK report to. The local form writes every call
// as one JSON line to "analytics.jsonl" in the persistent data folder and keeps it in an
// in-memory list that tests and the debug viewer read; its dependency check answers what it is
// told (available by default). Calls arrive on the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};
const char* DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
    std::string name;
    nlohmann::json value;  // integer, double or text
};

// One recorded call: "kind" is event, user_property, user_id or collection.
struct AnalyticsCall {
    std::string kind;
    std::string name;
    nlohmann::json value;
};

class AnalyticsService {
public:
    // The service's predefined names.
    static constexpr const char* EventLogin = "login";
    static constexpr const char* EventLevelUp = "level_up";
    static constexpr const char* EventPurchase = "purchase";
    static constexpr const char* EventAppOpen = "app_open";
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterCharacter = "character";
    static constexpr const char* ParameterItemId = "item_id";
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterPrice = "price";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

    virtual ~AnalyticsService() = default;
    // The answer comes later, on the main thread (the local form: at the next frame).
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;

    static AnalyticsService& Installed();
    static void Install(std::shared_ptr<AnalyticsService> service);
};

class LocalAnalyticsService : public AnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    DependencyStatus status = DependencyStatus::Available;
    // Answer the dependency check at once instead of on the next frame (tests).
    bool answerAtOnce = false;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;

    std::vector<AnalyticsCall> Calls() const;
    void ClearCalls();

private:
    void Record(AnalyticsCall call);
    mutable std::mutex mutex;
    std::vector<AnalyticsCall> calls;
};

}  // namespace engine
