/*
 * Builds warehouse records and turns them into the texts that are posted. A record's constructor
 * takes a snapshot of device and player data, and several constructors also update stored
 * counters; Send then serialises the record into a DataWrapper and queues it on LogSendService.
 * BatchWrapper packs many wrappers into one POST body, while DataWrapper::Send posts a single one
 * directly. Counters and level history live in the data pool and the player repository, so
 * building or sending a record can change what later records say.
 */
#include "analytics/WarehouseLogs.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <typeinfo>

#include "analytics/LogSendService.h"
#include "analytics/WarehouseServices.h"
#include "online/sdk/AnalyticLogger.h"
#include "online/sdk/FDataPool.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "platform/core/Object.h"
#include "online/sdk/FGameObj.h"
#include "online/sdk/FPlayerInfoRepo.h"
#include "online/sdk/FTime.h"
#include "online/sdk/HttpRequest.h"
#include "online/sdk/OrvexAdvertisingId.h"
#include "online/sdk/SdkSettings.h"
#include "platform/codec/Guid.h"
#include "platform/core/Clock.h"

const char* LevelStatusName(LevelStatus status) {
    switch (status) {
        case LevelStatus::Fail:
            return "Fail";
        case LevelStatus::Pass:
            return "Pass";
        case LevelStatus::ReplayPass:
            return "ReplayPass";
        case LevelStatus::ReplayFail:
            return "ReplayFail";
        case LevelStatus::Skip:
            return "Skip";
    }
    // Reached only by a value outside the enumeration.
    return "Fail";
}

const char* FlowTypeName(FlowType type) {
    return type == FlowType::Source ? "Source" : "Sink";
}

namespace {

FDataPool& Pool() {
    return FDataPool::Instance();
}

template <class T>
LogJson Nullable(const std::optional<T>& value) {
    // An absent value becomes a JSON null, so its key is still written.
    return value ? LogJson(*value) : LogJson();
}

}  // namespace

// ---- header

BasicLog::BasicLog(const std::string& className) {
    // The header is read once, here, so later changes to the player's data do not reach this
    // record. Derived classes overwrite the members that their own event changes: level,
    // inAppCount and adCount.
    uuid = engine::Guid::NewRandom().ToString();
    appVersion = FDeviceInfoRepo::AppVersion;
    abTestingValue = FPlayerInfoRepo::AbTestingValue();
    abTestingVariable = FPlayerInfoRepo::AbTestingVariable();
    accountId = FPlayerInfoRepo::AccountID();
    installVersion = FPlayerInfoRepo::InstallVersion();
    installDay = FTime::DateToString(FPlayerInfoRepo::FirstLoginDate());
    retentionDay = RetentionCheckService::Retention();
    deviceId = FDeviceInfoRepo::DeviceId;
    gameId = FDeviceInfoRepo::PackageName;
    gameName = FDeviceInfoRepo::GameName;
    platform = FDeviceInfoRepo::Platform;
    level = FPlayerInfoRepo::MaxPassedLevel();
    clientCreateDate = FTime::CurrentTimeMillis();
    inAppCount = FPlayerInfoRepo::InApp::InAppCount();
    // Only interstitial and rewarded ads count towards this total.
    adCount =
        FPlayerInfoRepo::Ad::AdCountOf(AdType::Interstitial) + FPlayerInfoRepo::Ad::AdCountOf(AdType::Reward);
    // A running number for each record class, kept in the pool: the first FAdLog gets 0, the next
    // 1. It is taken on construction, so a record that is built but never sent uses up a number
    // too.
    apiId = Pool().Compute<int>(className + "app_id", [](bool has, int old) { return has ? old + 1 : 0; });
    advertisingId = OrvexAdvertisingId::orvexAdvertisingId();
    idFv = FDeviceInfoRepo::Platform_().deviceUniqueIdentifier;
    deviceOs = FDeviceInfoRepo::DeviceOs;
    deviceName = FDeviceInfoRepo::DeviceName;
    deviceModel = FDeviceInfoRepo::DeviceModel;
    screenWidth = FDeviceInfoRepo::ScreenWidth;
    screenHeight = FDeviceInfoRepo::ScreenHeight;
    screenDpi = FDeviceInfoRepo::ScreenDpi;
    deviceGpu = FDeviceInfoRepo::DeviceGpu;
    deviceCpu = FDeviceInfoRepo::DeviceCpu;
    language = FDeviceInfoRepo::Language;
}

