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
    const PurchaseResult result = !IsAvailable(productId)   ? PurchaseResult::Failed
                                  : answer_ == Answer::Buy  ? PurchaseResult::Purchased
                                  : answer_ == Answer::Fail ? PurchaseResult::Failed
                                                            : PurchaseResult::Cancelled;
    ServiceFrames::After(frames_, weak_from_this(), [this, productId, done = std::move(done), result] {
        if (result == PurchaseResult::Purchased)
            transactions_[productId] = "scripted-" + std::to_string(++completed_);
        if (done) done(result);
    });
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
