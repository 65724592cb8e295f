#pragma once
// The player facts every SDK request and warehouse record carries, read lazily from the data pool
// and cached for the run; setters write through to the pool at once (the file follows at the next
// stop). The A/B test name and value come from the A/B configuration, which files its readers
// here (it sits above this layer).
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "online/sdk/AdType.h"
#include "online/sdk/FConcurrentDict.h"
#include "platform/core/DateTime.h"
#include "platform/core/FreshGame.h"

// Purchase totals of one currency. Decimals are doubles here.
struct InAppData {
    double total = 0;
    double max = 0;
    int count = 0;
    std::string isoCurrencyCode;
    friend bool operator==(const InAppData&, const InAppData&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(InAppData, total, max, count, isoCurrencyCode)

class FPlayerInfoRepo {
public:
    static constexpr const char* CreateDateKey = "CREATE_DATE";
    static constexpr const char* SessionCountKey = "Session_Count";
    static constexpr const char* MaxLevelKey = "Analytic_SDK_Data_Max_Level";
    static constexpr const char* InstallVersionKey = "Analytic_SDK_Data_Install_Version";
    static constexpr const char* AccountIdKey = "Analytic_SDK_Data_Account_ID_Key";

    static std::string AccountID();
    static void SetAccountID(const std::string& id);
    static int64_t FirstLogInMillis();
    static void SetFirstLogInMillis(int64_t millis);
    static engine::DateTime FirstLogInDateTime();  // local
    static engine::DateTime FirstLoginDate();      // local midnight
    static int MaxPassedLevel();
    // Stores only a higher level.
    static void SetMaxPassedLevel(int level);
    static int SessionId();
    static std::string InstallVersion();
    static std::string AbTestingVariable();
    static std::string AbTestingValue();

    // Filed by the A/B configuration: the running test's name and its test string.
    static inline engine::Fresh<std::function<std::string()>> abTestingVariableSource;
    static inline engine::Fresh<std::function<std::string()>> abTestingValueSource;

    class InApp {
    public:
        static constexpr const char* CountKey = "Analytic_SDK_Data_In_App_Count";
        static constexpr const char* LtvKey = "Analytic_SDK_Data_In_App_Ltv";
        static int InAppCount();
        static void SetInAppCount(int count);
        // The currency with the most purchases (the first on a tie); stored back.
        static InAppData InAppLtv();
        static void Update(double amount, const std::string& isoCurrencyCode);
    };

    class Ad {
    public:
        static constexpr const char* LtvKey = "Analytic_SDK_Data_Ad_Ltv";
        static std::optional<double> AdLtv();
        static void SetAdLtv(std::optional<double> value);
        static int AdCountOf(AdType type);
        static void SetAdCountOf(AdType type, int value);
        static int IncrementAdCount(AdType type);
        static std::string KeyOf(AdType type);
    };

    class SelfDefine {
    public:
        static constexpr const char* Key = "Analytic_SDK_Data_Self_Define_Properties";
        static nlohmann::json Properties();  // an object
        static void AddProperty(const std::string& name, const nlohmann::json& value);
        static void AddProperties(const nlohmann::json& properties);
        static void RemoveProperty(const std::string& name);
        static void RemoveProperties(const std::vector<std::string>& names);
        static void Clear();
    };

    // Forgets every cached fact (a new run over the same pool).
    static void ResetCache();

private:
    static std::mutex& Mutex();
};
