#pragma once
// The mobile analytics service the game and the SDK report to. The local form writes every call
// as one JSON line to "analytics.jsonl" in the persistent data folder ({"time", "kind", "name",
// "value"}, parameters in the order they were given) and keeps the latest calls in an in-memory
// list that tests read; its dependency check answers what it is told (available by default).
// Texts from anywhere in the game reach the file: quotes and control characters are escaped and
// bytes that are not UTF-8 are written as the text "\xNN", so every line stays one JSON value.
// The file is rotated by size (analytics.1.jsonl is the newest older part), so it never grows
// without bound. Calls arrive on the main thread.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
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
    // The older part n of the file ("analytics.n.jsonl", 1 the newest).
    static std::string RotatedName(int n);

    DependencyStatus status = DependencyStatus::Available;
    // Answer the dependency check at once instead of on the next frame (tests).
    bool answerAtOnce = false;
    // A part is closed before a line would take it past maxFileBytes; at most maxFiles parts
    // (the current one included) are kept, the oldest goes.
    std::uintmax_t maxFileBytes = 5u * 1024u * 1024u;
    int maxFiles = 5;
    // The in-memory list keeps this many latest calls.
    std::size_t maxCalls = 10000;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;

    std::vector<AnalyticsCall> Calls() const;
    void ClearCalls();

    // One call as its file line (without the line end).
    static std::string LineOf(const std::string& time, const std::string& kind, const std::string& name,
                              const nlohmann::ordered_json& value);

private:
    void Record(const std::string& kind, const std::string& name, nlohmann::ordered_json value);
    void Append(const std::string& line);
    void Rotate(const std::filesystem::path& folder);

    mutable std::mutex mutex;
    std::deque<AnalyticsCall> calls;
    std::filesystem::path openFolder;
    std::ofstream out;
    std::uintmax_t openBytes = 0;
};

// The text with every byte sequence that is not UTF-8 written as "\xNN" (a backslash, x and two
// hex digits), so that a JSON writer can take it.
std::string ValidUtf8(const std::string& text);

}  // namespace engine