namespace {

// These overloads choose how a member is written: C strings as text, optionals through Nullable,
// and everything else by the library's own conversion.
LogJson ValueOf(const char* value) {
    return LogJson(value);
}
template <class V>
LogJson ValueOf(const V& value) {
    return LogJson(value);
}
template <class V>
LogJson ValueOf(const std::optional<V>& value) {
    return Nullable(value);
}

// Sort and Dist resolve a field's key with the sort or distribution marker. KeyText below lets
// Append accept such a key and a plain literal alike.
template <std::size_t N>
constexpr auto Sort(const char (&field)[N]) {
    return ConvertContractResolver::ResolvePropertyName<FSortKey>(field);
}
template <std::size_t N>
constexpr auto Dist(const char (&field)[N]) {
    return ConvertContractResolver::ResolvePropertyName<FDistKey>(field);
}

const char* KeyText(const char* key) {
    return key;
}
template <std::size_t N>
const char* KeyText(const ConvertContractResolver::PropertyName<N>& key) {
    return key.c_str();
}

// Ends the recursion once no pairs are left.
void Append(LogJson&) {}

// Appends (key, value) pairs in the order given: absent optionals as null, enumerations already
// named. The header and each record write keys of their own, none twice, so the pairs go on the
// end without the ordered object's search for an existing key, which made every member cost a
// scan of the others.
template <class K, class V, class... Rest>
void Append(LogJson& j, const K& key, const V& value, const Rest&... rest) {
    // The cast reaches the object's underlying container, whose emplace_back does not look for an
    // equal key. A key passed twice would therefore appear twice in the output. get_ref throws if
    // j is not an object, which is why the callers make it one first.
    auto& members = static_cast<LogJson::object_t::Container&>(j.get_ref<LogJson::object_t&>());
    members.emplace_back(KeyText(key), ValueOf(value));
    Append(j, rest...);
}

}  // namespace

void BasicLog::WriteHeader(LogJson& j) const {
    // Anything but an object is replaced by an empty one; an existing object keeps its members and
    // gets the header after them.
    if (!j.is_object()) j = LogJson::object();
    // One pair a line, in the order the warehouse reads them.
    // clang-format off
    Append(j,
        "uuid", uuid,
        Sort("appVersion"), appVersion,
        Sort("abTestingValue"), abTestingValue,
        Sort("abTestingVariable"), abTestingVariable,
        Dist("accountId"), accountId,
        Sort("installVersion"), installVersion,
        Sort("installDay"), installDay,
        Sort("retentionDay"), retentionDay,
        "deviceId", deviceId,
        "gameId", gameId,
        "gameName", gameName,
        "platform", platform,
        "level", level,
        "sdkVersion", sdkVersion,
        "clientCreateDate", clientCreateDate,
        "inAppCount", inAppCount,
        "adCount", adCount,
        "apiId", apiId,
        "advertisingId", advertisingId,
        "idFv", idFv,
        "deviceOs", deviceOs,
        "deviceName", deviceName,
        "deviceModel", deviceModel,
        "screenWidth", screenWidth,
        "screenHeight", screenHeight,
        "screenDpi", screenDpi,
        "deviceGpu", deviceGpu,
        "deviceCpu", deviceCpu,
        "language", language,
        "appsflyerId", appsflyerId,
        "appsflyerAdgroupID", appsflyerAdgroupID,
        "appsflyerOrigCost", appsflyerOrigCost,
        "appsflyerAfCostCurrency", appsflyerAfCostCurrency,
        "appsflyerIsFirstLaunch", appsflyerIsFirstLaunch,
        "appsflyerCampaignID", appsflyerCampaignID,
        "appsflyerAfCid", appsflyerAfCid,
        "appsflyerMediaSource", appsflyerMediaSource,
        "appsflyerAdvertisingID", appsflyerAdvertisingID,
        "appsflyerAfStatus", appsflyerAfStatus,
        "appsflyerCostCentsUsd", appsflyerCostCentsUsd,
        "appsflyerAfCostValue", appsflyerAfCostValue,
        "appsflyerAfCostModel", appsflyerAfCostModel,
        "appsflyerAfAD", appsflyerAfAD,
        "appsflyerIsRetargeting", appsflyerIsRetargeting,
        "appsflyerAdgroup", appsflyerAdgroup,
        "adjustID", adjustID,
        "adjustTrackerToken", adjustTrackerToken,
        "adjustNetwork", adjustNetwork,
        "adjustCampaign", adjustCampaign,
        "adjustAdGroup", adjustAdGroup,
        "adjustCreative", adjustCreative,
        "adjustCostType", adjustCostType,
        "adjustCostAmount", adjustCostAmount,
        "adjustCostCurrency", adjustCostCurrency);
    // clang-format on
}

