/*
 * Turns play time, days since first login and banner revenue into warehouse records, and offers a
 * facade that builds one record per call. Facade and retention records leave through their own
 * Send, while the records made when the game stops are wrapped at once and posted from detached
 * threads that WarehouseThreads counts. Register files the hooks that start play time and
 * retention and subscribe the settings to downloads. The cached settings and the thread count are
 * shared between threads, each under its own mutex.
 */
#include "analytics/WarehouseServices.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "analytics/LogSendService.h"
#include "analytics/OrvexFirebase.h"
#include "online/sdk/FDataPool.h"
#include "online/sdk/FGameObj.h"
#include "online/sdk/FGenerics.h"
#include "online/sdk/FPlayerInfoRepo.h"
#include "online/sdk/FTime.h"
#include "online/sdk/WaitInit.h"
#include "platform/core/Clock.h"
#include "platform/core/FreshGame.h"
#include "platform/core/StartupHooks.h"

namespace {

FDataPool& Pool() {
    return FDataPool::Instance();
}

std::mutex configMutex;
// Empty until the first Instance call and again after Reset. Read and written under configMutex.
std::optional<AnalyticConfig> config;

}  // namespace

// ---- switches

AnalyticConfig AnalyticConfigs::Instance() {
    // The load below runs with this lock held, and std::mutex is not recursive, so loading the
    // settings must not call back into AnalyticConfigs.
    std::lock_guard lock(configMutex);
    if (!config) config = OrvexConfig::Instance<AnalyticConfig>();
    return *config;
}

void AnalyticConfigs::AssignEvent() {
    static int tag;
    // The address of the static tag gives the same key on every call. The handler replaces the
    // cached copy, so callers see the new switches on their next Instance call.
    OrvexConfig::OnUpdateFromNet.Add(engine::EventKey::Tag(&tag), [] {
        std::lock_guard lock(configMutex);
        config = OrvexConfig::Instance<AnalyticConfig>();
    });
}

void AnalyticConfigs::Reset() {
    std::lock_guard lock(configMutex);
    config.reset();
}

// ---- stop-time threads

namespace {
// Counted, not held: a thread still posting when the process ends must not abort it.
struct Running {
    std::mutex mutex;
    std::condition_variable idle;
    int count = 0;
};
Running& running() {
    // Allocated and never freed, so a detached thread that finishes during static destruction
    // still finds a live mutex and counter.
    static auto* r = new Running();
    return *r;
}
}  // namespace

void WarehouseThreads::Start(std::function<void()> send) {
    Running& r = running();
    {
        std::lock_guard lock(r.mutex);
        // Counted before the thread exists. If the thread raised the count itself, a Join right
        // after Start could see 0 and return before the post had begun.
        ++r.count;
    }
    // The callable is moved into the thread, which may outlive the caller. The reference to the
    // counters stays valid because they are never destroyed.
    std::thread([send = std::move(send), &r] {
        try {
            send();
        } catch (...) {
        }
        std::lock_guard lock(r.mutex);
        if (--r.count == 0) r.idle.notify_all();
    }).detach();
}

void WarehouseThreads::Join() {
    Running& r = running();
    std::unique_lock lock(r.mutex);
    // Returns at once when nothing is running, and after 70 seconds even if posts are still under
    // way. The caller is not told which of the two happened.
    r.idle.wait_for(lock, std::chrono::seconds(70), [&] { return r.count == 0; });
}

// ---- play time

void PlayTimeCheckService::Init() {
    // One clock reading goes into both fields, so they start equal. Continuing the game later
    // moves _startTime alone.
    _startTime = SessionStartTime = FTime::CurrentTimeSec();
    static int tag;
    // Stopping reports the stretch since _startTime, and continuing starts a new stretch, so time
    // in the background is not counted. Started at 100 and stopped at 160, the game reports 60
    // seconds; continued at 500 and stopped at 530, it reports 30, not 430.
    FGameObj::OnGameStop.Add(engine::EventKey::Tag(&tag), &SaveTotalTime);
    FGameObj::OnGameContinue.Add(engine::EventKey::Tag(&tag + 1),
                                 [] { _startTime = FTime::CurrentTimeSec(); });
}

void PlayTimeCheckService::SaveTotalTime() {
    FSessionLog record(
        TotalTimeKey,
        engine::TimeSpan::FromSeconds(static_cast<double>(FTime::CurrentTimeSec() - _startTime)), 0);
    // Wrapped here instead of calling the record's Send, which would queue it. The thread gets its
    // own copy of the wrapper, as this local is gone once the method returns.
    DataWrapper wrapper(record);
    WarehouseThreads::Start([wrapper] { wrapper.Send(); });
}

