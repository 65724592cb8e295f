#pragma once
// The desktop form of the in-app store: initialised at once with the game's products, and a
// purchase opens a confirmation sheet ("GUI/Services/PurchaseSheet") with the product, its
// price and Buy / Cancel. Nothing is charged: Buy answers Purchased, Cancel answers Cancelled.
// A confirmed purchase is kept in the store's ledger until the game finishes it, so closing the
// game between Buy and the grant hands it back at the next start. The store has no localised
// prices of its own, so the game shows its catalogue prices.
#include <memory>

#include "platform/core/Ref.h"
#include "platform/services/StoreService.h"

namespace engine {

class GameObject;

class StoreDesktopSheet : public LedgerStoreService, public std::enable_shared_from_this<StoreDesktopSheet> {
public:
    static constexpr const char* kTemplate = "GUI/Services/PurchaseSheet";

    StoreDesktopSheet() : LedgerStoreService("desktop") {}

    std::string LocalPrice(const std::string&) const override { return {}; }
    // Transaction ids "desktop-1", "desktop-2" ... for the purchases confirmed on the sheet.
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done,
                  const std::string& payload = {}) override;

    GameObject* sheet() const { return sheet_.Get(); }

private:
    void Finish(PurchaseResult result);

    Ref<GameObject> sheet_;
    std::function<void(PurchaseResult)> done_;
    std::string pending_;
    std::string payload_;
};

}  // namespace engine