// Writes the header first and the record's own members after it, in argument order. Each ToJson
// here relies on this, so the order of its arguments is the order of the keys in the text.
template <class... Members>
LogJson BasicLog::WithMembers(const Members&... members) const {
    LogJson j = LogJson::object();
    WriteHeader(j);
    Append(j, members...);
    return j;
}

void BaseOrvexLog::Send() {
    // The wrapper serialises the record now, so changes made to the record after Send do not reach
    // the queue. Nothing is posted here; the queued wrapper waits for a flush.
    LogSendService::Instance().Enqueue(DataWrapper(*this));
}

PlainFlexLog::PlainFlexLog() : clientCreateDate(FTime::CurrentTimeMillis()) {}

std::string PlainFlexLog::Event() const {
    // The class's own name, as the warehouse keys its events, without any namespace.
    std::string name = engine::DemangledTypeName(typeid(*this).name());
    // Cuts at the last dot or colon: "game::shop::BuyLog" gives "BuyLog", and a name without
    // either is returned whole.
    const auto separator = name.find_last_of(".:");
    return separator == std::string::npos ? name : name.substr(separator + 1);
}

DataWrapper PlainFlexLog::Wrap() const {
    return DataWrapper(*this);
}

void PlainFlexLog::Send() {
    LogSendService::Instance().Enqueue(Wrap());
}

// ---- action

namespace {

// State shared by all action records of the process. The mutex guards every member, because
// records may be built on different threads. A lastActionTime of -1 means that no action has been
// recorded yet.
struct ActionState {
    std::mutex mutex;
    std::string sessionGuid = engine::Guid::NewRandom().ToString();
    std::string lastAction = "GameStart";
    int64_t lastActionTime = -1;
    bool subscribed = false;
};

ActionState& Actions() {
    // Made on first use, and the language guarantees that only one thread initialises it.
    static ActionState state;
    return state;
}

}  // namespace

std::string FActionLog::SessionGuid() {
    std::lock_guard lock(Actions().mutex);
    return Actions().sessionGuid;
}

std::string FActionLog::LastAction() {
    std::lock_guard lock(Actions().mutex);
    return Actions().lastAction;
}

int64_t FActionLog::LastActionTime() {
    std::lock_guard lock(Actions().mutex);
    return Actions().lastActionTime;
}

