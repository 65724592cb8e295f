#include "online/sdk/FPlayerInfoRepo.h"

#include "online/sdk/FDataPool.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "online/sdk/FTime.h"
#include "platform/core/FreshGame.h"

namespace {

struct Cached {
    std::optional<std::string> accountId;
    std::optional<int64_t> firstLogIn;
    std::optional<engine::DateTime> firstLogInDateTime;
    std::optional<int> maxPassedLevel;
    std::optional<int> sessionId;
    std::optional<std::string> installVersion;
    std::optional<int> inAppCount;
    bool adLtvRead = false;
    std::optional<double> adLtv;
};

Cached& cached() {
    static Cached c;
    return c;
}

FConcurrentDict<AdType, int>& AdCounts() {
    static FConcurrentDict<AdType, int> counts;
    return counts;
}

FDataPool& Pool() {
    return FDataPool::Instance();
}

}  // namespace

std::mutex& FPlayerInfoRepo::Mutex() {
    static std::mutex mutex;
    return mutex;
}

void FPlayerInfoRepo::ResetCache() {
    std::lock_guard lock(Mutex());
    cached() = Cached{};
    AdCounts().Clear();
}

std::string FPlayerInfoRepo::AccountID() {
    std::lock_guard lock(Mutex());
    if (!cached().accountId)
        cached().accountId = Pool().GetOrDefault<std::string>(AccountIdKey, FDeviceInfoRepo::DeviceId);
    return *cached().accountId;
}

void FPlayerInfoRepo::SetAccountID(const std::string& id) {
    std::lock_guard lock(Mutex());
    cached().accountId = id;
    Pool().Save(AccountIdKey, id);
}

int64_t FPlayerInfoRepo::FirstLogInMillis() {
    std::lock_guard lock(Mutex());
    if (!cached().firstLogIn)
        cached().firstLogIn = Pool().GetOrSet<int64_t>(CreateDateKey, FTime::CurrentTimeMillis());
    return *cached().firstLogIn;
}

void FPlayerInfoRepo::SetFirstLogInMillis(int64_t millis) {
    std::lock_guard lock(Mutex());
    cached().firstLogIn = millis;
    cached().firstLogInDateTime.reset();
    Pool().Save(CreateDateKey, millis);
}

engine::DateTime FPlayerInfoRepo::FirstLogInDateTime() {
    int64_t millis = FirstLogInMillis();
    std::lock_guard lock(Mutex());
    if (!cached().firstLogInDateTime)
        cached().firstLogInDateTime = engine::DateTime::FromUnixTimeMilliseconds(millis).ToLocalTime();
    return *cached().firstLogInDateTime;
}

engine::DateTime FPlayerInfoRepo::FirstLoginDate() {
    return FirstLogInDateTime().Date();
}

int FPlayerInfoRepo::MaxPassedLevel() {
    std::lock_guard lock(Mutex());
    if (!cached().maxPassedLevel) cached().maxPassedLevel = Pool().GetOrSet<int>(MaxLevelKey, 0);
    return *cached().maxPassedLevel;
}

void FPlayerInfoRepo::SetMaxPassedLevel(int level) {
    int current = MaxPassedLevel();
    if (level <= current) return;
    std::lock_guard lock(Mutex());
    cached().maxPassedLevel = level;
    Pool().Save(MaxLevelKey, level);
}

int FPlayerInfoRepo::SessionId() {
    std::lock_guard lock(Mutex());
    if (!cached().sessionId)
        cached().sessionId = Pool().Compute<int>(SessionCountKey, [](bool, int old) { return old + 1; });
    return *cached().sessionId;
}

std::string FPlayerInfoRepo::InstallVersion() {
    std::lock_guard lock(Mutex());
    if (!cached().installVersion)
        cached().installVersion =
            Pool().GetOrSet<std::string>(InstallVersionKey, FDeviceInfoRepo::AppVersion);
    return *cached().installVersion;
}

std::string FPlayerInfoRepo::AbTestingVariable() {
    return abTestingVariableSource ? abTestingVariableSource() : std::string();
}

std::string FPlayerInfoRepo::AbTestingValue() {
    return abTestingValueSource ? abTestingValueSource() : std::string();
}

// ---- purchases

int FPlayerInfoRepo::InApp::InAppCount() {
    std::lock_guard lock(Mutex());
    if (!cached().inAppCount) cached().inAppCount = Pool().GetOrSet<int>(CountKey, 0);
    return *cached().inAppCount;
}

