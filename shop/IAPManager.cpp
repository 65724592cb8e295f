/*
 * Takes a store purchase from request to granted goods and a saved record. InitializePurchasing
 * registers the catalogue's products, and Update polls until the store is up or the wait runs out.
 * BuyProduct sends the request with a payload naming the grant; the answer reaches
 * ProcessPurchase, which checks the receipt, runs the buyer's callback and calls Settle.
 * Unfinished and restored purchases wait in redeliveries_ until the player's data is loaded, then
 * Redeliver grants them from the payload. Both paths share the record of granted transactions, and
 * Settle finishes a transaction at the store after the save.
 */
#include "shop/IAPManager.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/CostActions.h"
#include "data/FeatureConfigs.h"
#include "data/IAPConfigs.h"
#include "data/SaveManager.h"
#include "data/StoreConfigs.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserPackageDatas.h"
#include "data/UserPiggyBankData.h"
#include "data/UserStoreDatas.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"
#include "platform/core/KillPoint.h"
#include "platform/core/Log.h"
#include "shell/InternetManager.h"
#include "shell/LoadingManager.h"
#include "shop/FlashOffers.h"
#include "shop/PackageHandler.h"
#include "shop/RotaryOffers.h"

// Carries success and, on failure, a reason or message; the text is empty on success.
engine::Event<bool, std::string> IAPManager::onInitializeSucceeded;
engine::Event<> IAPManager::RestoreCompleted;
// Set by OnInitialized and null until then. It is compared with StoreService::Current(), so a
// pointer to a replaced service does not count as initialized.
engine::StoreService* IAPManager::m_StoreController = nullptr;
engine::StoreService* IAPManager::m_StoreExtensionProvider = nullptr;