namespace {

void SubscribeActionHooks() {
    // Only the address of tag matters: it is a stable key for both subscriptions for the life of
    // the process.
    static int tag;
    FGameObj::OnGameContinue.Add(engine::EventKey::Tag(&tag), [] { FActionLog("GameContinue").Send(); });
    FGameObj::OnGameStop.Add(engine::EventKey::Tag(&tag), [] {
        // The record is built and serialised in the handler, and the started work gets its own
        // copy of the wrapper. It is sent directly instead of waiting in the queue for a flush.
        DataWrapper wrapper(FActionLog("GameStop"));
        WarehouseThreads::Start([wrapper] { wrapper.Send(); });
    });
}

}  // namespace

// Links each action to the one before it. The first record built, "A", goes from "GameStart" to
// "A", and the next, "B", from "A" to "B"; if they are built 30 seconds apart, the second has an
// aTime of 30. Building a record moves this chain on, whether or not it is sent.
FActionLog::FActionLog(const std::string& actionName) : BaseOrvexLog("FActionLog") {
    ActionState& s = Actions();
    std::unique_lock lock(s.mutex);
    sessionUid = s.sessionGuid;
    // The first action has no predecessor, so its time is measured from the start of the session.
    if (s.lastActionTime == -1) s.lastActionTime = PlayTimeCheckService::SessionStartTime;
    aFrom = s.lastAction;
    aTo = actionName;
    aTime = static_cast<int>(FTime::CurrentTimeSec() - s.lastActionTime);
    s.lastActionTime = FTime::CurrentTimeSec();
    s.lastAction = actionName;
    // The decision is made under the lock, so exactly one constructor subscribes the hooks.
    bool subscribe = !s.subscribed;
    s.subscribed = true;
    // The lock is released before subscribing, because the hook handlers build action records
    // themselves and this mutex cannot be taken twice by one thread.
    lock.unlock();
    sessionId = FPlayerInfoRepo::SessionId();
    if (subscribe) SubscribeActionHooks();
}

LogJson FActionLog::ToJson() const {
    return WithMembers(Sort("aFrom"), aFrom, Sort("aTo"), aTo, "aTime", aTime, "sessionId", sessionId,
                       "sessionUid", sessionUid);
}

void FActionLog::Send() {
    // With the switch off nothing is queued, but the constructor has already moved the action
    // chain on.
    if (AnalyticConfigs::Instance().fCoreAnalyticActionLogEnable) BaseOrvexLog::Send();
}

// ---- ads

FAdLog::FAdLog(AdType type, const std::string& adWhere, int currentLevel, std::optional<double> adLtv)
    : BaseOrvexLog("FAdLog"), type(type), adWhere(adWhere), currentLevel(currentLevel) {
    // A given lifetime value is kept in the record and saved for the player; without one, the
    // saved value is left alone.
    if (adLtv) {
        this->adLtv = adLtv;
        FPlayerInfoRepo::Ad::SetAdLtv(adLtv);
    }
    typeCount = FPlayerInfoRepo::Ad::IncrementAdCount(type);
    // The header read adCount before this ad was counted, so it is raised by hand: after 3
    // interstitials and 2 rewarded ads, the next rewarded one carries 6. Other types do not belong
    // to that total.
    if (type == AdType::Interstitial || type == AdType::Reward) adCount += 1;
}

FAdLog::FAdLog(AdType type, const std::string& adWhere, const std::string& adPrecision,
               const std::string& adCountry, double adRev, const std::string& adNetwork,
               const std::string& adMediation, int currentLevel, std::optional<double> adLtv)
    : FAdLog(type, adWhere, currentLevel, adLtv) {
    // The delegated constructor has already counted the ad, so this one must only fill in members.
    this->adPrecision = adPrecision;
    this->adCountry = adCountry;
    this->adNetwork = adNetwork;
    this->adMediation = adMediation;
    // Negative revenue becomes 0.
    this->adRev = std::max(0.0, adRev);
}