void FPlayerInfoRepo::InApp::SetInAppCount(int count) {
    std::lock_guard lock(Mutex());
    cached().inAppCount = count;
    Pool().Save(CountKey, count);
}

namespace {
using LtvMap = std::map<std::string, InAppData>;
}

InAppData FPlayerInfoRepo::InApp::InAppLtv() {
    InAppData best;
    Pool().Compute<LtvMap>(LtvKey, [&](bool, LtvMap map) {
        const InAppData* top = nullptr;
        for (const auto& [code, entry] : map)
            if (!top || entry.count > top->count) top = &entry;
        best = top ? *top : InAppData{0, 0, 0, "unknown"};
        return map;
    });
    return best;
}

void FPlayerInfoRepo::InApp::Update(double amount, const std::string& isoCurrencyCode) {
    Pool().Compute<LtvMap>(LtvKey, [&](bool, LtvMap map) {
        auto [it, added] = map.try_emplace(isoCurrencyCode, InAppData{0, 0, 0, isoCurrencyCode});
        it->second.total += amount;
        it->second.max = std::max(it->second.max, amount);
        it->second.count += 1;
        return map;
    });
}

// ---- ads

std::optional<double> FPlayerInfoRepo::Ad::AdLtv() {
    std::lock_guard lock(Mutex());
    if (!cached().adLtvRead) {
        cached().adLtv = Pool().GetOrSet<std::optional<double>>(LtvKey, std::nullopt);
        cached().adLtvRead = true;
    }
    return cached().adLtv;
}

void FPlayerInfoRepo::Ad::SetAdLtv(std::optional<double> value) {
    std::lock_guard lock(Mutex());
    cached().adLtv = value;
    cached().adLtvRead = true;
    Pool().Save(LtvKey, value);
}

std::string FPlayerInfoRepo::Ad::KeyOf(AdType type) {
    return std::string("Analytic_SDK_Data_") + AdTypeName(type) + "_Ad_Count";
}

int FPlayerInfoRepo::Ad::AdCountOf(AdType type) {
    return AdCounts().Compute(type, [&](bool present, int value) {
        return present ? value : Pool().GetOrSet<int>(KeyOf(type), 0);
    });
}

void FPlayerInfoRepo::Ad::SetAdCountOf(AdType type, int value) {
    AdCounts().Compute(type, [&](bool, int) {
        Pool().Save(KeyOf(type), value);
        return value;
    });
}

int FPlayerInfoRepo::Ad::IncrementAdCount(AdType type) {
    return AdCounts().Compute(type, [&](bool, int) {
        return Pool().Compute<int>(KeyOf(type), [](bool has, int old) { return has ? old + 1 : 1; });
    });
}

// ---- game-defined properties

nlohmann::json FPlayerInfoRepo::SelfDefine::Properties() {
    auto properties = Pool().GetOrDefault<nlohmann::json>(Key, nlohmann::json::object());
    return properties.is_object() ? properties : nlohmann::json::object();
}

void FPlayerInfoRepo::SelfDefine::AddProperty(const std::string& name, const nlohmann::json& value) {
    AddProperties(nlohmann::json{{name, value}});
}

// Read, change and store as one locked step, so two writers never lose each other's entries.
void FPlayerInfoRepo::SelfDefine::AddProperties(const nlohmann::json& properties) {
    Pool().Compute<nlohmann::json>(Key, [&](bool, nlohmann::json stored) {
        if (!stored.is_object()) stored = nlohmann::json::object();
        for (const auto& [name, value] : properties.items()) stored[name] = value;
        return stored;
    });
}

void FPlayerInfoRepo::SelfDefine::RemoveProperty(const std::string& name) {
    RemoveProperties({name});
}

void FPlayerInfoRepo::SelfDefine::RemoveProperties(const std::vector<std::string>& names) {
    Pool().Compute<nlohmann::json>(Key, [&](bool, nlohmann::json stored) {
        if (!stored.is_object()) stored = nlohmann::json::object();
        for (const auto& name : names) stored.erase(name);
        return stored;
    });
}

void FPlayerInfoRepo::SelfDefine::Clear() {
    Pool().Delete(Key);
}

namespace {
// A fresh game reads the stored player facts again.
const engine::FreshGame::Entry freshGame{&FPlayerInfoRepo::ResetCache};
}  // namespace