// ---- retention

int RetentionCheckService::Retention() {
    const engine::DateTime today = engine::Clock::Today();
    const engine::DateTime first = FPlayerInfoRepo::FirstLoginDate();
    // Covers the day of the first login and a device clock set back before it, so the result is
    // never negative.
    if (today.Ticks() <= first.Ticks()) return 0;
    // Integer division keeps whole days: from midnight on 3 March to midnight on 10 March gives 7.
    return static_cast<int>((today.Ticks() - first.Ticks()) / engine::TimeSpan::TicksPerDay);
}

bool RetentionCheckService::RetentionChanged() {
    const engine::DateTime latest =
        Pool().GetOrDefault<engine::DateTime>(LatestLoginDateKey, FPlayerInfoRepo::FirstLoginDate()).Date();
    return engine::Clock::Today().Ticks() > latest.Ticks();
}

void RetentionCheckService::Init() {
    // Must run before the save. Refresh compares today with the previously stored date, and saving
    // first would make that date today, so no retention record would be sent.
    Refresh();
    Pool().Save(LatestLoginDateKey, engine::Clock::Now());
}

void RetentionCheckService::Refresh() {
    auto send = [] {
        // The record is built inside the callback, so its day number and header reflect the moment
        // the callback runs, not the moment it was scheduled.
        std::make_shared<WaitInit<>>([] {
            FRetentionLog(Retention(), FPlayerInfoRepo::FirstLoginDate()).Send();
        })->Schedule();
    };
    // With no stored date a record is sent without comparing days. Afterwards a record needs a day
    // later than the stored one.
    if (!Pool().HasKey(LatestLoginDateKey)) {
        send();
        Pool().Save(LatestLoginDateKey, FPlayerInfoRepo::FirstLoginDate());
    } else if (RetentionChanged()) {
        send();
    }
}

// ---- banner revenue

BannerLogStatistic& BannerLogStatistic::Instance() {
    static BannerLogStatistic instance;
    return instance;
}

BannerLogStatistic::BannerLogStatistic() {
    // Subscribed when Instance is first called. The captured pointer refers to the function-local
    // static object.
    FGameObj::OnGameStop.Add(engine::EventKey::Tag(this), [this] {
        // The batch is built on the thread that raises the event, and just the network post moves
        // to the new thread, which holds its own copy.
        BatchWrapper batch = FlushCountMap();
        WarehouseThreads::Start([batch] { batch.Send(); });
    });
}

void BannerLogStatistic::Log(const std::string& adWhere, const std::string& adPrecision,
                             const std::string& adCountry, double adRev, const std::string& adNetwork,
                             const std::string& adMediation, std::optional<double> adLtv) {
    cache.Compute(BannerKey{adWhere, adPrecision, adCountry, adNetwork, adMediation},
                  [&](bool, BannerValue value) {
                      // Revenue adds up while the lifetime value is replaced, and a call without
                      // one keeps the earlier value. A stored 0.25 with adRev 0.5 becomes 0.75.
                      value.AdRev += adRev;
                      if (adLtv) value.AdLtv = adLtv;
                      return value;
                  });
}

BatchWrapper BannerLogStatistic::FlushCountMap() {
    MessageBatch batch;
    // Walks the list of keys and takes the entries out one by one. A key that another flush has
    // already removed gives no value and is skipped, so a total is not reported twice.
    for (const auto& key : cache.Keys()) {
        if (auto value = cache.TryRemove(key))
            batch.records.push_back(std::make_shared<FAdLog>(AdType::Banner, key.AdWhere, key.AdPrecision,
                                                             key.AdCountry, value->AdRev, key.AdNetwork,
                                                             key.AdMediation, 0, value->AdLtv));
    }
    return batch.Wrap();
}

// ---- facade

DWHLog& DWHLog::Log() {
    static DWHLog instance;
    return instance;
}

