#include "shop/IAPManager.h"

#include <exception>

#include "data/IAPConfigs.h"
#include "data/UserLevelDatas.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "shell/InternetManager.h"
#include "shell/LoadingManager.h"

engine::Event<bool, std::string> IAPManager::onInitializeSucceeded;
engine::Event<> IAPManager::RestoreCompleted;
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

std::string ReasonName(engine::PurchaseResult result) {
    return result == engine::PurchaseResult::Cancelled ? "UserCancelled" : "PaymentDeclined";
}

}  // namespace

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
    if (Instance() != this) return;
    CostPlatform::InstallPurchases(
        [] { return IAPManager::IsInitialized(); },
        [](const std::string& key, const std::string& where, CostPlatform::Done done) {
            if (IAPManager* manager = IAPManager::Instance())
                manager->BuyProduct(key, where, std::move(done));
        },
        [](const std::string& key) {
            IAPManager* manager = IAPManager::Instance();
            return manager ? manager->FormatMoneyLocal(key) : std::string();
        });
}

void IAPManager::OnDestroy() {
    if (Instance() == this) CostPlatform::InstallPurchases(nullptr, nullptr, nullptr);
    MonoSingleton<IAPManager>::OnDestroy();
}

void IAPManager::OnEnable() {
    InternetManager::internetCallback.Remove(this);
    InternetManager::internetCallback.Add(this, [this](bool isNetwork) { ChangeNetwork(isNetwork); });
}

void IAPManager::OnDisable() {
    InternetManager::internetCallback.Remove(this);
}

void IAPManager::Update() {
    if (m_StoreController && m_StoreController != engine::StoreService::Current() && initializeWaited_ < 0) {
        // Another store service was put in place (a script, a test): it starts afresh.
        m_StoreController = nullptr;
        m_StoreExtensionProvider = nullptr;
        InternetManager* internet = InternetManager::Instance();
        if (internet && internet->IsInternet()) ServicesStartUp();
    }
    if (initializeWaited_ < 0) return;
    engine::StoreService* store = engine::StoreService::Current();
    if (store && store->IsInitialized()) {
        initializeWaited_ = -1;
        OnInitialized(store);
        return;
    }
    initializeWaited_ += engine::Time::unscaledDeltaTime();
    if (initializeWaited_ < kInitializeWaitSeconds) return;
    initializeWaited_ = -1;
    OnInitializeFailed("PurchasingUnavailable");
}

// ---------------------------------------------------------------- start of the store

void IAPManager::ChangeNetwork(bool isNetwork) {
    if (IsInitialized() || !isNetwork || initializeWaited_ >= 0) return;
    ServicesStartUp();
}

void IAPManager::ServicesStartUp() {
    // The services layer the store needs first is the stand-in itself here; a failure on the
    // way leaves the store down until the next change to online.
    try {
        InitializePurchasing();
    } catch (const std::exception&) {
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
    products_.clear();
    if (auto catalogue = IAPConfigs::Instance())
        for (const IAPConfig& row : catalogue->configs)
            products_.push_back({row.keyIAP, KindOf(row.type), row.keyIAP, row.GetCostString()});
    store->Initialize(products_);
    engine::Log::Info("IAP: INIT IAP: " + std::to_string(products_.size()));
    initializeWaited_ = 0;
    Update();
}

void IAPManager::OnInitialized(engine::StoreService* controller) {
    m_StoreController = controller;
    m_StoreExtensionProvider = controller;
    engine::Log::Info("IAP: OnInitialized: PASS");
    onInitializeSucceeded.Invoke(true, "");
    // Purchases an earlier run left unfinished are reported now and finished; no buyer waits.
    for (const engine::UnfinishedPurchase& restored : controller->TakeUnfinishedPurchases()) {
        engine::Log::Info("Restored purchase of product: " + restored.productId);
        const std::string asked = pendingProduct_;
        pendingProduct_ = restored.productId;
        auto callback = std::move(purchaseCallback);
        purchaseCallback = nullptr;
        ProcessPurchase(restored.productId, restored.transactionId, restored.receipt);
        pendingProduct_ = asked;
        purchaseCallback = std::move(callback);
    }
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    engine::Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
    onInitializeSucceeded.Invoke(false, reason);
}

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
    PurchaseWithProductId(key_iap, where);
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
    pendingProduct_ = productId;
    engine::Ref<IAPManager> self(this);
    m_StoreController->Purchase(productId, [self, productId](engine::PurchaseResult result) {
        if (!self) return;
        engine::StoreService* store = engine::StoreService::Current();
        switch (result) {
            case engine::PurchaseResult::Pending:
                engine::Log::Info("Purchase pending: '" + productId + "'");
                return;
            case engine::PurchaseResult::Purchased:
                self->ProcessPurchase(productId, store ? store->TransactionId(productId) : std::string(),
                                      store ? store->Receipt(productId) : std::string());
                return;
            default:
                self->OnPurchaseFailed(productId, ReasonName(result));
        }
    });
}

void IAPManager::ProcessPurchase(const std::string& productId, const std::string& transactionId,
                                 const std::string& receipt) {
    engine::Log::Info("Processing purchase of product: " + transactionId);
    if (productId != pendingProduct_) {
        engine::Log::Error("Purchase answer for a product never asked for: '" + productId + "'");
        return;
    }
    engine::StoreService* store = engine::StoreService::Current();
    engine::StoreReceiptFields fields;
    const bool signedForIt = store && store->VerifyReceipt(receipt, fields) &&
                             fields.productId == productId && fields.transactionId == transactionId;
    if (!signedForIt) {
        engine::Log::Error("Purchase receipt rejected: '" + productId + "'");
        pendingProduct_.clear();
        PurchaseFail();
        return;
    }
    if (!ReportedTransactions().insert(transactionId).second) {
        engine::Log::Error("Purchase already completed: '" + productId + "' " + transactionId);
        return;
    }
    pendingProduct_.clear();
    engine::Log::Info("Product purchase completed.");
    IAPPurchaseData data;
    data.keyIAP = productId;
    data.receipt = receipt;
    data.isoCurrencyCode = store->CurrencyCode();
    data.localizedPriceString = GetLocalPrice(productId);
    data.transactionID = transactionId;
    data.where = logWhere;
    PurchaseComplete(data);
}

void IAPManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Log::Info("Couldn't purchase product: '" + productId + "', PurchaseFailureReason: " + reason);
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
    ShowLoading(false);
}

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
    if (GetProductById(key_iap)) {
        std::string local = m_StoreController->LocalPrice(key_iap);
        if (!local.empty()) return local;
    }
    auto catalogue = IAPConfigs::Instance();
    const IAPConfig* row = catalogue ? catalogue->GetIAPConfigByKey(key_iap) : nullptr;
    return row ? row->GetCostString() : std::string();
}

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
    const bool any = !m_StoreController->TakeUnfinishedPurchases().empty();
    if (callback) callback(any);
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
    return row ? row->cost : 0.0f;
}

int IAPManager::GetCurrentMatch() const {
    const UserLevelDatas* levels = UserLevelDatas::Instance();
    return levels ? levels->CurrentLevel() : 0;
}