LogJson FAdLog::ToJson() const {
    return WithMembers(Sort("type"), AdTypeName(type), Sort("adWhere"), adWhere, "currentLevel", currentLevel,
                       "adPrecision", adPrecision, "adCountry", adCountry, "adNetwork", adNetwork,
                       "adMediation", adMediation, "adRev", adRev, "typeCount", typeCount, "adLtv", adLtv);
}

// ---- funnel

FFunnelLog::FFunnelLog(const std::string& funnelName, const std::string& action, int priority,
                       int currentLevel)
    : BaseOrvexLog("FFunnelLog") {
    // Each step is stored under the funnel's name followed by its priority, so step 2 of
    // "tutorial" looks for "tutorial1". A skipped or repeated step is only reported; the record is
    // built all the same.
    if (priority != 0 && !Pool().HasKey(funnelName + std::to_string(priority - 1)))
        AnalyticLogger::Error("Dwh Log invalid logic : Funnel " + funnelName +
                              " not created in order in this device instance");
    const std::string stepKey = funnelName + std::to_string(priority);
    if (Pool().HasKey(stepKey))
        AnalyticLogger::Error("Dwh Log invalid logic : This device already joined the funnel " + funnelName +
                              " of the priority " + std::to_string(priority));
    // Saved after both checks, since otherwise the step would find its own key and report itself
    // as a repeat.
    Pool().Save(stepKey, engine::Clock::UtcNow());
    // Step 0 has just saved its own time and reads it back here, while later steps read the time
    // saved for step 0. If there is none, today's local midnight is used instead.
    auto firstDay =
        Pool().GetOrSet<engine::DateTime>(funnelName + "0", engine::Clock::LocalMidnight().ToUniversalTime());
    funnelDay = FTime::DateToString(firstDay.ToLocalTime());
    this->funnelName = funnelName;
    this->priority = std::max(0, priority);
    this->action = action;
    this->currentLevel = currentLevel;
}

LogJson FFunnelLog::ToJson() const {
    return WithMembers(Sort("funnelName"), funnelName, Sort("funnelDay"), funnelDay, Sort("priority"),
                       priority, "action", action, "currentLevel", currentLevel);
}

// ---- purchases

FInAppLog::FInAppLog(const std::string& productId, double localizedPrice, const std::string& isoCurrencyCode,
                     const std::string& where, const std::string& transactionId,
                     const std::string& purchaseToken, int currentLevel)
    : BaseOrvexLog("FInAppLog") {
    std::string code = isoCurrencyCode;
    // The code is settled before the totals are updated below, so that they never receive an empty
    // currency.
    if (code.empty()) {
        AnalyticLogger::Error(
            "Dwh Log invalid field: Null or empty currency code of InAppLog, considering it as USD");
        code = "USD";
    }
    const double clamped = std::max(0.0, localizedPrice);
    char text[64];
    // The text price has two decimals, so 12.5 becomes "12.50", while localizedPrice keeps the
    // unrounded number. A negative price has already become 0.
    std::snprintf(text, sizeof text, "%.2f", clamped);
    price = text;
    currencyCode = code;
    this->isoCurrencyCode = code;
    this->localizedPrice = clamped;
    this->productId = productId;
    this->where = where;
    this->transactionId = transactionId;
    this->purchaseToken = purchaseToken;
    this->currentLevel = currentLevel;
    // The purchase is added to the player's totals before they are read back, so inAppLtv and
    // maxInApp include it. This happens on construction, so build one record for each purchase.
    FPlayerInfoRepo::InApp::Update(clamped, code);
    InAppData ltv = FPlayerInfoRepo::InApp::InAppLtv();
    inAppLtv = ltv.total;
    maxInApp = ltv.max;
    ltvIsoCurrencyCode = ltv.isoCurrencyCode;
    FPlayerInfoRepo::InApp::SetInAppCount(FPlayerInfoRepo::InApp::InAppCount() + 1);
    // Replaces the header's value, which was read before this purchase: with 2 earlier purchases
    // the record carries 3.
    inAppCount = FPlayerInfoRepo::InApp::InAppCount();
}

