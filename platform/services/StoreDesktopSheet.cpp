/*
 * Shows a purchase as a confirmation sheet and turns the player's choice into a ledger entry and a
 * later callback. Purchase opens the sheet and stores the callback, product and payload; a click
 * on either button, or a per-frame watch that finds the sheet gone, leads to Finish, which settles
 * them. The object must be owned by a shared_ptr, since queued answers and clicks are dropped when
 * weak_from_this is empty.
 */
#include "platform/services/StoreDesktopSheet.h"

#include <cstdlib>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceFrames.h"
#include "platform/services/ServiceOverlay.h"

namespace engine {

bool StoreDesktopSheet::UnreachableByEnvironment() {
    const char* value = std::getenv(kUnreachableVariable);
    return value && std::string_view(value) == "1";
}

void StoreDesktopSheet::Initialize(std::vector<StoreProduct> products) {
    initializes_ = reachable_;
    LedgerStoreService::Initialize(std::move(products));
    if (reachable_) return;
    std::weak_ptr<const void> owner = weak_from_this();
    ServiceFrames::After(1, owner, [this] { ReportServiceDisconnected(); });
    // The lost connection is reported on frame 1, then queries 1, 2 and 3 fail on frames 2, 3 and
    // 4.
    for (int retry = 1; retry <= kQueryRetries; ++retry)
        ServiceFrames::After(1 + retry, owner, [this, retry] { ReportQueryProductDetailsFailed(retry); });
}

void StoreDesktopSheet::Purchase(const std::string& productId, std::function<void(PurchaseResult)> done,
                                 const std::string& payload) {
    std::weak_ptr<const void> owner = weak_from_this();
    const StoreProduct* product = IsAvailable(productId) ? Find(productId) : nullptr;
    // One sheet at a time, as a real store shows one purchase flow at a time.
    GameObject* sheet = product && !sheet_ ? ServiceOverlay::Open(kTemplate) : nullptr;
    if (!sheet) {
        // A refused purchase is answered a frame later too, so done does not run inside Purchase.
        ServiceFrames::After(1, owner, [done = std::move(done)] {
            if (done) done(PurchaseResult::Failed);
        });
        return;
    }
    Log::Info("Purchase sheet for " + productId);
    sheet_ = Ref<GameObject>(sheet);
    done_ = std::move(done);
    pending_ = productId;
    payload_ = payload;
    const bool named = !product->title.empty() && product->title != product->id;
    ServiceOverlay::SetText(sheet, "Sheet/Product", named ? product->title : "In-app product");
    ServiceOverlay::SetText(sheet, "Sheet/ProductId", product->id);
    ServiceOverlay::SetText(sheet, "Sheet/Price", product->catalogPrice);
    ServiceOverlay::OnClick(sheet, "Sheet/BtnBuy", [this, owner] {
        if (!owner.expired() && sheet_) Finish(PurchaseResult::Purchased);
    });
    ServiceOverlay::OnClick(sheet, "Sheet/BtnCancel", [this, owner] {
        if (!owner.expired() && sheet_) Finish(PurchaseResult::Cancelled);
    });
    // A sheet that went with its scene is a cancelled purchase.
    ServiceFrames::EveryFrame(owner, [this](double) {
        if (!done_) return false;
        if (!sheet_) {
            Finish(PurchaseResult::Cancelled);
            return false;
        }
        return true;
    });
}

void StoreDesktopSheet::Finish(PurchaseResult result) {
    ServiceOverlay::Close(sheet_.Get());
    // The click listeners test sheet_, so clearing it makes a second click on the closing sheet do
    // nothing.
    sheet_ = {};
    auto done = std::move(done_);
    // A moved-from std::function may still hold a target; the frame watch needs it empty to stop.
    done_ = nullptr;
    // Comes before the callback is queued, so the caller can already look up the transaction id
    // and receipt.
    if (result == PurchaseResult::Purchased) Complete(Begin(pending_, payload_, result));
    ServiceFrames::After(1, weak_from_this(), [done = std::move(done), result] {
        if (done) done(result);
    });
}

}  // namespace engine
