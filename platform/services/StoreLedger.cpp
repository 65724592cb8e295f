/*
 * Keeps each store purchase as a small JSON file, one per transaction, and builds a store's
 * purchase life on top of it. Begin writes the transaction with its coming answer, Complete or
 * Drop settles it, and FinishTransaction closes it when the game is done with it. Initialize
 * settles what an ended run left open; TakeUnfinishedPurchases and Restore hand back what is owed
 * or owned. The files hold the lasting state, while the sets and maps in memory track what this
 * instance has in flight or has handed over.
 */
#include "platform/services/StoreService.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/FileStorage.h"

namespace engine {
namespace {

constexpr const char* kSuffix = ".json";

std::string PathOf(const std::string& name) {
    return std::string(StoreLedger::kFolder) + "/" + name;
}

// These words are the file format, shared with Parse: a state renamed here alone would be read
// back as pending.
const char* StateName(StoreTransaction::State state) {
    switch (state) {
        case StoreTransaction::State::Pending:
            return "pending";
        case StoreTransaction::State::Purchased:
            return "purchased";
        default:
            return "finished";
    }
}

const char* AnswerName(PurchaseResult answer) {
    switch (answer) {
        case PurchaseResult::Purchased:
            return "purchased";
        case PurchaseResult::Cancelled:
            return "cancelled";
        default:
            return "failed";
    }
}

std::optional<StoreTransaction> Parse(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("id") || !json.contains("product")) return std::nullopt;
    StoreTransaction t;
    t.id = json.value("id", "");
    t.productId = json.value("product", "");
    t.payload = json.value("payload", "");
    // Write stores the enum's own number, so ProductKind's values must keep matching these: 1 and
    // 2 are named here and everything else reads as Consumable.
    const int kind = json.value("kind", 0);
    t.kind = kind == 1 ? ProductKind::NonConsumable : kind == 2 ? ProductKind::Subscription : ProductKind::Consumable;
    const std::string state = json.value("state", "");
    t.state = state == "purchased"  ? StoreTransaction::State::Purchased
              : state == "finished" ? StoreTransaction::State::Finished
                                    : StoreTransaction::State::Pending;
    const std::string answer = json.value("answer", "purchased");
    t.answer = answer == "purchased"   ? PurchaseResult::Purchased
               : answer == "cancelled" ? PurchaseResult::Cancelled
                                       : PurchaseResult::Failed;
    if (t.id.empty() || t.productId.empty()) return std::nullopt;
    return t;
}

}  // namespace

// ---------------------------------------------------------------- the ledger

std::string StoreLedger::NextId() const {
    // The raised counter is stored before the id is returned, and Erase leaves it alone, so a
    // removed transaction's number is not given out again. With "7" in the file, "8" is written
    // and the id ends in -8; with no digits to read, last stays 0 and the id ends in -1.
    FileStorage files;
    const std::string counter = PathOf("last-" + prefix_);
    long last = 0;
    if (auto text = files.ReadText(counter); text.ok() && text.value())
        std::from_chars(text.value()->data(), text.value()->data() + text.value()->size(), last);
    ++last;
    if (!files.WriteText(counter, std::to_string(last)).ok())
        Log::Error("Store: the transaction counter could not be written");
    return prefix_ + "-" + std::to_string(last);
}

bool StoreLedger::Write(const StoreTransaction& t) const {
    nlohmann::json json = {{"id", t.id},
                           {"product", t.productId},
                           {"kind", static_cast<int>(t.kind)},
                           {"state", StateName(t.state)},
                           {"answer", AnswerName(t.answer)},
                           {"payload", t.payload}};
    const Status written = FileStorage().WriteText(PathOf(t.id + kSuffix), json.dump());
    if (!written.ok()) Log::Error("Store: the transaction " + t.id + " could not be written");
    return written.ok();
}

void StoreLedger::Erase(const std::string& id) const {
    if (!FileStorage().Delete(PathOf(id + kSuffix)).ok())
        Log::Error("Store: the transaction " + id + " could not be removed");
}

// Reads the folder afresh on each call and returns copies: a caller that changes a transaction
// must Write it back for the change to last.
std::vector<StoreTransaction> StoreLedger::Load() const {
    std::vector<StoreTransaction> out;
    FileStorage files;
    if (!files.Exists(kFolder)) return out;
    auto names = files.List(kFolder);
    if (!names.ok()) return out;
    const std::string mine = prefix_ + "-";
    for (const std::string& name : names.value()) {
        // With the prefix desktop, "desktop-12.json" passes. The length is tested before the
        // compare because size() - 5 is unsigned and would wrap for a shorter name; the 5 is the
        // length of kSuffix and must change with it.
        if (name.rfind(mine, 0) != 0 || name.size() <= std::string(kSuffix).size() ||
            name.compare(name.size() - 5, 5, kSuffix) != 0)
            continue;
        auto text = files.ReadText(PathOf(name));
        std::optional<StoreTransaction> t = text.ok() && text.value() ? Parse(*text.value()) : std::nullopt;
        if (!t) {
            Log::Error("Store: unreadable transaction file " + name);
            continue;
        }
        out.push_back(std::move(*t));
    }
    // By number, so transactions come back in the order they were made.
    auto number = [&](const StoreTransaction& t) {
        // Comparing the ids as text would put desktop-10 before desktop-9. The min keeps the start
        // inside an id shorter than the prefix, which then counts as 0.
        long n = 0;
        std::from_chars(t.id.data() + std::min(t.id.size(), mine.size()), t.id.data() + t.id.size(), n);
        return n;
    };
    std::sort(out.begin(), out.end(), [&](const auto& a, const auto& b) { return number(a) < number(b); });
    return out;
}

