#pragma once
// IAPManager: the one bridge between the game and the platform's in-app store. It registers one
// product per row of the product catalogue the first time the device is online, starts a
// purchase for a product key with the loading overlay, a result callback and a placement, turns
// the store's answers into the one completion event, and gives local price texts. A fresh
// purchase is granted by the price kind's caller in its callback. A receipt is checked with the
// store before anything is reported as bought. A transaction is finished at the store only after
// its goods and the record that it was granted are in one written save, so a kill at any moment
// leaves it either granted and finished or not granted and still at the store; the store hands
// such a transaction back at the next start (and a restore hands back owned ones), and the
// manager grants it once through the grant the buyer named (CostPlatform::PurchaseGrant), with
// the same completion event and follow-up as a fresh purchase. A scene singleton created with
// the first scene's managers; while it lives, the IAP price kind pays through it.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "data/CostPlatform.h"
#include "data/IAPPurchaseData.h"
#include "platform/core/Event.h"
#include "platform/services/StoreService.h"
#include "shell/MonoSingleton.h"

class IAPConfig;

class IAPManager : public MonoSingleton<IAPManager> {
public:
    // Raised with (true, "") when the store came up, (false, reason) when it did not.
    static engine::Event<bool, std::string> onInitializeSucceeded;
    // (true, record) for each completed purchase, (false, none) for each failed or cancelled one.
    // The price kinds' own completion event: listeners hear the same whichever path bought.
    static inline engine::Event<bool, const std::optional<IAPPurchaseData>&>& onPurchaseCompleted =
        CostPlatform::onPurchaseCompleted;
    static engine::Event<> RestoreCompleted;  // declared for listeners; never raised
    // The store service once it reported initialised; none until then.
    static engine::StoreService* m_StoreController;
    static engine::StoreService* m_StoreExtensionProvider;

    // How long the store is given to come up before initialisation counts as failed.
    static constexpr double kInitializeWaitSeconds = 5.0;

    std::function<void(bool)> purchaseCallback;
    std::string logWhere;
    std::string environment = "production";

    void BuyProduct(const std::string& key_iap, const std::string& where, std::function<void(bool)> callback);
    void PurchaseWithProductId(const std::string& productId, const std::string& where);
    static bool IsInitialized();
    // The store's local price, else the catalogue's "$4.99", else the empty text.
    std::string GetLocalPrice(const std::string& key_iap) const;
    std::string FormatMoneyLocal(const std::string& key_iap) const { return GetLocalPrice(key_iap); }
    // The registered product of that id; none (logged) when the store is not initialised.
    const engine::StoreProduct* GetProductById(const std::string& id) const;
    // Asks the store for every owned non-consumable and unfinished transaction and grants those
    // not granted yet (once the player's data is loaded); `callback` hears whether the store had
    // any. Nothing when the store is not initialised.
    void RestorePurchase(std::function<void(bool)> callback);
    void PurchaseIAPConfig(const IAPConfig& config, const std::string& where);
    void PurchaseIAPConfigId(int id, const std::string& where);
    float GetCostConfigById(const std::string& id) const;
    int GetCurrentMatch() const;

    void ChangeNetwork(bool isNetwork);
    void InitializePurchasing();

    // The store service's answers (called on the main thread).
    void OnInitialized(engine::StoreService* controller);
    void OnInitializeFailed(const std::string& reason);
    void OnInitializeFailed(const std::string& reason, const std::string& message);
    // A purchase the store completed: checked, reported once, finished at once.
    void ProcessPurchase(const std::string& productId, const std::string& transactionId,
                         const std::string& receipt);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void OnPurchaseFailedDescription(const std::string& productId, const std::string& description);

    void PurchaseComplete(const IAPPurchaseData& data);
    void PurchaseFail();

    // Forgets the store and the reported transactions (tests; a new store service).
    static void ResetStore();

    // Named points where a test run can kill the process during a purchase (engine::KillPoint).
    static constexpr const char* kKillAnswered = "purchase-answered";  // the store said bought
    static constexpr const char* kKillPending = "purchase-pending";    // the store said pending
    static constexpr const char* kKillGranted = "purchase-granted";    // goods granted, not saved
    static constexpr const char* kKillSaved = "purchase-saved";        // saved, not finished
    static constexpr const char* kKillRestoreAsked = "restore-asked";  // restored, nothing granted

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ServicesStartUp();
    void ShowLoading(bool show);
    // Grants a transaction the store handed back (no buyer waits for it); false when it is left
    // at the store (a bad receipt, no known grant).
    bool Redeliver(const engine::UnfinishedPurchase& transaction);
    // After the goods: the record, the save, then the store's finish.
    void Settle(const std::string& transactionId);
    static bool IsGranted(const std::string& transactionId);
    static void RegisterGrants();

    std::vector<engine::UnfinishedPurchase> redeliveries_;  // waiting for the player's data
    CostPlatform::PurchaseGrant pendingGrant_;             // the grant of the purchase being bought

    std::vector<engine::StoreProduct> products_;
    std::string pendingProduct_;    // the product of the purchase waiting for its answer
    double initializeWaited_ = -1;  // seconds waited for the store; negative when not waiting
    static std::set<std::string>& ReportedTransactions();
};
