#pragma once
// The in-app store as the game's purchase manager sees it: initialise with the products the
// game sells, tell whether it is initialised, the local price text of a product, and buy one
// (heard once, on a later frame). On this machine there is no store: the desktop form asks the
// player on a confirmation sheet (StoreDesktopSheet.h); tests install the scripted form below.
// With no service installed the store never initialises. Every completed purchase carries a
// signed receipt (StoreReceipts.h) that the buyer checks with VerifyReceipt before granting.
// As a real store does, the stand-ins keep every transaction until the game finishes it
// (FinishTransaction), in a small file of its own in the data folder (StoreLedger.h): a purchase
// the store completed while no run of the game heard it (the app was killed) is handed over at
// the next start by TakeUnfinishedPurchases, and Restore hands back every owned non-consumable
// and every unfinished transaction. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <set>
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

// A transaction the store completed that no Purchase call of this run is waiting for: one left
// unfinished by an earlier run, or an owned one handed back by a restore.
struct UnfinishedPurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
    std::string payload;    // what the buyer gave with the purchase (Purchase's payload)
    bool finished = false;  // an owned non-consumable the game finished before (a restore only)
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
    // first; an unknown product answers Failed. `payload` is the buyer's own text, kept with the
    // transaction and handed back with it (a real store's developer payload).
    virtual void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done,
                          const std::string& payload = {}) = 0;
    // The store's transaction id of the product's latest completed purchase (read when `done`
    // hears Purchased); empty when the product was never bought.
    virtual std::string TransactionId(const std::string& productId) const = 0;
    // The signed receipt of the product's latest completed purchase; empty when none.
    virtual std::string Receipt(const std::string& productId) const = 0;
    // True, with the fields, when the receipt is one this store signed and nobody altered.
    virtual bool VerifyReceipt(const std::string& receipt, StoreReceiptFields& fields) const = 0;
    // The purchases completed outside this run's Purchase calls and not finished yet, each
    // handed over once a run.
    virtual std::vector<UnfinishedPurchase> TakeUnfinishedPurchases() { return {}; }
    // Every owned non-consumable or subscription (finished or not) and every unfinished
    // transaction, with fresh receipts; nothing while the store is not initialised.
    virtual std::vector<UnfinishedPurchase> Restore() { return {}; }
    // The game has granted the transaction: a consumable is gone from the store, a non-consumable
    // stays owned (for restores). Until this, the store hands the transaction back at each start.
    virtual void FinishTransaction(const std::string& transactionId) { (void)transactionId; }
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

// What the stand-in stores share: the transactions a real store keeps on its side until the game
// acknowledges them. Each transaction is a small file of its own, "store/<id>.json" in the data
// folder, written atomically when the purchase is asked for (pending), rewritten when it is
// charged (purchased) and removed or marked owned when the game finishes it; so a purchase
// survives a kill of the game at any moment and is handed back at the next start. Transaction
// ids are never reused in a data folder (the last number is kept beside them), so the game's
// record of granted transactions can never confuse two purchases. Main thread only.

struct StoreTransaction {
    enum class State { Pending, Purchased, Finished };
    std::string id;
    std::string productId;
    std::string payload;
    ProductKind kind = ProductKind::Consumable;
    State state = State::Pending;
    // How a pending one ends when the store settles it: the charge goes through (Purchased) or
    // is refused (Failed, Cancelled).
    PurchaseResult answer = PurchaseResult::Purchased;
};

class StoreLedger {
public:
    static constexpr const char* kFolder = "store";

    // `prefix` names the store's ids: "scripted" gives "scripted-1", "scripted-2" ...
    explicit StoreLedger(std::string prefix) : prefix_(std::move(prefix)) {}

    std::string NextId() const;
    bool Write(const StoreTransaction& transaction) const;
    void Erase(const std::string& id) const;
    // Every transaction of this store in the data folder, in id order; unreadable files are
    // logged and skipped.
    std::vector<StoreTransaction> Load() const;

private:
    std::string prefix_;
};

