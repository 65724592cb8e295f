/*
 * Holds the process's current store and plays a store whose answers are set beforehand. A scripted
 * purchase fixes its result at the time of the call, goes into the ledger through Begin, and after
 * the set number of frames is settled by Complete or Drop before the callback hears the result.
 * Waiting answers are dropped without a living shared_ptr owner, so the store has to be created as
 * one, as InstallNew does.
 */
#include "platform/services/StoreService.h"

#include <algorithm>

#include "platform/core/FreshGame.h"
#include "platform/core/KillPoint.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceFrames.h"

namespace engine {
namespace {

std::shared_ptr<StoreService>& Installed() {
    static Fresh<std::shared_ptr<StoreService>> service;
    return service;
}

}  // namespace

StoreService* StoreService::Current() {
    // Null after Install(nullptr); the pointer does not keep the store alive.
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
    // At least 1, as ServiceFrames::After runs an answer at once for 0 and the callback would then
    // fire inside Purchase.
    frames_ = std::max(1, frames);
}

void ScriptedStoreService::SetInitializes(bool initializes) {
    initializes_ = initializes;
    // Turning it off takes effect at once; turning it on waits for the next Initialize.
    if (!initializes) initialized_ = false;
}

void ScriptedStoreService::SetLocalPrice(const std::string& productId, std::string text) {
    localPrices_[productId] = std::move(text);
}

void ScriptedStoreService::AddUnfinishedPurchase(const std::string& productId, const std::string& payload) {
    RecordPurchased(productId, payload);
}

std::string ScriptedStoreService::LocalPrice(const std::string& productId) const {
    auto it = localPrices_.find(productId);
    return it == localPrices_.end() || !IsAvailable(productId) ? std::string() : it->second;
}

void ScriptedStoreService::Purchase(const std::string& productId, std::function<void(PurchaseResult)> done,
                                    const std::string& payload) {
    purchases_.push_back(productId);
    Log::Info("Scripted purchase of " + productId);
    // Leaves before Begin: the request is listed in purchases_, but nothing is written and done is
    // not called.
    if (answer_ == Answer::Never) return;
    const bool buys = answer_ == Answer::Buy || answer_ == Answer::PendingThenBuy;
    const PurchaseResult result = !IsAvailable(productId)   ? PurchaseResult::Failed
                                  : buys                    ? PurchaseResult::Purchased
                                  : answer_ == Answer::Fail ? PurchaseResult::Failed
                                                            : PurchaseResult::Cancelled;
    // From here the store has the purchase: a game killed now finds it settled at its next start.
    const std::string id = Begin(productId, payload, result);
    KillPoint::Reach("purchase-asked");
    std::weak_ptr<const void> owner = weak_from_this();
    // Settling first lets the callback find the transaction id and receipt in place.
    auto finish = [this, id, result](const std::function<void(PurchaseResult)>& heard) {
        if (result == PurchaseResult::Purchased)
            Complete(id);
        else
            Drop(id);
        if (heard) heard(result);
    };
    if (answer_ == Answer::PendingThenBuy && result == PurchaseResult::Purchased) {
        const int frames = frames_;
        // With frames at 2, Pending is heard on the second frame and Purchased on the fourth. The
        // second wait uses the captured owner, since done may have replaced the store by then.
        ServiceFrames::After(frames_, owner, [owner, frames, finish, done = std::move(done)] {
            if (done) done(PurchaseResult::Pending);
            ServiceFrames::After(frames, owner, [finish, done] { finish(done); });
        });
        return;
    }
    ServiceFrames::After(frames_, owner, [finish, done = std::move(done)] { finish(done); });
}

std::shared_ptr<ScriptedStoreService> ScriptedStoreService::InstallNew() {
    auto service = std::make_shared<ScriptedStoreService>();
    Install(service);
    return service;
}

}  // namespace engine
