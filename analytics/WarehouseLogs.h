#pragma once
// The publisher's warehouse records: the common header every record carries, the typed records
// and the wrappers they travel in. Fields marked as sort keys (FSortKey) end in "$" in the JSON,
// distribution keys (FDistKey) in "$$"; enumerations are written by member name. Building a
// record updates the SDK's counters in the data pool (sequence numbers, level, funnel, session
// and purchase totals).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/sdk/AdType.h"
#include "platform/core/DateTime.h"

using LogJson = nlohmann::ordered_json;

enum class LevelStatus { Fail = 0, Pass = 1, ReplayPass = 2, ReplayFail = 3, Skip = 4 };
enum class FlowType { Source = 0, Sink = 1 };
const char* LevelStatusName(LevelStatus status);
const char* FlowTypeName(FlowType type);

// Marks on a record field that lengthen its JSON name, as the warehouse sorts and distributes
// records by them. No field carries the all-key mark.
struct FSortKey {
    static constexpr std::string_view suffix = "$";
};
struct FDistKey {
    static constexpr std::string_view suffix = "$$";
};
struct FAllKey {
    static constexpr std::string_view suffix = "$$$";
};

// How a record's field is named in its JSON: the field's own name followed by its mark's suffix
// (unmarked fields keep their names). Built at compile time, so writing a record allocates no
// names of its own.
class ConvertContractResolver {
public:
    template <std::size_t N>
    struct PropertyName {
        char text[N]{};
        constexpr const char* c_str() const { return text; }
    };

    template <class Mark, std::size_t N>
    static constexpr PropertyName<N + Mark::suffix.size()> ResolvePropertyName(const char (&field)[N]) {
        PropertyName<N + Mark::suffix.size()> name{};
        for (std::size_t i = 0; i + 1 < N; ++i) name.text[i] = field[i];
        for (std::size_t i = 0; i < Mark::suffix.size(); ++i) name.text[N - 1 + i] = Mark::suffix[i];
        return name;
    }
};

class IFlexLog {
public:
    virtual ~IFlexLog() = default;
    virtual int64_t CreatedTime() const = 0;
    virtual std::string Event() const = 0;
    virtual LogJson ToJson() const = 0;
};

class IDataLog {};

class BasicLog {
public:
    std::string uuid, appVersion, abTestingValue, abTestingVariable, accountId, installVersion, installDay;
    int retentionDay = 0;
    std::string deviceId, gameId, gameName, platform;
    int level = 0;
    std::string sdkVersion = "2.3.0";
    int64_t clientCreateDate = 0;
    int inAppCount = 0, adCount = 0, apiId = 0;
    std::string advertisingId, idFv, deviceOs, deviceName, deviceModel;
    int screenWidth = 0, screenHeight = 0;
    float screenDpi = 0;
    std::string deviceGpu, deviceCpu, language;
    // Attribution conversion fields: the header never fills them.
    std::optional<std::string> appsflyerId, appsflyerAdgroupID, appsflyerOrigCost, appsflyerAfCostCurrency;
    bool appsflyerIsFirstLaunch = false;
    std::optional<std::string> appsflyerCampaignID, appsflyerAfCid, appsflyerMediaSource,
        appsflyerAdvertisingID, appsflyerAfStatus, appsflyerCostCentsUsd, appsflyerAfCostValue,
        appsflyerAfCostModel, appsflyerAfAD;
    bool appsflyerIsRetargeting = false;
    std::optional<std::string> appsflyerAdgroup;
    std::optional<std::string> adjustID, adjustTrackerToken, adjustNetwork, adjustCampaign, adjustAdGroup,
        adjustCreative, adjustCostType, adjustCostAmount, adjustCostCurrency;

    // Fills the header; the class name picks the sequence number's key.
    explicit BasicLog(const std::string& className);
    virtual ~BasicLog() = default;

protected:
    void WriteHeader(LogJson& j) const;
    // The header followed by the record's own (key, value) pairs, in that order.
    template <class... Members>
    LogJson WithMembers(const Members&... members) const;
};

class BaseOrvexLog : public BasicLog, public IFlexLog, public IDataLog {
public:
    using BasicLog::BasicLog;
    int64_t CreatedTime() const override { return clientCreateDate; }
    // Wraps the record and queues it for the warehouse.
    virtual void Send();
};

class FActionLog : public BaseOrvexLog {
public:
    std::string aFrom, aTo;
    int aTime = 0, sessionId = 0;
    std::string sessionUid;
    explicit FActionLog(const std::string& actionName);
    // The process-wide state every action record reads and moves on (never serialised).
    static std::string SessionGuid();
    static std::string LastAction();
    static int64_t LastActionTime();
    std::string Event() const override { return "f_sdk_action_data"; }
    LogJson ToJson() const override;
    void Send() override;
};

class FAdLog : public BaseOrvexLog {
public:
    AdType type = AdType::Banner;
    std::string adWhere;
    int currentLevel = 0;
    std::string adPrecision, adCountry, adNetwork, adMediation;
    double adRev = 0;
    int typeCount = 0;
    std::optional<double> adLtv;
    FAdLog(AdType type, const std::string& adWhere, int currentLevel, std::optional<double> adLtv);
    FAdLog(AdType type, const std::string& adWhere, const std::string& adPrecision,
           const std::string& adCountry, double adRev, const std::string& adNetwork,
           const std::string& adMediation, int currentLevel, std::optional<double> adLtv);
    std::string Event() const override { return "f_sdk_ads_data"; }
    LogJson ToJson() const override;
};

