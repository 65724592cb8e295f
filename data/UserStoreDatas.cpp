/*
 * Runs shop purchases and the daily reset on counters that pair an item id with today's purchases.
 * A purchase passes the limit check and hands its price to the config's Use; a paid answer leads
 * to GrantPurchase, which counts, gives the goods, saves and then raises the store event. OpenGame
 * redraws the deals and zeroes the counters when the day has changed. Catalogue entries are found
 * by id when needed and are not part of the save.
 */
#include "data/UserStoreDatas.h"

#include <algorithm>
#include <utility>

#include "data/CostPlatform.h"
#include "data/StoreConfigs.h"
#include "platform/core/Clock.h"
#include "shell/GameUtils.h"

// Static, so listeners can subscribe before any UserStoreDatas exists and stay subscribed when one
// is replaced.
engine::Event<UserStoreData&> UserStoreDatas::onStoreCallback;
engine::Event<bool> UserStoreDatas::onRemoveAdsCallback;
engine::Event<int32_t, std::string> UserStoreDatas::onClaimFreeItemCallback;
engine::Event<int32_t, std::string> UserStoreDatas::onIAPPurchaseCallback;
engine::Event<BoosterCommodity, std::string> UserStoreDatas::onUseBoosterCallback;

namespace {
constexpr const char* kLockedItemSound = "ev_shop_select_locked_item";
constexpr int32_t kSkipAdsTicketId = static_cast<int32_t>(BoosterType::SkipadsTicket);
}  // namespace

// ---------------------------------------------------------------- one counter

const StoreConfig* UserStoreData::Config() const {
    // Only a found entry is kept. A lookup that came back empty is repeated on the next call, so a
    // catalogue that appears later is still picked up.
    if (!configLooked || !config) {
        config = StoreConfigs::FindShared(id);
        configLooked = true;
    }
    return config.get();
}

bool UserStoreData::LimitPurchase() const {
    const StoreConfig* item = Config();
    if (!item) return false;
    // A limit of -1 means no limit. With a limit of 3, two purchases still allow one more and
    // three refuse it.
    if (item->limitInDay == -1) return true;
    return currentReward < item->limitInDay;
}

int32_t UserStoreData::LimitInDay() const {
    const StoreConfig* item = Config();
    if (!item) return -1;
    // Without a limit the result only sinks: -1 after no purchase, -3 after two. Ask LimitPurchase
    // whether buying is allowed.
    return item->limitInDay - currentReward;
}

// ---------------------------------------------------------------- the part

std::vector<std::unique_ptr<UserStoreData>>& UserStoreDatas::Stores() {
    // The list can be absent, so it is created before the first use.
    if (!stores) stores.emplace();
    return *stores;
}

void UserStoreDatas::Init() {
    BaseUserData::Init();
    stores.emplace();
    // Stamps today, so an OpenGame on the same day keeps the deals drawn below.
    timeLogin = GameUtils::GetLocalLongTime();
    isUnlock = false;
    isShowFxUnlock = false;
    RefreshDailyDeal();
}

void UserStoreDatas::OpenGame() {
    BaseUserData::OpenGame();
    // A new day is a new day of the year: the year is not compared.
    const int today = engine::Clock::Now().DayOfYear();
    if (today == GameUtils::GetLocalTimeByLong(timeLogin).DayOfYear()) return;
    RefreshDailyDeal();
    for (auto& entry : Stores())
        if (entry) entry->ResetNewDay();
    // Moving the stamp stops a second opening today from resetting the counters and giving the
    // ticket again.
    timeLogin = GameUtils::GetLocalLongTime();
    ReceiveNewDayLegendship();
    Save();
}

void UserStoreDatas::PurchaseItem(const StoreConfig& config, std::function<void(bool)> callback) {
    UserStoreData* entry = GetUserStoreData(config.id);
    if (entry && !entry->LimitPurchase()) {
        if (callback) callback(false);
        CostPlatform::PlaySound(kLockedItemSound);
        return;
    }
    if (!config.IsCanUse()) return;
    // The answer may come frames later (an ad, a store sheet): the counter is looked up again
    // then, and an item without a counter is bought without counting against a limit.
    const int32_t itemId = config.id;
    std::shared_ptr<const StoreConfig> shared = StoreConfigs::FindShared(itemId);
    // The captured share keeps a catalogue entry alive until the answer comes. A config from
    // elsewhere is held by bare address, so its owner must keep it until then.
    const StoreConfig* item = shared.get() == &config ? shared.get() : &config;
    // Lasts until this function returns, so it covers the call to Use but not an answer that
    // arrives later.
    CostPlatform::GrantScope grant({kPurchaseGrant, std::to_string(itemId)});
    config.Use(
        [this, itemId, item, shared, callback = std::move(callback)](bool paid) {
            if (!paid) return;
            GrantPurchase(itemId, *item);
            if (callback) callback(true);
        },
        "");
}