// A stand-in store over a ledger: registration, availability, receipts, the hand-over of
// unfinished transactions, restores and finishing. The two stand-ins differ only in how a
// purchase is answered.
class LedgerStoreService : public StoreService {
public:
    explicit LedgerStoreService(std::string prefix) : ledger_(std::move(prefix)) {}

    void Initialize(std::vector<StoreProduct> products) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsAvailable(const std::string& productId) const override;
    std::string TransactionId(const std::string& productId) const override;
    std::string Receipt(const std::string& productId) const override;
    bool VerifyReceipt(const std::string& receipt, StoreReceiptFields& fields) const override {
        return signer_.Verify(receipt, fields);
    }
    std::vector<UnfinishedPurchase> TakeUnfinishedPurchases() override;
    std::vector<UnfinishedPurchase> Restore() override;
    void FinishTransaction(const std::string& transactionId) override;
    std::string CurrencyCode() const override { return "USD"; }

    const std::vector<StoreProduct>& products() const { return products_; }

protected:
    const StoreProduct* Find(const std::string& productId) const;
    // A transaction asked for now: written pending, ending as `answer` if the game goes first.
    std::string Begin(const std::string& productId, const std::string& payload, PurchaseResult answer);
    // The store's answer for a transaction this run asked for: charged, or dropped.
    void Complete(const std::string& id);
    void Drop(const std::string& id);
    // A transaction the store charged with no run of the game hearing it (tests: a purchase an
    // earlier run was killed before finishing).
    void RecordPurchased(const std::string& productId, const std::string& payload);

    bool initialized_ = false;
    bool initializes_ = true;

private:
    UnfinishedPurchase Handed(const StoreTransaction& transaction) const;
    ProductKind KindOf(const StoreTransaction& transaction) const;

    StoreLedger ledger_;
    std::vector<StoreProduct> products_;
    std::set<std::string> inFlight_;   // asked for in this run, not answered yet
    std::set<std::string> handedOver_;  // handed over by TakeUnfinishedPurchases in this run
    std::map<std::string, std::string> transactions_;
    std::map<std::string, std::string> receipts_;
    StoreReceiptSigner signer_;
};

// The scripted form: initialised at once (unless told not to), every product available, every
// purchase answered with the set result after the set frames, or never. A purchase that is to
// go through is kept in the ledger from the moment it is asked for, so a run killed before the
// answer still finds it charged at the next start.
class ScriptedStoreService : public LedgerStoreService, public std::enable_shared_from_this<ScriptedStoreService> {
public:
    // PendingThenBuy: Pending after the set frames, Purchased after as many again.
    enum class Answer { Buy, Fail, Cancel, Never, PendingThenBuy };

    ScriptedStoreService() : LedgerStoreService("scripted") {}

    void SetAnswer(Answer answer, int frames = 1);
    // false: Initialize does not initialise (a store that never comes up).
    void SetInitializes(bool initializes);
    // A local price the store reports for a product ("1,99 €"); none by default.
    void SetLocalPrice(const std::string& productId, std::string text);
    // A purchase of the product that an earlier run left unfinished, handed over after Initialize.
    void AddUnfinishedPurchase(const std::string& productId, const std::string& payload = {});

    std::string LocalPrice(const std::string& productId) const override;
    // Transaction ids "scripted-1", "scripted-2" ... in the order the purchases were asked for,
    // counted on over the runs of one data folder.
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done,
                  const std::string& payload = {}) override;

    // Every product asked for, in order.
    const std::vector<std::string>& purchases() const { return purchases_; }

    static std::shared_ptr<ScriptedStoreService> InstallNew();

private:
    Answer answer_ = Answer::Buy;
    int frames_ = 1;
    std::map<std::string, std::string> localPrices_;
    std::vector<std::string> purchases_;
};

}  // namespace engine