class FFunnelLog : public BaseOrvexLog {
public:
    std::string funnelName, funnelDay;
    int priority = 0;
    std::string action;
    int currentLevel = 0;
    FFunnelLog(const std::string& funnelName, const std::string& action, int priority, int currentLevel);
    std::string Event() const override { return "f_sdk_funnel_data"; }
    LogJson ToJson() const override;
};

class FInAppLog : public BaseOrvexLog {
public:
    std::string productId, where, price, currencyCode;
    double localizedPrice = 0;
    std::string isoCurrencyCode, transactionId, purchaseToken;
    int currentLevel = 0;
    double inAppLtv = 0, maxInApp = 0;
    std::string ltvIsoCurrencyCode;
    FInAppLog(const std::string& productId, double localizedPrice, const std::string& isoCurrencyCode,
              const std::string& where, const std::string& transactionId, const std::string& purchaseToken,
              int currentLevel);
    std::string Event() const override { return "f_sdk_in_app_data"; }
    LogJson ToJson() const override;
};

class FLevelLog : public BaseOrvexLog {
public:
    int currentLevel = 0;
    std::string difficulty;
    LevelStatus status = LevelStatus::Pass;
    int duration = 0, wave = 0, failCount = 0, playCount = 0;
    FLevelLog(int currentLevel, const std::string& difficulty, LevelStatus status, engine::TimeSpan duration,
              int wave);
    std::string Event() const override { return "f_sdk_level_data"; }
    LogJson ToJson() const override;
    // Turns a pass or fail of a level passed before into a replay, counts, then queues.
    void Send() override;

protected:
    std::string LevelId() const;
};

class FPropertyLog : public BaseOrvexLog {
public:
    std::string pName, pValue;
    int priority = 0, currentLevel = 0;
    FPropertyLog(const std::string& pName, const std::string& pValue, int priority, int currentLevel);
    std::string Event() const override { return "f_sdk_property_data"; }
    LogJson ToJson() const override;
};

class FResourceLog : public BaseOrvexLog {
public:
    FlowType flowType = FlowType::Source;
    std::string itemType, currency, itemId;
    int64_t amount = 0;
    int currentLevel = 0;
    FResourceLog(FlowType flowType, const std::string& itemType, const std::string& currency,
                 const std::string& itemId, int64_t amount, int currentLevel);
    std::string Event() const override { return "f_sdk_resource_data"; }
    LogJson ToJson() const override;
};

class FRetentionLog : public BaseOrvexLog {
public:
    int day = 0;
    std::string localDate;
    FRetentionLog(int day, const engine::DateTime& localDate);
    std::string Event() const override { return "f_sdk_retention_data"; }
    LogJson ToJson() const override;
};

class FSessionLog : public BaseOrvexLog {
public:
    std::string gameMode;
    int sessionId = 0, sessionTime = 0, currentLevel = 0;
    int64_t modeTotalTime = 0;
    FSessionLog(const std::string& gameMode, engine::TimeSpan sessionTime, int currentLevel);
    std::string Event() const override { return "f_sdk_session_data"; }
    LogJson ToJson() const override;
};

class DataWrapper;

// A base for free-form records that carry no common header: only their creation time and
// whatever fields the derived record writes in ToJson. Its event name is its class name.
class PlainFlexLog : public IFlexLog {
public:
    int64_t clientCreateDate = 0;

    PlainFlexLog();
    int64_t CreatedTime() const override { return clientCreateDate; }
    std::string Event() const override;
    DataWrapper Wrap() const;
    // Queued for the warehouse like a typed record.
    virtual void Send();
};

class LogWrapper {
public:
    std::string data;
    virtual ~LogWrapper() = default;
    virtual std::string URL() const = 0;
};

// One record as it travels: its JSON text and its routing facts.
class DataWrapper : public LogWrapper {
public:
    static constexpr const char* SinglePath = "/event-log-v2";
    int64_t clientSendTime = 0;
    std::string event, packageName, platform;

    DataWrapper() = default;
    explicit DataWrapper(const IFlexLog& record);
    DataWrapper(const std::string& messageType, std::string data, int64_t clientSendTime, std::string event);

    std::string URL() const override;
    LogJson ToJson() const;
    static DataWrapper FromJson(const nlohmann::json& j);
    std::string ToJsonText() const { return ToJson().dump(); }
    // Posts this record alone (the stop-time records) on the calling thread. Throws on no answer.
    void Send() const;
    // The answer check: control characters removed, then the one success text.
    static bool ValidateResponse(const std::string& answer);

    friend bool operator==(const DataWrapper& a, const DataWrapper& b) { return a.data == b.data; }
};

void to_json(nlohmann::json& j, const DataWrapper& w);
void from_json(const nlohmann::json& j, DataWrapper& w);

struct MessageProcessErrorInfo {
    std::string exception, data;
};
struct BatchProcessResponse {
    int successCount = 0, failCount = 0;
    std::vector<MessageProcessErrorInfo> errors;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MessageProcessErrorInfo, exception, data)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BatchProcessResponse, successCount, failCount, errors)

// Many records in one POST: a JSON array of the wrappers' JSON texts.
class BatchWrapper : public LogWrapper {
public:
    static constexpr const char* BatchPath = "/batch/event-log-v2";
    explicit BatchWrapper(const std::vector<DataWrapper>& wrappers);
    std::string URL() const override;
    // Throws when no answer came; whatever the answer says, the batch counts as sent.
    void Send() const;
};

class MessageBatch {
public:
    std::vector<std::shared_ptr<BaseOrvexLog>> records;
    BatchWrapper Wrap() const;
    void Send() const { Wrap().Send(); }
};

// Removes every control character (the answer check of both endpoints).
std::string WithoutControlCharacters(const std::string& text);