LogJson FInAppLog::ToJson() const {
    return WithMembers(Sort("productId"), productId, Sort("where"), where, "price", price, "currencyCode",
                       currencyCode, "localizedPrice", localizedPrice, "isoCurrencyCode", isoCurrencyCode,
                       "transactionId", transactionId, "purchaseToken", purchaseToken, "currentLevel",
                       currentLevel, "inAppLtv", inAppLtv, "maxInApp", maxInApp, "ltvIsoCurrencyCode",
                       ltvIsoCurrencyCode);
}

// ---- levels

FLevelLog::FLevelLog(int currentLevel, const std::string& difficulty, LevelStatus status,
                     engine::TimeSpan duration, int wave)
    : BaseOrvexLog("FLevelLog"),
      currentLevel(std::max(0, currentLevel)),
      difficulty(difficulty),
      status(status),
      duration(static_cast<int>(duration.Ticks() / engine::TimeSpan::TicksPerSecond)),
      wave(wave) {}

std::string FLevelLog::LevelId() const {
    // Level 5 on "normal" gives "5_Difficulty_normal", so each difficulty has its own pass entry
    // and its own counts.
    return std::to_string(currentLevel) + "_Difficulty_" + difficulty;
}

// Settles the status, level and counts before the record is queued. Each call counts as one play,
// so call it once for each attempt.
void FLevelLog::Send() {
    const std::string passedKey = "HasPassedLevel_" + LevelId();
    Pool().Compute<std::optional<int64_t>>(passedKey, [&](bool has, std::optional<int64_t> old) {
        if (has) {
            // With an entry already stored, a fail or pass becomes its replay form and other
            // statuses stay as they are. Returning the old value keeps the time of the first pass.
            if (status == LevelStatus::Fail) status = LevelStatus::ReplayFail;
            if (status == LevelStatus::Pass) status = LevelStatus::ReplayPass;
            return old;
        }
        if (status == LevelStatus::Pass) {
            FPlayerInfoRepo::SetMaxPassedLevel(currentLevel);
            return std::optional<int64_t>(FTime::CurrentTimeSec());
        }
        return std::optional<int64_t>();
    });
    // Read again because the header took the level before SetMaxPassedLevel may have run above.
    level = FPlayerInfoRepo::MaxPassedLevel();
    const bool failed = status == LevelStatus::Fail || status == LevelStatus::ReplayFail;
    // A result that is not a failure still reads the count without raising it. Starting from 0,
    // fail, fail, pass gives fail counts of 1, 2, 2 and play counts of 1, 2, 3.
    failCount = Pool().Compute<int>("Fail_Count_Level_" + LevelId(),
                                    [&](bool, int old) { return old + (failed ? 1 : 0); });
    playCount = Pool().Compute<int>("Play_Count_Level_" + LevelId(), [](bool, int old) { return old + 1; });
    // This has to come last, because queueing serialises the record and later changes would be
    // lost.
    BaseOrvexLog::Send();
}

LogJson FLevelLog::ToJson() const {
    return WithMembers(Sort("currentLevel"), currentLevel, Sort("difficulty"), difficulty, Sort("status"),
                       LevelStatusName(status), "duration", duration, "wave", wave, "failCount", failCount,
                       "playCount", playCount);
}

// ---- properties, resources, retention, sessions

FPropertyLog::FPropertyLog(const std::string& pName, const std::string& pValue, int priority,
                           int currentLevel)
    : BaseOrvexLog("FPropertyLog"),
      pName(pName),
      pValue(pValue),
      priority(std::max(0, priority)),
      currentLevel(currentLevel) {}

LogJson FPropertyLog::ToJson() const {
    return WithMembers(Sort("pName"), pName, Sort("pValue"), pValue, "priority", priority, "currentLevel",
                       currentLevel);
}