namespace {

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

// Cancelled keeps its own name; the other failing results share "PaymentDeclined".
std::string ReasonName(engine::PurchaseResult result) {
    return result == engine::PurchaseResult::Cancelled ? "UserCancelled" : "PaymentDeclined";
}

// The store keeps this with the transaction and hands it back: where it was bought and what it
// grants.
std::string Payload(const std::string& where, const CostPlatform::PurchaseGrant& grant) {
    // For example {"arg":"12:1.5","grant":"flash","where":"shop"}: the grant fields let Redeliver
    // hand over the goods when the callback of the original request is gone.
    return nlohmann::json{{"where", where}, {"grant", grant.kind}, {"arg", grant.arg}}.dump();
}

struct ParsedPayload {
    std::string where;
    CostPlatform::PurchaseGrant grant;
};

ParsedPayload ParsePayload(const std::string& text) {
    ParsedPayload out;
    // Exceptions are switched off, so malformed text gives a value that is not an object and the
    // result keeps its empty fields.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return out;
    auto field = [&](const char* name) {
        auto it = json.find(name);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    out.where = field("where");
    out.grant = {field("grant"), field("arg")};
    return out;
}

// A whole-string integer or nothing: "12" gives 12, while "12a" stops after two characters and is
// refused. stoi throws on text without digits or on overflow, which also ends as no value.
std::optional<int32_t> Number(const std::string& text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? std::optional<int32_t>(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

// "A:B" as two numbers.
std::optional<std::pair<int32_t, int32_t>> NumberPair(const std::string& text) {
    // "7:2" gives 7 and 2; "7" has no colon, and "7:2:3" fails because its second part is "2:3".
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::optional<int32_t> a = Number(text.substr(0, colon));
    const std::optional<int32_t> b = Number(text.substr(colon + 1));
    if (!a || !b) return std::nullopt;
    return std::make_pair(*a, *b);
}

// A grant that runs `step` on a held timed package's step ("ID:STEP").
CostPlatform::GrantEntry TimedStepGrant(void (PackageHandler::*step)(int32_t, int32_t)) {
    // Returns false when the player does not hold that package, so the transaction is not settled.
    // The step itself is a member pointer, which lets claiming and skipping share this check.
    return {[step](const std::string& arg, const std::string&) {
                const auto ids = NumberPair(arg);
                PackageHandler* handler = PackageHandler::Instance();
                UserPackageDatas* datas = UserPackageDatas::Instance();
                if (!ids || !handler || !datas || !datas->GetInfinitePackageById(ids->first)) return false;
                (handler->*step)(ids->first, ids->second);
                return true;
            },
            nullptr};
}

}  // namespace

// Transactions reported in this run. The set catches a repeated answer even before the player's
// data is loaded, when the saved record cannot be asked.
std::set<std::string>& IAPManager::ReportedTransactions() {
    static std::set<std::string> reported;
    return reported;
}

void IAPManager::ResetStore() {
    m_StoreController = nullptr;
    m_StoreExtensionProvider = nullptr;
    ReportedTransactions().clear();
}

// ---------------------------------------------------------------- lifecycle

void IAPManager::Awake() {
    MonoSingleton<IAPManager>::Awake();
    // A duplicate stops here, so the grants and hooks are installed by the live instance alone.
    if (Instance() != this) return;
    RegisterGrants();
    CostPlatform::InstallPurchases(
        [] { return IAPManager::IsInitialized(); },
        [](const std::string& key, const std::string& where, CostPlatform::Done done) {
            // The instance is looked up at call time, so the hook holds no pointer to a manager
            // that may be gone.
            if (IAPManager* manager = IAPManager::Instance())
                manager->BuyProduct(key, where, std::move(done));
        },
        [](const std::string& key) {
            IAPManager* manager = IAPManager::Instance();
            return manager ? manager->FormatMoneyLocal(key) : std::string();
        });
}

void IAPManager::OnDestroy() {
    // Checked so that destroying a duplicate leaves the live manager's hooks in place.
    if (Instance() == this) CostPlatform::InstallPurchases(nullptr, nullptr, nullptr);
    MonoSingleton<IAPManager>::OnDestroy();
}

void IAPManager::OnEnable() {
    // Removing first keeps a single registration. The callback captures this directly, so
    // OnDisable has to take it out.
    InternetManager::internetCallback.Remove(this);
    InternetManager::internetCallback.Add(this, [this](bool isNetwork) { ChangeNetwork(isNetwork); });
}

void IAPManager::OnDisable() {
    InternetManager::internetCallback.Remove(this);
}

void IAPManager::Update() {
    // Grants write to the player's data and finishing needs the store, so redelivery waits for
    // both.
    if (!redeliveries_.empty() && SaveManager::isLoadDataDone && IsInitialized()) {
        // Taken out first: a grant may open dialogs, and a restore may queue more.
        std::vector<engine::UnfinishedPurchase> due = std::move(redeliveries_);
        // A moved-from vector has no promised content, so it is emptied explicitly before grants
        // can add to it.
        redeliveries_.clear();
        for (const engine::UnfinishedPurchase& transaction : due) Redeliver(transaction);
    }
    if (m_StoreController && m_StoreController != engine::StoreService::Current() && initializeWaited_ < 0) {
        // Another store service was put in place (a script, a test): it starts afresh.
        m_StoreController = nullptr;
        m_StoreExtensionProvider = nullptr;
        InternetManager* internet = InternetManager::Instance();
        if (internet && internet->IsInternet()) ServicesStartUp();
    }
    // A negative value means no start-up is being waited for.
    if (initializeWaited_ < 0) return;
    engine::StoreService* store = engine::StoreService::Current();
    if (store && store->IsInitialized()) {
        // Reset before the call, so that an Update run by a listener does not enter this branch
        // again.
        initializeWaited_ = -1;
        OnInitialized(store);
        return;
    }
    // Unscaled time, so a game paused by its time scale still reaches the limit.
    initializeWaited_ += engine::Time::unscaledDeltaTime();
    if (initializeWaited_ < kInitializeWaitSeconds) return;
    // After the limit, ChangeNetwork may start a new attempt when the connection comes back.
    initializeWaited_ = -1;
    OnInitializeFailed("PurchasingUnavailable");
}

// ---------------------------------------------------------------- start of the store

void IAPManager::ChangeNetwork(bool isNetwork) {
    // Skips a store that is up, a loss of connection, and a start-up already being waited for.
    if (IsInitialized() || !isNetwork || initializeWaited_ >= 0) return;
    ServicesStartUp();
}

void IAPManager::ServicesStartUp() {
    // The services layer the store needs first is the stand-in itself here; a failure on the
    // way leaves the store down until the next change to online.
    try {
        InitializePurchasing();
    } catch (const std::exception&) {
        // Lets the next online event try again, since ChangeNetwork refuses while a wait is
        // marked.
        initializeWaited_ = -1;
    }
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    engine::StoreService* store = engine::StoreService::Current();
    if (!store) {
        OnInitializeFailed("PurchasingUnavailable");
        return;
    }
    store->SetConnectionListeners({
        .onServiceDisconnected =
            [] {
                engine::Log::Error(
                    "Unable to connect to the Google Play Billing service. User may not have a Google "
                    "account on their device.");
            },
        .onQueryProductDetailsFailed =
            [](int retryCount) {
                engine::Log::Error("Failed to query product details " + std::to_string(retryCount) + " times.");
            },
    });
    // Rebuilt from the catalogue at each start, so pointers from GetProductById do not outlive a
    // restart.
    products_.clear();
    if (auto catalogue = IAPConfigs::Instance())
        for (const IAPConfig& row : catalogue->configs)
            products_.push_back({row.keyIAP, KindOf(row.type), row.keyIAP, row.GetCostString()});
    store->Initialize(products_);
    engine::Log::Info("IAP: INIT IAP: " + std::to_string(products_.size()));
    // Zero starts the wait; the direct Update call then picks up a store that is ready at once,
    // without a frame's delay.
    initializeWaited_ = 0;
    Update();
}

void IAPManager::OnInitialized(engine::StoreService* controller) {
    m_StoreController = controller;
    m_StoreExtensionProvider = controller;
    engine::Log::Info("IAP: OnInitialized: PASS");
    onInitializeSucceeded.Invoke(true, "");
    // Purchases an earlier run did not finish are granted as soon as the player's data is there.
    for (engine::UnfinishedPurchase& unfinished : controller->TakeUnfinishedPurchases())
        redeliveries_.push_back(std::move(unfinished));
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    engine::Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
    onInitializeSucceeded.Invoke(false, reason);
}

// Raises the same event as the shorter form, but listeners receive the message while the log keeps
// the reason.
void IAPManager::OnInitializeFailed(const std::string& reason, const std::string& message) {
    engine::Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
    onInitializeSucceeded.Invoke(false, message);
}

bool IAPManager::IsInitialized() {
    engine::StoreService* current = engine::StoreService::Current();
    // A store service replaced since it came up is a store that has not come up.
    return m_StoreController && m_StoreExtensionProvider && m_StoreController == current &&
           current->IsInitialized();
}

// ---------------------------------------------------------------- purchases

void IAPManager::ShowLoading(bool show) {
    if (LoadingManager* loading = LoadingManager::Instance()) loading->ShowLoading(show);
}

void IAPManager::BuyProduct(const std::string& key_iap, const std::string& where,
                            std::function<void(bool)> callback) {
    ShowLoading(true);
    purchaseCallback = std::move(callback);
    logWhere = where;
    // Copied now because the caller's grant scope ends with the caller, and cleared after the
    // request so that a later direct call to PurchaseWithProductId does not inherit it.
    pendingGrant_ = CostPlatform::CurrentGrant();
    PurchaseWithProductId(key_iap, where);
    pendingGrant_ = {};
}

void IAPManager::PurchaseWithProductId(const std::string& productId, const std::string& where) {
    logWhere = where;
    if (!IsInitialized()) {
        engine::Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    if (!GetProductById(productId) || !m_StoreController->IsAvailable(productId)) {
        engine::Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    engine::Log::Info("Purchasing product asychronously: '" + productId + "'");
    // Set before the request, so an answer given inside the Purchase call already matches.
    pendingProduct_ = productId;
    engine::Ref<IAPManager> self(this);
    // The store may answer after this manager is gone, hence the checked reference.
    auto answered = [self, productId](engine::PurchaseResult result) {
        if (!self) return;
        engine::StoreService* store = engine::StoreService::Current();
        switch (result) {
            // A pending payment clears nothing: the product and the callback stay for a later
            // Purchased answer to complete.
            case engine::PurchaseResult::Pending:
                engine::Log::Info("Purchase pending: '" + productId + "'");
                engine::KillPoint::Reach(kKillPending);
                return;
            case engine::PurchaseResult::Purchased:
                self->ProcessPurchase(productId, store ? store->TransactionId(productId) : std::string(),
                                      store ? store->Receipt(productId) : std::string());
                return;
            default:
                self->OnPurchaseFailed(productId, ReasonName(result));
        }
    };
    m_StoreController->Purchase(productId, std::move(answered), Payload(where, pendingGrant_));
}

void IAPManager::ProcessPurchase(const std::string& productId, const std::string& transactionId,
                                 const std::string& receipt) {
    engine::Log::Info("Processing purchase of product: " + transactionId);
    // pendingProduct_ holds a single request; an answer for another product is logged and leaves
    // that request open.
    if (productId != pendingProduct_) {
        engine::Log::Error("Purchase answer for a product never asked for: '" + productId + "'");
        return;
    }
    engine::StoreService* store = engine::StoreService::Current();
    engine::StoreReceiptFields fields;
    // The receipt must verify and also name this very product and transaction, so a valid receipt
    // of another purchase does not pass.
    const bool signedForIt = store && store->VerifyReceipt(receipt, fields) &&
                             fields.productId == productId && fields.transactionId == transactionId;
    if (!signedForIt) {
        engine::Log::Error("Purchase receipt rejected: '" + productId + "'");
        pendingProduct_.clear();
        PurchaseFail();
        return;
    }
    // insert reports false for an id already in the set, so one expression both tests and reserves
    // the transaction before goods are granted.
    if (IsGranted(transactionId) || !ReportedTransactions().insert(transactionId).second) {
        engine::Log::Error("Purchase already completed: '" + productId + "' " + transactionId);
        return;
    }
    pendingProduct_.clear();
    engine::KillPoint::Reach(kKillAnswered);
    engine::Log::Info("Product purchase completed.");
    IAPPurchaseData data;
    data.keyIAP = productId;
    data.receipt = receipt;
    data.isoCurrencyCode = store->CurrencyCode();
    data.localizedPriceString = GetLocalPrice(productId);
    data.transactionID = transactionId;
    // Read before PurchaseComplete, which clears logWhere.
    data.where = logWhere;
    // The buyer's callback runs inside this call, so what it grants is in memory before Settle
    // saves.
    PurchaseComplete(data);
    Settle(transactionId);
}

bool IAPManager::IsGranted(const std::string& transactionId) {
    // Before the player's data is loaded the answer is false, which means unknown rather than not
    // granted; ReportedTransactions covers that time.
    const UserStoreDatas* store = SaveManager::isLoadDataDone ? UserStoreDatas::Instance() : nullptr;
    return store && store->IsTransactionGranted(transactionId);
}

void IAPManager::Settle(const std::string& transactionId) {
    engine::KillPoint::Reach(kKillGranted);
    // Redeliver comes here without having reserved the id, so it is added now; for ProcessPurchase
    // this changes nothing.
    ReportedTransactions().insert(transactionId);
    UserStoreDatas* store = SaveManager::isLoadDataDone ? UserStoreDatas::Instance() : nullptr;
    SaveManager* saves = SaveManager::Instance();
    // Without loaded data there is nowhere to record the transaction, so it is not finished and
    // stays open at the store.
    if (!store || !saves) {
        engine::Log::Error("Purchase " + transactionId + " left unfinished: the player's data is not loaded");
        return;
    }
    store->AddGrantedTransaction(transactionId);
    // One write holds the goods and the record; the store forgets the transaction only after it.
    if (!saves->SaveDataInstantly()) {
        engine::Log::Error("Purchase " + transactionId + " left unfinished: the save was not written");
        return;
    }
    engine::KillPoint::Reach(kKillSaved);
    if (m_StoreController) m_StoreController->FinishTransaction(transactionId);
}

bool IAPManager::Redeliver(const engine::UnfinishedPurchase& transaction) {
    const std::string& productId = transaction.productId;
    const std::string& transactionId = transaction.transactionId;
    engine::Log::Info("Processing purchase of product: " + transactionId);
    engine::StoreReceiptFields fields;
    // The same receipt checks as for a live answer, but without pendingProduct_, since this
    // purchase may stem from an earlier run.
    if (!m_StoreController || !m_StoreController->VerifyReceipt(transaction.receipt, fields) ||
        fields.productId != productId || fields.transactionId != transactionId) {
        engine::Log::Error("Purchase receipt rejected: '" + productId + "'");
        return false;
    }
    if (IsGranted(transactionId) || ReportedTransactions().count(transactionId)) {
        // Granted and saved before the store heard of it: only the finish is owed.
        engine::Log::Info("Purchase already granted: '" + productId + "' " + transactionId);
        // A restored purchase can already be finished at the store, and then no second finish is
        // sent.
        if (!transaction.finished) m_StoreController->FinishTransaction(transactionId);
        return true;
    }
    auto catalogue = IAPConfigs::Instance();
    const IAPConfig* row = catalogue ? catalogue->GetIAPConfigByKey(productId) : nullptr;
    ParsedPayload payload = ParsePayload(transaction.payload);
    // A payload without a known grant falls back on what the product itself sells: DefaultGrant
    // gets the row id and, if it finds something, replaces kind and argument together. The
    // placement from the payload is kept.
    if (!CostPlatform::FindGrant(payload.grant.kind) && row)
        if (auto fallback = CostPlatform::DefaultGrant(row->id)) payload.grant = *fallback;
    const CostPlatform::GrantEntry* grant = CostPlatform::FindGrant(payload.grant.kind);
    if (!grant || !row) {
        engine::Log::Error("No grant known for the purchase of '" + productId + "' " + transactionId +
                           "; it stays at the store");
        return false;
    }
    engine::KillPoint::Reach(kKillAnswered);
    engine::Log::Info("Product purchase completed.");
    IAPPurchaseData data;
    data.keyIAP = productId;
    data.receipt = transaction.receipt;
    data.isoCurrencyCode = m_StoreController->CurrencyCode();
    data.localizedPriceString = GetLocalPrice(productId);
    data.transactionID = transactionId;
    data.where = payload.where;
    onPurchaseCompleted.Invoke(true, data);
    // False means the argument named nothing that could be granted, so the transaction is neither
    // recorded nor finished.
    if (!grant->grant(payload.grant.arg, payload.where)) {
        engine::Log::Error("The purchase of '" + productId + "' " + transactionId +
                           " names nothing to grant; it stays at the store");
        return false;
    }
    StoreCostIAP::AfterPurchase(row->id, payload.where);
    Settle(transactionId);
    return true;
}

void IAPManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Log::Info("Couldn't purchase product: '" + productId + "', PurchaseFailureReason: " + reason);
    // Same match as in ProcessPurchase: a stray failure must not cancel the request that is open.
    if (productId != pendingProduct_) {
        engine::Log::Error("Purchase answer for a product never asked for: '" + productId + "'");
        return;
    }
    pendingProduct_.clear();
    PurchaseFail();
}

void IAPManager::OnPurchaseFailedDescription(const std::string& productId, const std::string& description) {
    engine::Log::Info(description);
    if (productId != pendingProduct_) {
        engine::Log::Error("Purchase answer for a product never asked for: '" + productId + "'");
        return;
    }
    pendingProduct_.clear();
    PurchaseFail();
}

void IAPManager::PurchaseComplete(const IAPPurchaseData& data) {
    onPurchaseCompleted.Invoke(true, data);
    // Taken out first, so a purchase the callback starts keeps its own callback and placement.
    auto callback = std::move(purchaseCallback);
    purchaseCallback = nullptr;
    logWhere.clear();
    if (callback) callback(true);
    // Hidden after the callback, so the loading screen covers the grant; PurchaseFail hides it
    // first instead.
    ShowLoading(false);
}

// Listeners get no purchase data on failure, and the buyer's callback is called with false after
// them.
void IAPManager::PurchaseFail() {
    ShowLoading(false);
    onPurchaseCompleted.Invoke(false, std::nullopt);
    auto callback = std::move(purchaseCallback);
    purchaseCallback = nullptr;
    logWhere.clear();
    if (callback) callback(false);
}

// ---------------------------------------------------------------- prices and the rest

std::string IAPManager::GetLocalPrice(const std::string& key_iap) const {
    // A product found here implies an initialized store, so m_StoreController can be used. An
    // empty store price falls through to the catalogue's price text, and an unknown key gives an
    // empty string.
    if (GetProductById(key_iap)) {
        std::string local = m_StoreController->LocalPrice(key_iap);
        if (!local.empty()) return local;
    }
    auto catalogue = IAPConfigs::Instance();
    const IAPConfig* row = catalogue ? catalogue->GetIAPConfigByKey(key_iap) : nullptr;
    return row ? row->GetCostString() : std::string();
}

// Gives null while the store is down. The pointer leads into products_, which the next
// InitializePurchasing rebuilds, so it is not to be kept.
const engine::StoreProduct* IAPManager::GetProductById(const std::string& id) const {
    if (!IsInitialized()) {
        engine::Log::Info("IAP: the store is not initialized");
        return nullptr;
    }
    for (const engine::StoreProduct& product : products_)
        if (product.id == id) return &product;
    return nullptr;
}

void IAPManager::RestorePurchase(std::function<void(bool)> callback) {
    if (!IsInitialized()) return;
    std::vector<engine::UnfinishedPurchase> restored = m_StoreController->Restore();
    engine::KillPoint::Reach(kKillRestoreAsked);
    // Tells whether the store returned something, not whether it was granted.
    const bool any = !restored.empty();
    for (engine::UnfinishedPurchase& transaction : restored) {
        engine::Log::Info("Restored purchase of product: " + transaction.productId);
        redeliveries_.push_back(std::move(transaction));
    }
    // Works the queue at once, so with the player's data loaded the grants are tried before the
    // callback runs.
    Update();
    if (callback) callback(any);
}

// ---------------------------------------------------------------- grants of redelivered purchases

void IAPManager::RegisterGrants() {
    // Each registration ties a grant kind to a function that takes the payload's argument and
    // placement and returns whether it granted. Where a second function is given, it finds the
    // argument from an IAP id, for purchases whose payload names no known kind.
    CostPlatform::RegisterGrant(
        UserStoreDatas::kPurchaseGrant,
        {[](const std::string& arg, const std::string&) {
             const std::optional<int32_t> id = Number(arg);
             std::shared_ptr<const StoreConfig> item = id ? StoreConfigs::FindShared(*id) : nullptr;
             UserStoreDatas* store = UserStoreDatas::Instance();
             if (!item || !store) return false;
             store->GrantPurchase(*id, *item);
             return true;
         },
         [](int32_t iapId) -> std::optional<std::string> {
             // Looks for the item priced with this IAP id, in the order no-ads package, coins,
             // gems, packages; the first match gives its id as the argument.
             auto catalogue = StoreConfigs::Instance();
             if (!catalogue) return std::nullopt;
             auto sells = [iapId](const StoreConfig& entry) {
                 return entry.cost.type == CostType::IAP && entry.cost.id == iapId;
             };
             if (sells(catalogue->noAdsPackage)) return std::to_string(catalogue->noAdsPackage.id);
             for (const StoreConfig& entry : catalogue->coins)
                 if (sells(entry)) return std::to_string(entry.id);
             for (const StoreConfig& entry : catalogue->gems)
                 if (sells(entry)) return std::to_string(entry.id);
             for (const StoreConfig& entry : catalogue->packages)
                 if (sells(entry)) return std::to_string(entry.id);
             return std::nullopt;
         }});
    CostPlatform::RegisterGrant(
        UserBattlePassDatas::kPurchaseGrant,
        {[](const std::string&, const std::string&) {
             UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
             if (!pass) return false;
             // A pass that is already owned still returns true, so the transaction can be settled.
             if (!pass->IsPurchasePro()) pass->PurchaseBattlePass();
             return true;
         },
         [](int32_t iapId) -> std::optional<std::string> {
             auto pass = BattlePassConfigs::Instance();
             // The battle pass needs no argument, so the found case is an empty string, which
             // differs from nullopt for another product.
             if (pass && pass->_price.type == CostType::IAP && pass->_price.id == iapId) return std::string();
             return std::nullopt;
         }});
    CostPlatform::RegisterGrant(
        PackageHandler::kPurchaseGrant,
        {[](const std::string& arg, const std::string&) {
             // The argument is a PackageType name and a step number around a colon; a missing
             // colon, unknown name or bad number refuses the grant.
             const std::size_t colon = arg.find(':');
             const auto type = colon == std::string::npos
                                   ? std::nullopt
                                   : engine::EnumFromName<PackageType>(arg.substr(0, colon));
             const std::optional<int32_t> step =
                 colon == std::string::npos ? std::nullopt : Number(arg.substr(colon + 1));
             PackageHandler* handler = PackageHandler::Instance();
             if (!type || !step || !handler) return false;
             handler->ClaimPurchasedStep(*type, *step);
             return true;
         },
         nullptr});
    // The timed offer's purchases name the saved package by id: "ID:STEP" or "ID".
    CostPlatform::RegisterGrant(PackageHandler::kTimedStepGrant, TimedStepGrant(&PackageHandler::ClaimPackageStep));
    CostPlatform::RegisterGrant(PackageHandler::kTimedSkipGrant,
                                TimedStepGrant(&PackageHandler::SkipWaitingPackageStep));
    CostPlatform::RegisterGrant(PackageHandler::kTimedPassGrant,
                                {[](const std::string& arg, const std::string& where) {
                                     // A lone id here, not a pair, so text with a colon is
                                     // refused.
                                     const std::optional<int32_t> id = Number(arg);
                                     return id && InfiniteRotaryPurchaseOfferDialog::GrantPass(*id, where);
                                 },
                                 nullptr});
    CostPlatform::RegisterGrant(
        FlashOfferIcon::kPurchaseGrant,
        {[](const std::string& arg, const std::string&) { return FlashOfferIcon::GrantPurchasedOffer(arg); },
         nullptr});
    CostPlatform::RegisterGrant(UserPiggyBankData::kPurchaseGrant,
                                {[](const std::string& arg, const std::string& where) {
                                     const std::optional<int32_t> level = Number(arg);
                                     UserPiggyBankData* bank = UserPiggyBankData::Instance();
                                     return level && bank && bank->GrantPurchasedLevel(*level, where);
                                 },
                                 nullptr});
}

void IAPManager::PurchaseIAPConfig(const IAPConfig& config, const std::string& where) {
    PurchaseWithProductId(config.keyIAP, where);
}

void IAPManager::PurchaseIAPConfigId(int id, const std::string& where) {
    auto catalogue = IAPConfigs::Instance();
    if (const IAPConfig* row = catalogue ? catalogue->GetIAPConfig(id) : nullptr)
        PurchaseIAPConfig(*row, where);
}

float IAPManager::GetCostConfigById(const std::string& id) const {
    auto catalogue = IAPConfigs::Instance();
    const IAPConfig* row = catalogue ? catalogue->GetIAPConfigByKey(id) : nullptr;
    // 0 also stands for an unknown key.
    return row ? row->cost : 0.0f;
}

int IAPManager::GetCurrentMatch() const {
    const UserLevelDatas* levels = UserLevelDatas::Instance();
    // 0 while there is no level data.
    return levels ? levels->CurrentLevel() : 0;
}

namespace {
// A fresh game has no store connected and has reported no transaction.
const engine::FreshGame::Entry freshGame{&IAPManager::ResetStore};
}  // namespace