// ---------------------------------------------------------------- the store over it

void LedgerStoreService::Initialize(std::vector<StoreProduct> products) {
    products_ = std::move(products);
    initialized_ = initializes_;
    if (!initialized_) return;
    // What the store settled while the game was away: a charge that went through is owed to
    // the player, a refused one is forgotten.
    for (StoreTransaction& t : ledger_.Load()) {
        // A purchase this instance still has in flight is left alone: a repeated Initialize would
        // otherwise settle it before its own answer arrives.
        if (t.state != StoreTransaction::State::Pending || inFlight_.count(t.id)) continue;
        if (t.answer != PurchaseResult::Purchased) {
            ledger_.Erase(t.id);
            continue;
        }
        // Not entered in handedOver_, so the next TakeUnfinishedPurchases gives it to the game.
        t.state = StoreTransaction::State::Purchased;
        ledger_.Write(t);
    }
}

const StoreProduct* LedgerStoreService::Find(const std::string& productId) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const StoreProduct& p) { return p.id == productId; });
    // Points into products_, so the pointer lasts only until the next Initialize replaces the
    // list.
    return it == products_.end() ? nullptr : &*it;
}

bool LedgerStoreService::IsAvailable(const std::string& productId) const {
    return initialized_ && Find(productId) != nullptr;
}

std::string LedgerStoreService::Begin(const std::string& productId, const std::string& payload,
                                      PurchaseResult answer) {
    StoreTransaction t;
    t.id = ledger_.NextId();
    t.productId = productId;
    t.payload = payload;
    if (const StoreProduct* product = Find(productId)) t.kind = product->kind;
    t.answer = answer;
    ledger_.Write(t);
    inFlight_.insert(t.id);
    return t.id;
}

void LedgerStoreService::Complete(const std::string& id) {
    inFlight_.erase(id);
    for (StoreTransaction& t : ledger_.Load()) {
        if (t.id != id) continue;
        t.state = StoreTransaction::State::Purchased;
        ledger_.Write(t);
        transactions_[t.productId] = t.id;
        receipts_[t.productId] = signer_.Sign(t.productId, t.id);
        // The buyer hears of this purchase through its own callback; without the mark
        // TakeUnfinishedPurchases would hand it over a second time.
        handedOver_.insert(t.id);
    }
}

void LedgerStoreService::RecordPurchased(const std::string& productId, const std::string& payload) {
    StoreTransaction t;
    t.id = ledger_.NextId();
    t.productId = productId;
    t.payload = payload;
    if (const StoreProduct* product = Find(productId)) t.kind = product->kind;
    t.state = StoreTransaction::State::Purchased;
    ledger_.Write(t);
}

void LedgerStoreService::Drop(const std::string& id) {
    inFlight_.erase(id);
    ledger_.Erase(id);
}

ProductKind LedgerStoreService::KindOf(const StoreTransaction& t) const {
    // The catalogue as registered now: a transaction recorded before the products were is typed by it.
    const StoreProduct* product = Find(t.productId);
    return product ? product->kind : t.kind;
}

// The receipt is signed anew here, since the ledger file holds none and the signer's key differs
// from one instance to the next.
UnfinishedPurchase LedgerStoreService::Handed(const StoreTransaction& t) const {
    return {t.productId, t.id, signer_.Sign(t.productId, t.id), t.payload,
            t.state == StoreTransaction::State::Finished};
}

std::vector<UnfinishedPurchase> LedgerStoreService::TakeUnfinishedPurchases() {
    std::vector<UnfinishedPurchase> out;
    if (!initialized_) return out;
    for (const StoreTransaction& t : ledger_.Load()) {
        // The state is tested first, so that a pending transaction is not marked as handed over
        // and can still be returned later. insert reports false for an id already there, which
        // limits a transaction to one hand-over per instance.
        if (t.state != StoreTransaction::State::Purchased || !handedOver_.insert(t.id).second) continue;
        out.push_back(Handed(t));
    }
    return out;
}

std::vector<UnfinishedPurchase> LedgerStoreService::Restore() {
    std::vector<UnfinishedPurchase> out;
    if (!initialized_) return out;
    for (const StoreTransaction& t : ledger_.Load()) {
        // Leaves handedOver_ alone, so repeated calls give the same purchases: a finished
        // subscription or non-consumable as owned, a purchased one of any kind as still owed.
        const bool owned = t.state == StoreTransaction::State::Finished && KindOf(t) != ProductKind::Consumable;
        if (owned || t.state == StoreTransaction::State::Purchased) out.push_back(Handed(t));
    }
    return out;
}

void LedgerStoreService::FinishTransaction(const std::string& transactionId) {
    for (StoreTransaction& t : ledger_.Load()) {
        if (t.id != transactionId || t.state == StoreTransaction::State::Finished) continue;
        // A consumable leaves no file once finished, while the other kinds stay on file because
        // Restore looks for them there.
        if (KindOf(t) == ProductKind::Consumable) {
            ledger_.Erase(t.id);
            return;
        }
        t.state = StoreTransaction::State::Finished;
        ledger_.Write(t);
    }
}

std::string LedgerStoreService::TransactionId(const std::string& productId) const {
    auto it = transactions_.find(productId);
    // Complete fills this map, so a purchase handed back from an earlier run has no entry through
    // that path; its id travels in the UnfinishedPurchase.
    return it == transactions_.end() ? std::string() : it->second;
}

std::string LedgerStoreService::Receipt(const std::string& productId) const {
    auto it = receipts_.find(productId);
    return it == receipts_.end() ? std::string() : it->second;
}

}  // namespace engine