void UserStoreDatas::GrantPurchase(int32_t itemId, const StoreConfig& item) {
    // Stands in for a missing counter, so listeners see a count of 1. It dies with this call, so
    // they must not keep the reference.
    UserStoreData uncounted(itemId, 0);
    UserStoreData* counter = GetUserStoreData(itemId);
    if (!counter) counter = &uncounted;
    counter->Purchase();
    item.OnClaim();
    if (item.cost.type == CostType::IAP) isPurchased = true;
    // Count, goods and purchase flag are all set before the save, and listeners run after it.
    Save();
    onStoreCallback.Invoke(*counter);
}

bool UserStoreDatas::IsTransactionGranted(const std::string& transactionId) const {
    return grantedTransactions &&
           std::find(grantedTransactions->begin(), grantedTransactions->end(), transactionId) !=
               grantedTransactions->end();
}

void UserStoreDatas::AddGrantedTransaction(const std::string& transactionId) {
    if (IsTransactionGranted(transactionId)) return;
    if (!grantedTransactions) grantedTransactions.emplace();
    grantedTransactions->push_back(transactionId);
    Save();
}

bool UserStoreDatas::TryAddUserStoreData(const StoreConfig& config, UserStoreData*& data) {
    if (UserStoreData* existing = GetUserStoreData(config.id)) {
        data = existing;
        return true;
    }
    // Each counter has its own allocation, so the returned pointer survives growth of the list. It
    // ends when RefreshDailyDeal removes that counter.
    Stores().push_back(std::make_unique<UserStoreData>(config.id, 0));
    data = Stores().back().get();
    Save();
    return false;
}

UserStoreData* UserStoreDatas::GetUserStoreData(int32_t id) {
    for (auto& entry : Stores())
        if (entry && entry->id == id) return entry.get();
    return nullptr;
}

bool UserStoreDatas::TryGetUserStoreData(int32_t id, UserStoreData*& data) {
    data = GetUserStoreData(id);
    return data != nullptr;
}

std::vector<const StoreConfig*> UserStoreDatas::GetDailyDeals() const {
    std::vector<const StoreConfig*> out;
    if (!stores) return out;
    // Config may find no entry, so the result can hold null pointers that callers must check.
    for (const auto& entry : *stores)
        if (entry && IsDailyDealId(entry->id)) out.push_back(entry->Config());
    return out;
}

void UserStoreDatas::RefreshDailyDeal() {
    auto& list = Stores();
    // Goes backwards so that an erase shifts only entries already visited. Ids 5, 301 and 302
    // leave just 5; null entries go as well.
    for (std::size_t i = list.size(); i-- > 0;)
        if (!list[i] || IsDailyDealId(list[i]->id)) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    // Without a catalogue the old deals are already gone and none replace them.
    if (!catalogue) return;
    for (const StoreConfig* deal : catalogue->GetNewRandomDeal()) {
        UserStoreData* added = nullptr;
        TryAddUserStoreData(*deal, added);
    }
}

float UserStoreDatas::GetAdsLossRate() const {
    return std::clamp(_adsLossRate, 1.0f, 3.0f);
}

float UserStoreDatas::IncreaseAdsLossRate() {
    // The stored rate itself stays within 1 to 3: 1.0 becomes 1.2, and 2.9 stops at 3.0.
    _adsLossRate = std::clamp(_adsLossRate + adsLossRateStep, 1.0f, 3.0f);
    Save();
    return _adsLossRate;
}

void UserStoreDatas::RemoveAds(bool isOn) {
    isRemoveAds = isOn;
    Save();
    // Raised on every call, even when the flag keeps its value.
    onRemoveAdsCallback.Invoke(isRemoveAds);
}

void UserStoreDatas::UnlockStore(bool isOn) {
    isUnlock = isOn;
    Save();
}

void UserStoreDatas::ShowFxUnlockStore(bool isOn) {
    isShowFxUnlock = isOn;
    Save();
}

// Has no day check of its own and relies on OpenGame to call it once per new day and to save
// afterwards. Only the first matching reward is given.
void UserStoreDatas::ReceiveNewDayLegendship() {
    if (!isRemoveAds) return;
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    if (!catalogue) return;
    for (const RewardConfig& reward : catalogue->noAdsPackage.rewards) {
        if (reward.type == RewardType::Booster && reward.id == kSkipAdsTicketId) {
            reward.ClaimReward("NoAds");
            return;
        }
    }
}