// A negative amount is stored as 0, so the direction of a flow is told by flowType and not by the
// sign.
FResourceLog::FResourceLog(FlowType flowType, const std::string& itemType, const std::string& currency,
                           const std::string& itemId, int64_t amount, int currentLevel)
    : BaseOrvexLog("FResourceLog"),
      flowType(flowType),
      itemType(itemType),
      currency(currency),
      itemId(itemId),
      amount(std::max<int64_t>(0, amount)),
      currentLevel(currentLevel) {}

LogJson FResourceLog::ToJson() const {
    return WithMembers(Sort("flowType"), FlowTypeName(flowType), Sort("itemType"), itemType, Sort("currency"),
                       currency, "itemId", itemId, "amount", amount, "currentLevel", currentLevel);
}

FRetentionLog::FRetentionLog(int day, const engine::DateTime& localDate)
    : BaseOrvexLog("FRetentionLog"), day(day), localDate(FTime::DateToString(localDate)) {}

LogJson FRetentionLog::ToJson() const {
    return WithMembers("day", day, "localDate", localDate);
}

FSessionLog::FSessionLog(const std::string& gameMode, engine::TimeSpan sessionTime, int currentLevel)
    : BaseOrvexLog("FSessionLog"), gameMode(gameMode), currentLevel(currentLevel) {
    sessionId = FPlayerInfoRepo::SessionId();
    // Part seconds are cut off: 90.7 seconds becomes 90.
    this->sessionTime = static_cast<int>(sessionTime.Ticks() / engine::TimeSpan::TicksPerSecond);
    const int64_t seconds = this->sessionTime;
    // Adds the whole seconds to a stored total for this mode: sessions of 120 and then 60 seconds
    // give 120 and 180. The total moves on construction, not on Send.
    modeTotalTime = Pool().Compute<int64_t>("Session_Total_" + gameMode,
                                            [&](bool, int64_t old) { return old + seconds; });
}

LogJson FSessionLog::ToJson() const {
    return WithMembers(Sort("gameMode"), gameMode, "sessionId", sessionId, "sessionTime", sessionTime,
                       "currentLevel", currentLevel, "modeTotalTime", modeTotalTime);
}

// ---- wrappers

std::string WithoutControlCharacters(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Bytes are read as unsigned so that the bytes of non-ASCII UTF-8 text, 0x80 and above, are
    // kept; as signed values they could compare below 0x20 and be dropped. Tabs and line breaks
    // are removed too.
    for (unsigned char c : text)
        if (c >= 0x20 && c != 0x7f) out.push_back(static_cast<char>(c));
    return out;
}

DataWrapper::DataWrapper(const IFlexLog& record)
    : clientSendTime(record.CreatedTime()),
      event(record.Event()),
      packageName(FDeviceInfoRepo::PackageName),
      platform(FDeviceInfoRepo::Platform) {
    // The record travels as JSON text inside a string member. dump throws on text that is not
    // valid UTF-8, so such a record fails here, before it can reach the queue.
    data = record.ToJson().dump();
}

DataWrapper::DataWrapper(const std::string&, std::string data, int64_t clientSendTime, std::string event)
    : clientSendTime(clientSendTime),
      event(std::move(event)),
      packageName(FDeviceInfoRepo::PackageName),
      platform(FDeviceInfoRepo::Platform) {
    this->data = std::move(data);
}

std::string DataWrapper::URL() const {
    return SdkSettings::LogHost() + SinglePath;
}

LogJson DataWrapper::ToJson() const {
    LogJson j;
    // The null value turns into an object on this first assignment.
    j["data"] = data;
    j["clientSendTime"] = clientSendTime;
    j["event"] = event;
    j["packageName"] = packageName;
    j["platform"] = platform;
    j["URL"] = URL();
    return j;
}

