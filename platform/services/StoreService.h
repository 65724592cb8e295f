#pragma once
// The in-app store as the game's purchase manager sees it: initialise with the products the
// game sells, tell whether it is initialised, the local price text of a product, and buy one
// (heard once, on a later frame). On this machine there is no store: the desktop form asks the
// player on a confirmation sheet (StoreDesktopSheet.h); tests install the scripted form below.
// With no service installed the store never initialises. Every completed purchase carries a
// signed receipt (StoreReceipts.h) that the buyer checks with VerifyReceipt before granting; a
// purchase the store completed without this run asking (one left unfinished by an earlier run)
// is handed over once by TakeUnfinishedPurchases. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/StoreReceipts.h"

namespace engine {

enum class ProductKind { Consumable, NonConsumable, Subscription };

struct StoreProduct {
    std::string id;  // the store key
    ProductKind kind = ProductKind::Consumable;
    std::string title;         // shown on the desktop sheet; may be empty
    std::string catalogPrice;  // the game's own price text ("$4.99"), shown when the store has none
};

// Pending: the store accepted the purchase but has not charged yet (a deferred payment); the
// final answer follows later.
enum class PurchaseResult { Purchased, Failed, Cancelled, Pending };

// A purchase the store completed that no Purchase call of this run is waiting for.
struct UnfinishedPurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

class StoreService {
public:
    virtual ~StoreService() = default;
    // Registers the products; the store is initialised afterwards (it may take frames).
    virtual void Initialize(std::vector<StoreProduct> products) = 0;
    virtual bool IsInitialized() const = 0;
    // Whether the product was registered and can be bought now.
    virtual bool IsAvailable(const std::string& productId) const = 0;
    // The store's localised price of the product; empty when it has none.
    virtual std::string LocalPrice(const std::string& productId) const = 0;
    // Buys one; `done` hears one final answer (Purchased, Failed, Cancelled), never inside this
    // call, and may hear Pending once before it. Callers check IsInitialized and IsAvailable
    // first; an unknown product answers Failed.
    virtual void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) = 0;
    // The store's transaction id of the product's latest completed purchase (read when `done`
    // hears Purchased); empty when the product was never bought.
    virtual std::string TransactionId(const std::string& productId) const = 0;
    // The signed receipt of the product's latest completed purchase; empty when none.
    virtual std::string Receipt(const std::string& productId) const = 0;
    // True, with the fields, when the receipt is one this store signed and nobody altered.
    virtual bool VerifyReceipt(const std::string& receipt, StoreReceiptFields& fields) const = 0;
    // The purchases completed outside this run's Purchase calls, each handed over once.
    virtual std::vector<UnfinishedPurchase> TakeUnfinishedPurchases() { return {}; }
    // The currency of the local prices ("USD"); empty when the store has none.
    virtual std::string CurrencyCode() const { return {}; }

    // How the store reports trouble reaching its billing service while it initialises: the
    // service went away, or a query of the product details failed (with how many times so far).
    // Set them before Initialize; a store that never loses its service never calls them.
    struct ConnectionListeners {
        std::function<void()> onServiceDisconnected;
        std::function<void(int retryCount)> onQueryProductDetailsFailed;
    };
    void SetConnectionListeners(ConnectionListeners listeners) { connectionListeners_ = std::move(listeners); }

    static StoreService* Current();
    static void Install(std::shared_ptr<StoreService> service);

protected:
    void ReportServiceDisconnected() const;
    void ReportQueryProductDetailsFailed(int retryCount) const;

private:
    ConnectionListeners connectionListeners_;
};

// The scripted form: initialised at once (unless told not to), every product available, every
// purchase answered with the set result after the set frames, or never.
class ScriptedStoreService : public StoreService, public std::enable_shared_from_this<ScriptedStoreService> {
public:
    // PendingThenBuy: Pending after the set frames, Purchased after as many again.
    enum class Answer { Buy, Fail, Cancel, Never, PendingThenBuy };

    void SetAnswer(Answer answer, int frames = 1);
    // false: Initialize does not initialise (a store that never comes up).
    void SetInitializes(bool initializes);
    // A local price the store reports for a product ("1,99 €"); none by default.
    void SetLocalPrice(const std::string& productId, std::string text);
    // A purchase of the product that an earlier run left unfinished, handed over after Initialize.
    void AddUnfinishedPurchase(const std::string& productId);

    void Initialize(std::vector<StoreProduct> products) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsAvailable(const std::string& productId) const override;
    std::string LocalPrice(const std::string& productId) const override;
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) override;
    // "scripted-1", "scripted-2" ... in the order the purchases completed.
    std::string TransactionId(const std::string& productId) const override;
    std::string Receipt(const std::string& productId) const override;
    bool VerifyReceipt(const std::string& receipt, StoreReceiptFields& fields) const override;
    std::vector<UnfinishedPurchase> TakeUnfinishedPurchases() override;
    std::string CurrencyCode() const override { return "USD"; }

    const std::vector<StoreProduct>& products() const { return products_; }
    // Every product asked for, in order.
    const std::vector<std::string>& purchases() const { return purchases_; }

    static std::shared_ptr<ScriptedStoreService> InstallNew();

private:
    Answer answer_ = Answer::Buy;
    int frames_ = 1;
    bool initializes_ = true;
    bool initialized_ = false;
    std::vector<StoreProduct> products_;
    std::map<std::string, std::string> localPrices_;
    std::vector<std::string> purchases_;
    std::map<std::string, std::string> transactions_;
    std::map<std::string, std::string> receipts_;
    std::vector<std::string> unfinished_;
    int completed_ = 0;
    StoreReceiptSigner signer_;
};

}  // namespace engine
