/*
 * Producers here keep their state in statics, or in the single BannerLogStatistic and DWHLog
 * objects, so callers need not own anything. Facade calls become one record each, while banner
 * impressions are summed by key in memory and leave as one batch when the game stops. Stop-time
 * posts go through WarehouseThreads, so Join belongs after the stop handlers have run; otherwise
 * it has nothing to wait for. Play time needs its Init before its figures mean anything, and
 * banner revenue subscribes to the stop event on first use.
 */
#pragma once
// The SDK-side producers of warehouse records and their switches: foreground time per run, the
// daily retention record, the A/B switches of the logs, the banner revenue batch, the public
// logging facade, the threads that carry the stop-time records, and the start-up filing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "analytics/WarehouseLogs.h"
#include "online/config/OrvexConfig.h"
#include "online/sdk/FConcurrentDict.h"

// Both switches are false unless the loaded settings say otherwise. A switch appears twice, as a
// member and in the field list of the macro.
class AnalyticConfig : public OrvexConfig {
public:
    bool fCoreAnalyticShouldNotSendLogToServer = false;
    bool fCoreAnalyticActionLogEnable = false;
    ORVEX_CONFIG_FIELDS(AnalyticConfig, fCoreAnalyticShouldNotSendLogToServer, fCoreAnalyticActionLogEnable)
};

// Holds one cached copy of the settings, shared by all callers and guarded by a mutex.
class AnalyticConfigs {
public:
    // Loads on first use and returns a copy. A caller that keeps the result does not see later
    // downloads and should ask again.
    static AnalyticConfig Instance();
    // Reads the record again after every download.
    static void AssignEvent();
    // Drops the cached copy without loading a new one; the next Instance call does that.
    static void Reset();
};

// Each stop-time POST runs on a thread of its own; Join waits for them (a quit, tests).
class WarehouseThreads {
public:
    // Returns without waiting for the post. The callable must own its data, because it can run
    // after the caller's locals are gone. Exceptions from it are swallowed, so a failed post is
    // not reported.
    static void Start(std::function<void()> send);
    // Blocks for at most 70 seconds, then returns whether or not the posts have ended.
    static void Join();
};

// Measures stretches of foreground time in whole seconds, from start or continue to the next stop.
class PlayTimeCheckService {
public:
    // Sent as the game mode of the play time record, which sets it apart from the session records
    // of real game modes.
    static constexpr const char* TotalTimeKey = "USER_TOTAL_TIME";
    // Set by Init and not moved when the game continues, unlike _startTime.
    static inline std::atomic<int64_t> SessionStartTime{0};
    static void Init();
    // Reports the time since the last start or continue. It does not restart the count, so a
    // second call without a continue in between would report the same stretch again.
    static void SaveTotalTime();

private:
    // Start of the current foreground stretch, in seconds of FTime. It is 0 until Init runs, and a
    // report made before that would cover the whole clock value.
    static inline std::atomic<int64_t> _startTime{0};
};

// Sends a retention record when the player comes on a later calendar day than the stored one, so
// several starts on one day give one record.
class RetentionCheckService {
public:
    // Data pool key of the last start. It holds a full date and time, which is cut to the date
    // when compared.
    static constexpr const char* LatestLoginDateKey = "LATEST_DATE";
    // Whole days since the first login, 0 on the first day.
    static int Retention();
    // True when today is later than the stored day. A clock set back gives false.
    static bool RetentionChanged();
    // Checks for a new day, then stores the current moment for the next start.
    static void Init();
    // Sends the record if one is due. When the day has changed it leaves the stored date alone;
    // Init writes it afterwards.
    static void Refresh();
};

// Impressions that agree in all five texts share one running total. A difference in any of them,
// even in letter case, opens another.
struct BannerKey {
    std::string AdWhere, AdPrecision, AdCountry, AdNetwork, AdMediation;
    friend bool operator==(const BannerKey&, const BannerKey&) = default;
};
struct BannerKeyHash {
    std::size_t operator()(const BannerKey& k) const {
        std::hash<std::string> h;
        // The shifts make the position of a text count. With plain XOR, two fields holding the
        // same text would cancel out: hashes 5 and 5 give 0, while 5 ^ (5 << 1) is 5 ^ 10 = 15.
        // The same five fields are compared for equality, so equal keys hash alike, and a field
        // added to the key belongs here too.
        return h(k.AdWhere) ^ (h(k.AdPrecision) << 1) ^ (h(k.AdCountry) << 2) ^ (h(k.AdNetwork) << 3) ^
               (h(k.AdMediation) << 4);
    }
};
// AdRev is the sum since the last flush, AdLtv the latest value given, empty if none was.
struct BannerValue {
    double AdRev = 0;
    std::optional<double> AdLtv;
};

// Gathers banner revenue so that many impressions become one record per key instead of one each.
class BannerLogStatistic {
public:
    static BannerLogStatistic& Instance();
    void Log(const std::string& adWhere, const std::string& adPrecision, const std::string& adCountry,
             double adRev, const std::string& adNetwork, const std::string& adMediation,
             std::optional<double> adLtv);
    // Empties the cache into ad records with current level 0. The caller must send the result, as
    // the totals are no longer held here. An empty cache gives a batch without records.
    BatchWrapper FlushCountMap();

