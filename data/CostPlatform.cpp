#include "data/CostPlatform.h"

#include <memory>

#include "data/IAPConfigs.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/services/AdsService.h"
#include "platform/services/ServiceFrames.h"
#include "platform/services/StoreService.h"
#include "shell/SoundManager.h"

namespace {

CostPlatform::Facades& Installed() {
    static engine::Fresh<CostPlatform::Facades> facades;
    return facades;
}

// Pending waits for an ad belong to this token, so they live as long as the program does.
std::shared_ptr<const void> WaitOwner() {
    static const auto owner = std::make_shared<int>(0);
    return owner;
}

// Answers true only for an ad that was completed; any other result except NotReady gives false.
void ShowReadyAd(engine::AdsService& ads, const std::string& where, CostPlatform::Done done) {
    ads.Show(where, [done = std::move(done)](engine::AdResult result) {
        // An ad that vanished between the check and the show is an ad that never became ready.
        if (result == engine::AdResult::NotReady) return;
        if (done) done(result == engine::AdResult::Completed);
    });
}

// Shows an ad at once when one is ready, otherwise waits and looks a single time more. `done` is
// moved into whichever path is taken, so it cannot be called from both.
void StandInShowVideoReward(const std::string& where, CostPlatform::Done done) {
    engine::AdsService* ads = engine::AdsService::Current();
    if (ads && ads->IsReady()) {
        ShowReadyAd(*ads, where, std::move(done));
        return;
    }
    // One frame, then the wait, then a last look; an ad still missing is never answered.
    auto waited = std::make_shared<double>(0);
    bool firstFrame = true;
    engine::ServiceFrames::EveryFrame(
        WaitOwner(), [where, done = std::move(done), waited, firstFrame](double delta) mutable {
            // The first call only lets a frame pass and its delta is not counted. With frames of
            // 0.5 seconds, calls two to five bring the wait to 2.0 and the fifth one looks for the
            // ad; one that became ready earlier is not shown before that.
            if (firstFrame) {
                firstFrame = false;
                return true;
            }
            *waited += delta;
            if (*waited < CostPlatform::kAdWaitSeconds) return true;
            // Asked for again because the service may have been replaced or removed during the
            // wait.
            engine::AdsService* later = engine::AdsService::Current();
            if (later && later->IsReady())
                ShowReadyAd(*later, where, std::move(done));
            else
                engine::Log::Info("No rewarded ad ready at " + where);
            // Ends the wait whether or not an ad was shown; the branches above return true to be
            // called again.
            return false;
        });
}

engine::ProductKind KindOf(IAPType type) {
    switch (type) {
        case IAPType::Consumable:
            return engine::ProductKind::Consumable;
        case IAPType::Subscription:
            return engine::ProductKind::Subscription;
        default:
            return engine::ProductKind::NonConsumable;
    }
}

// The stand-in store is started on the first ask (and asked again while it has not come up),
// with one product per catalogue row.
engine::StoreService* StartedStore() {
    engine::StoreService* store = engine::StoreService::Current();
    // Also returns early for a store that is already up, so the product list is built only while
    // it is still needed.
    if (!store || store->IsInitialized()) return store;
    std::vector<engine::StoreProduct> products;
    if (auto catalogue = IAPConfigs::Instance()) {
        for (const IAPConfig& row : catalogue->configs) {
            // A row without a store key cannot be asked for by key, so it is not offered to the
            // store.
            if (row.keyIAP.empty()) continue;
            products.push_back({row.keyIAP, KindOf(row.type), row.keyIAP, row.GetCostString()});
        }
    }
    store->Initialize(std::move(products));
    return store;
}

// Asking has a side effect: it starts the store. The state is read again afterwards, since the
// store may not be up when Initialize returns.
bool StandInIsInitialized() {
    engine::StoreService* store = StartedStore();
    return store && store->IsInitialized();
}

void StandInBuyProduct(const std::string& key, const std::string& where, CostPlatform::Done done) {
    engine::StoreService* store = StartedStore();
    if (!store || !store->IsInitialized()) {
        engine::Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    if (!store->IsAvailable(key)) {
        engine::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    engine::Log::Info("Purchasing " + key + " at " + where);
    // The key, the placement and the callback are captured by value, because the answer may come
    // after this function has returned.
    store->Purchase(key, [key, where, done = std::move(done)](engine::PurchaseResult result) {
        // A deferred payment answers again when it is charged or refused.
        if (result == engine::PurchaseResult::Pending) return;
        if (result != engine::PurchaseResult::Purchased) {
            // Listeners hear the failure before the buyer does, the same order as for a success.
            CostPlatform::onPurchaseCompleted.Invoke(false, std::nullopt);
            if (done) done(false);
            return;
        }
        IAPPurchaseData data;
        data.keyIAP = key;
        data.where = where;
        // The store is looked up anew when the answer comes, and without one there is no receipt
        // to check, so the purchase is reported as failed below.
        engine::StoreService* answered = engine::StoreService::Current();
        engine::StoreReceiptFields fields;
        if (answered) {
            data.transactionID = answered->TransactionId(key);
            data.receipt = answered->Receipt(key);
            data.localizedPriceString = answered->LocalPrice(key);
        }
        // Nothing is granted on a receipt the store did not sign for this product.
        if (!answered || !answered->VerifyReceipt(data.receipt, fields) || fields.productId != key) {
            engine::Log::Error("Purchase receipt rejected: " + key);
            CostPlatform::onPurchaseCompleted.Invoke(false, std::nullopt);
            if (done) done(false);
            return;
        }
        // The receipt is already accepted here; a missing local price only falls back to the
        // catalogue's text and does not fail the purchase.
        if (data.localizedPriceString.empty())
            if (const IAPConfig* row = data.Config()) data.localizedPriceString = row->GetCostString();
        engine::Log::Info("Product purchase completed.");
        CostPlatform::onPurchaseCompleted.Invoke(true, data);
        if (done) done(true);
        // Finished last, after the buyer's callback has granted the goods. If the game dies before
        // this point the transaction is still open and the store can hand it back; finishing
        // earlier could lose a paid purchase.
        answered->FinishTransaction(data.transactionID);
    });
}

// Tries the store's own text first and falls back to the catalogue when the store is not up or has
// no price for the key. An unknown key gives an empty text.
std::string StandInFormatMoneyLocal(const std::string& key) {
    if (engine::StoreService* store = StartedStore(); store && store->IsInitialized()) {
        std::string local = store->LocalPrice(key);
        if (!local.empty()) return local;
    }
    auto catalogue = IAPConfigs::Instance();
    const IAPConfig* row = catalogue ? catalogue->GetIAPConfigByKey(key) : nullptr;
    return row ? row->GetCostString() : std::string();
}

}  // namespace

void CostPlatform::ShowVideoReward(const std::string& where, Done done) {
    if (Installed().showVideoReward) return Installed().showVideoReward(where, std::move(done));
    StandInShowVideoReward(where, std::move(done));
}

void CostPlatform::ShowInterstitial(const std::string& where) {
    if (Installed().showInterstitial) return Installed().showInterstitial(where);
    engine::AdsService* ads = engine::AdsService::Current();
    if (!ads || !ads->IsReady()) {
        engine::Log::Info("No interstitial ready at " + where);
        return;
    }
    // The result is ignored, as nothing is granted for this ad.
    ads->Show(where, [](engine::AdResult) {});
}

bool CostPlatform::IsInitialized() {
    if (Installed().isInitialized) return Installed().isInitialized();
    return StandInIsInitialized();
}

void CostPlatform::BuyProduct(const std::string& key, const std::string& where, Done done) {
    if (Installed().buyProduct) return Installed().buyProduct(key, where, std::move(done));
    StandInBuyProduct(key, where, std::move(done));
}

std::string CostPlatform::FormatMoneyLocal(const std::string& key) {
    if (Installed().formatMoneyLocal) return Installed().formatMoneyLocal(key);
    return StandInFormatMoneyLocal(key);
}

void CostPlatform::PlaySound(const std::string& clip) {
    if (Installed().playSound) return Installed().playSound(clip);
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(clip);
}

const CostPlatform::Facades& CostPlatform::InstalledFacades() {
    return Installed();
}

// Replaces the whole set, so members put in earlier by InstallPurchases or InstallAds are lost
// unless `facades` carries them too.
void CostPlatform::Install(Facades facades) {
    Installed() = std::move(facades);
}

void CostPlatform::InstallPurchases(
    std::function<bool()> isInitialized,
    std::function<void(const std::string&, const std::string&, Done)> buyProduct,
    std::function<std::string(const std::string&)> formatMoneyLocal) {
    Installed().isInitialized = std::move(isInitialized);
    Installed().buyProduct = std::move(buyProduct);
    Installed().formatMoneyLocal = std::move(formatMoneyLocal);
}

void CostPlatform::InstallAds(std::function<void(const std::string& where, Done done)> showVideoReward,
                              std::function<void(const std::string& where)> showInterstitial) {
    Installed().showVideoReward = std::move(showVideoReward);
    Installed().showInterstitial = std::move(showInterstitial);
}

// ---------------------------------------------------------------- purchase grants

namespace {

// Built on first use, so a registration made during static initialisation in another source file
// finds it ready.
std::map<std::string, CostPlatform::GrantEntry>& Grants() {
    static std::map<std::string, CostPlatform::GrantEntry> grants;
    return grants;
}

CostPlatform::PurchaseGrant& Current() {
    static CostPlatform::PurchaseGrant current;
    return current;
}

}  // namespace

// Registering a kind again replaces its entry, and a pointer from an earlier FindGrant then sees
// the new one.
void CostPlatform::RegisterGrant(const std::string& kind, GrantEntry entry) {
    Grants()[kind] = std::move(entry);
}

// An entry without a grant function counts as not registered, so a caller can call `grant` on any
// entry it gets.
const CostPlatform::GrantEntry* CostPlatform::FindGrant(const std::string& kind) {
    auto it = Grants().find(kind);
    return it == Grants().end() || !it->second.grant ? nullptr : &it->second;
}

// The map is walked in the sorted order of the kind names and the first entry that gives an
// argument wins, so two kinds should not claim the same row.
std::optional<CostPlatform::PurchaseGrant> CostPlatform::DefaultGrant(int32_t iapId) {
    for (const auto& [kind, entry] : Grants())
        if (entry.defaultArg)
            if (std::optional<std::string> arg = entry.defaultArg(iapId)) return PurchaseGrant{kind, *arg};
    return std::nullopt;
}

// The grant in force is moved aside before the new one is set. With scope B opened inside scope A,
// the end of B brings A back; scopes must therefore end in reverse order of their start.
CostPlatform::GrantScope::GrantScope(PurchaseGrant grant) : previous_(std::move(Current())) {
    Current() = std::move(grant);
}

CostPlatform::GrantScope::~GrantScope() {
    Current() = std::move(previous_);
}

// The reference follows the current scope, so a caller that needs the grant after the scope ends
// must copy it.
const CostPlatform::PurchaseGrant& CostPlatform::CurrentGrant() {
    return Current();
}