DataWrapper DataWrapper::FromJson(const nlohmann::json& j) {
    DataWrapper w;
    // Only the data is required: at throws when it is missing, while the other members fall back
    // to 0 or an empty string. The URL is not read back, because it is worked out from the current
    // host.
    w.data = j.at("data").get<std::string>();
    w.clientSendTime = j.value("clientSendTime", int64_t{0});
    w.event = j.value("event", std::string());
    w.packageName = j.value("packageName", std::string());
    w.platform = j.value("platform", std::string());
    return w;
}

void to_json(nlohmann::json& j, const DataWrapper& w) {
    // Goes through the same text that is posted, so the stored form and the sent form cannot drift
    // apart.
    j = nlohmann::json::parse(w.ToJsonText());
}
void from_json(const nlohmann::json& j, DataWrapper& w) {
    w = DataWrapper::FromJson(j);
}

bool DataWrapper::ValidateResponse(const std::string& answer) {
    // Control characters are removed before the comparison, so a success answer that ends in a
    // carriage return and a line feed still matches.
    const std::string clean = WithoutControlCharacters(answer);
    return clean == "Request processed successfully." || clean == "Request processed successfully.\n";
}

void DataWrapper::Send() const {
    // With sending switched off or no host set, this returns without an error, so a normal return
    // does not prove that the record was delivered.
    if (AnalyticConfigs::Instance().fCoreAnalyticShouldNotSendLogToServer) return;
    if (SdkSettings::LogHost().empty()) return;
    HttpRequest request(URL(), engine::HttpMethod::Post, ToJsonText());
    request.Timeout = LogSendService::RequestTimeout;
    request.Invoke();
    auto answer = request.Result();
    if (!answer || answer->empty()) {
        // The request's own failure is passed on when there is one, as it says more than the
        // general error below.
        if (auto failure = request.Exception()) std::rethrow_exception(failure);
        throw std::runtime_error("the log endpoint gave an empty answer");
    }
    // An unexpected answer is logged and not thrown, so the caller sees a normal return.
    if (!ValidateResponse(*answer))
        AnalyticLogger::Error(event + " has been sent failed with the response of: " + *answer);
}

BatchWrapper::BatchWrapper(const std::vector<DataWrapper>& wrappers) {
    nlohmann::json texts = nlohmann::json::array();
    // Each element is a wrapper's JSON text held as a string, not a nested object, so two wrappers
    // give an array of two strings. An empty list gives "[]".
    for (const auto& w : wrappers) texts.push_back(w.ToJsonText());
    data = texts.dump();
}

std::string BatchWrapper::URL() const {
    return SdkSettings::LogHost() + BatchPath;
}

void BatchWrapper::Send() const {
    // Unlike DataWrapper::Send, a missing host throws here, so the caller can tell that the batch
    // did not go out.
    if (SdkSettings::LogHost().empty()) throw std::runtime_error("no log endpoint is set");
    HttpRequest request(URL(), engine::HttpMethod::Post, data);
    request.Timeout = LogSendService::RequestTimeout;
    request.Invoke();
    auto answer = request.Result();
    if (!answer || answer->empty()) {
        if (auto failure = request.Exception()) std::rethrow_exception(failure);
        throw std::runtime_error("the log endpoint gave an empty answer");
    }
    // Errors reported for single records are logged and the call still returns normally. The same
    // goes for an answer that cannot be read as a BatchProcessResponse.
    try {
        auto response = nlohmann::json::parse(WithoutControlCharacters(*answer)).get<BatchProcessResponse>();
        for (const auto& error : response.errors)
            AnalyticLogger::Error(error.data +
                                  " has been sent failed with the response of: " + error.exception);
    } catch (...) {
    }
}

BatchWrapper MessageBatch::Wrap() const {
    std::vector<DataWrapper> wrappers;
    // Each record is serialised here, in list order, so every pointer in records must be set.
    for (const auto& record : records) wrappers.emplace_back(*record);
    return BatchWrapper(wrappers);
}