void DWHLog::ActionLog(const std::string& actionName) {
    FActionLog(actionName).Send();
}
void DWHLog::AdsLog(AdType type, const std::string& adWhere) {
    FAdLog(type, adWhere, 0, std::nullopt).Send();
}
void DWHLog::AdsLog(int maxPassedLevel, AdType type, const std::string& adWhere) {
    // Stored before the record is built, since a record's header is filled in its constructor. The
    // other overloads with a leading maxPassedLevel keep the same order.
    FPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
    AdsLog(type, adWhere);
}
void DWHLog::AdsLog(AdType type, const std::string& adWhere, const std::string& adPrecision,
                    const std::string& adCountry, double adRev, const std::string& adNetwork,
                    const std::string& adMediation) {
    FAdLog(type, adWhere, adPrecision, adCountry, adRev, adNetwork, adMediation, 0, std::nullopt).Send();
}
void DWHLog::FunnelLog(const std::string& funnelName, const std::string& action, int priority) {
    FFunnelLog(funnelName, action, priority, 0).Send();
}
void DWHLog::FunnelLog(int maxPassedLevel, const std::string& funnelName, const std::string& action,
                       int priority) {
    FPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
    FunnelLog(funnelName, action, priority);
}
void DWHLog::InAppLog(const std::string& productId, const std::string& currencyCode, double localPrice,
                      const std::string& transactionId, const std::string& purchaseToken,
                      const std::string& where) {
    // The price and currency change places between this call and the record's constructor, and the
    // purchase place moves ahead of the transaction id. Several neighbours are strings, so the
    // compiler would not notice a swap.
    FInAppLog(productId, localPrice, currencyCode, where, transactionId, purchaseToken, 0).Send();
}
void DWHLog::LevelLog(int level, int durationSeconds, int wave, const std::string& difficulty,
                      LevelStatus status) {
    LevelLog(level, engine::TimeSpan::FromSeconds(durationSeconds), wave, difficulty, status);
}
void DWHLog::LevelLog(int level, engine::TimeSpan duration, int wave, const std::string& difficulty,
                      LevelStatus status) {
    // The given status is not final: the record's Send may turn a pass or fail into a replay.
    FLevelLog(level, difficulty, status, duration, wave).Send();
}
void DWHLog::PropertyLog(const std::string& name, const std::string& value, int priority) {
    FPropertyLog(name, value, priority, 0).Send();
}
void DWHLog::PropertyLog(int maxPassedLevel, const std::string& name, const std::string& value, int priority) {
    FPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
    PropertyLog(name, value, priority);
}
void DWHLog::ResourceLog(FlowType flowType, const std::string& itemType, const std::string& itemId,
                         const std::string& currency, int64_t amount) {
    // The facade takes itemId before currency, the record's constructor takes currency first. Both
    // are strings, so a mix-up would still compile.
    FResourceLog(flowType, itemType, currency, itemId, amount, 0).Send();
}
void DWHLog::ResourceLog(int maxPassedLevel, FlowType flowType, const std::string& itemType,
                         const std::string& itemId, const std::string& currency, int64_t amount) {
    FPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
    ResourceLog(flowType, itemType, itemId, currency, amount);
}
void DWHLog::SessionLog(int sessionTimeSeconds, const std::string& gameMode) {
    // Seconds become a TimeSpan, which picks the overload that builds the record.
    SessionLog(engine::TimeSpan::FromSeconds(sessionTimeSeconds), gameMode);
}
void DWHLog::SessionLog(engine::TimeSpan sessionTime, const std::string& gameMode) {
    FSessionLog(gameMode, sessionTime, 0).Send();
}
void DWHLog::SessionLog(int maxPassedLevel, int sessionTimeSeconds, const std::string& gameMode) {
    FPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
    SessionLog(sessionTimeSeconds, gameMode);
}
void DWHLog::SessionLog(int maxPassedLevel, engine::TimeSpan sessionTime, const std::string& gameMode) {
    FPlayerInfoRepo::SetMaxPassedLevel(maxPassedLevel);
    SessionLog(sessionTime, gameMode);
}

// ---- start-up

void AnalyticsStartup::Register() {
    // Guards the block below, so a repeated Register call does not file the hooks twice.
    static engine::FreshOnce once;
    once([] {
        FGenerics::Register<OrvexInitFirebase, IFInit>("OrvexInitFirebase");
        engine::StartupHooks::AddAfterFirstScene(&PlayTimeCheckService::Init);
        engine::StartupHooks::AddAfterFirstScene(&RetentionCheckService::Init);
        engine::StartupHooks::AddAfterFirstScene(&AnalyticConfigs::AssignEvent);
    });
}

namespace {
// A fresh game loads the analytics settings again.
const engine::FreshGame::Entry freshGame{&AnalyticConfigs::Reset};
}  // namespace
