#include "platform/services/StoreService.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/services/ServiceFrames.h"

namespace engine {
namespace {

std::shared_ptr<StoreService>& Installed() {
    static std::shared_ptr<StoreService> service;
    return service;
}

}  // namespace

StoreService* StoreService::Current() {
    return Installed().get();
}

void StoreService::Install(std::shared_ptr<StoreService> service) {
    Installed() = std::move(service);
}

void StoreService::ReportServiceDisconnected() const {
    if (connectionListeners_.onServiceDisconnected) connectionListeners_.onServiceDisconnected();
}

void StoreService::ReportQueryProductDetailsFailed(int retryCount) const {
    if (connectionListeners_.onQueryProductDetailsFailed) connectionListeners_.onQueryProductDetailsFailed(retryCount);
}

void ScriptedStoreService::SetAnswer(Answer answer, int frames) {
    answer_ = answer;
    frames_ = std::max(1, frames);
}

void ScriptedStoreService::SetInitializes(bool initializes) {
    initializes_ = initializes;
    if (!initializes) initialized_ = false;
}

void ScriptedStoreService::SetLocalPrice(const std::string& productId, std::string text) {
    localPrices_[productId] = std::move(text);
}

void ScriptedStoreService::AddUnfinishedPurchase(const std::string& productId) {
    unfinished_.push_back(productId);
}

std::vector<UnfinishedPurchase> ScriptedStoreService::TakeUnfinishedPurchases() {
    std::vector<UnfinishedPurchase> out;
    if (!initialized_) return out;
    for (const std::string& productId : unfinished_) {
        const std::string transaction = "scripted-" + std::to_string(++completed_);
        out.push_back({productId, transaction, signer_.Sign(productId, transaction)});
    }
    unfinished_.clear();
    return out;
}

void ScriptedStoreService::Initialize(std::vector<StoreProduct> products) {
    products_ = std::move(products);
    initialized_ = initializes_;
}

bool ScriptedStoreService::IsAvailable(const std::string& productId) const {
    return initialized_ && std::any_of(products_.begin(), products_.end(),
                                       [&](const StoreProduct& p) { return p.id == productId; });
}

std::string ScriptedStoreService::LocalPrice(const std::string& productId) const {
    auto it = localPrices_.find(productId);
    return it == localPrices_.end() || !IsAvailable(productId) ? std::string() : it->second;
}

void ScriptedStoreService::Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) {
    purchases_.push_back(productId);
    Log::Info("Scripted purchase of " + productId);
    if (answer_ == Answer::Never) return;
    const bool buys = answer_ == Answer::Buy || answer_ == Answer::PendingThenBuy;
    const PurchaseResult result = !IsAvailable(productId)   ? PurchaseResult::Failed
                                  : buys                    ? PurchaseResult::Purchased
                                  : answer_ == Answer::Fail ? PurchaseResult::Failed
                                                            : PurchaseResult::Cancelled;
    auto finish = [this, productId, result](const std::function<void(PurchaseResult)>& heard) {
        if (result == PurchaseResult::Purchased) {
            const std::string transaction = "scripted-" + std::to_string(++completed_);
            transactions_[productId] = transaction;
            receipts_[productId] = signer_.Sign(productId, transaction);
        }
        if (heard) heard(result);
    };
    if (answer_ == Answer::PendingThenBuy && result == PurchaseResult::Purchased) {
        const int frames = frames_;
        std::weak_ptr<const void> owner = weak_from_this();
        ServiceFrames::After(frames_, owner, [owner, frames, finish, done = std::move(done)] {
            if (done) done(PurchaseResult::Pending);
            ServiceFrames::After(frames, owner, [finish, done] { finish(done); });
        });
        return;
    }
    ServiceFrames::After(frames_, weak_from_this(), [finish, done = std::move(done)] { finish(done); });
}

std::string ScriptedStoreService::Receipt(const std::string& productId) const {
    auto it = receipts_.find(productId);
    return it == receipts_.end() ? std::string() : it->second;
}

bool ScriptedStoreService::VerifyReceipt(const std::string& receipt, StoreReceiptFields& fields) const {
    return signer_.Verify(receipt, fields);
}

std::string ScriptedStoreService::TransactionId(const std::string& productId) const {
    auto it = transactions_.find(productId);
    return it == transactions_.end() ? std::string() : it->second;
}

std::shared_ptr<ScriptedStoreService> ScriptedStoreService::InstallNew() {
    auto service = std::make_shared<ScriptedStoreService>();
    Install(service);
    return service;
}

}  // namespace engine