    // Totals waiting for the next flush. They live in memory, so what has not been flushed is lost
    // when the process ends.
    FConcurrentDict<BannerKey, BannerValue, BannerKeyHash> cache;

private:
    // Private, so that Instance creates the one object and the stop event gets one handler.
    BannerLogStatistic();
};

// The SDK's public logging operations: one per record kind, each built with current level 0
// and queued. A leading maxPassedLevel first raises the player's highest passed level.
class ILog {
public:
    virtual ~ILog() = default;
    virtual void ActionLog(const std::string& actionName) = 0;
    // For an ad without revenue data; the longer overload below carries revenue, network and
    // mediation.
    virtual void AdsLog(AdType type, const std::string& adWhere) = 0;
    virtual void AdsLog(int maxPassedLevel, AdType type, const std::string& adWhere) = 0;
    virtual void AdsLog(AdType type, const std::string& adWhere, const std::string& adPrecision,
                        const std::string& adCountry, double adRev, const std::string& adNetwork,
                        const std::string& adMediation) = 0;
    virtual void FunnelLog(const std::string& funnelName, const std::string& action, int priority) = 0;
    virtual void FunnelLog(int maxPassedLevel, const std::string& funnelName, const std::string& action,
                           int priority) = 0;
    // The price follows the currency code and is a number in that currency.
    virtual void InAppLog(const std::string& productId, const std::string& currencyCode, double localPrice,
                          const std::string& transactionId, const std::string& purchaseToken,
                          const std::string& where) = 0;
    // The duration is in whole seconds; the TimeSpan overload takes finer values.
    virtual void LevelLog(int level, int durationSeconds, int wave, const std::string& difficulty,
                          LevelStatus status) = 0;
    virtual void LevelLog(int level, engine::TimeSpan duration, int wave, const std::string& difficulty,
                          LevelStatus status) = 0;
    virtual void PropertyLog(const std::string& name, const std::string& value, int priority) = 0;
    virtual void PropertyLog(int maxPassedLevel, const std::string& name, const std::string& value,
                             int priority) = 0;
    virtual void ResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                             const std::string& currency, int64_t amount) = 0;
    virtual void ResourceLog(int maxPassedLevel, FlowType flowType, const std::string& itemType,
                             const std::string& itemId, const std::string& currency, int64_t amount) = 0;
    // With two leading integers the first is the passed level and the second the seconds; with
    // one, it is the seconds.
    virtual void SessionLog(int sessionTimeSeconds, const std::string& gameMode) = 0;
    virtual void SessionLog(engine::TimeSpan sessionTime, const std::string& gameMode) = 0;
    virtual void SessionLog(int maxPassedLevel, int sessionTimeSeconds, const std::string& gameMode) = 0;
    virtual void SessionLog(int maxPassedLevel, engine::TimeSpan sessionTime, const std::string& gameMode) = 0;
};

// The one ILog of the SDK; the demo buttons of the log viewer and any future caller use it.
class DWHLog : public ILog {
public:
    // Created on first use and shared by all callers. It has no fields of its own.
    static DWHLog& Log();
    void ActionLog(const std::string& actionName) override;
    void AdsLog(AdType type, const std::string& adWhere) override;
    void AdsLog(int maxPassedLevel, AdType type, const std::string& adWhere) override;
    void AdsLog(AdType type, const std::string& adWhere, const std::string& adPrecision,
                const std::string& adCountry, double adRev, const std::string& adNetwork,
                const std::string& adMediation) override;
    void FunnelLog(const std::string& funnelName, const std::string& action, int priority) override;
    void FunnelLog(int maxPassedLevel, const std::string& funnelName, const std::string& action,
                   int priority) override;
    void InAppLog(const std::string& productId, const std::string& currencyCode, double localPrice,
                  const std::string& transactionId, const std::string& purchaseToken,
                  const std::string& where) override;
    void LevelLog(int level, int durationSeconds, int wave, const std::string& difficulty,
                  LevelStatus status) override;
    void LevelLog(int level, engine::TimeSpan duration, int wave, const std::string& difficulty,
                  LevelStatus status) override;
    void PropertyLog(const std::string& name, const std::string& value, int priority) override;
    void PropertyLog(int maxPassedLevel, const std::string& name, const std::string& value,
                     int priority) override;
    void ResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                     const std::string& currency, int64_t amount) override;
    void ResourceLog(int maxPassedLevel, FlowType flowType, const std::string& itemType,
                     const std::string& itemId, const std::string& currency, int64_t amount) override;
    void SessionLog(int sessionTimeSeconds, const std::string& gameMode) override;
    void SessionLog(engine::TimeSpan sessionTime, const std::string& gameMode) override;
    void SessionLog(int maxPassedLevel, int sessionTimeSeconds, const std::string& gameMode) override;
    void SessionLog(int maxPassedLevel, engine::TimeSpan sessionTime, const std::string& gameMode) override;
};

// Older names of the same facade.
class DwhLogCache {
public:
    // Returns the very object that DWHLog::Log gives, so mixing the names does not split any
    // state.
    static DWHLog& Instance() { return DWHLog::Log(); }
};
class DwhSimplifyLog {
public:
    static DWHLog& Instance() { return DWHLog::Log(); }
};

class AnalyticsStartup {
public:
    // Files the analytics start-up module and the after-first-scene hooks. Once per process.
    static void Register();
};
