#pragma once
// The desktop form of the in-app store: initialised at once with the game's products, and a
// purchase opens a confirmation sheet ("GUI/Services/PurchaseSheet") with the product, its
// price and Buy / Cancel. Nothing is charged: Buy answers Purchased, Cancel answers Cancelled.
// A confirmed purchase is kept in the store's ledger until the game finishes it, so closing the
// game between Buy and the grant hands it back at the next start. The store has no localised
// prices of its own, so the game shows its catalogue prices.
// Told it is unreachable (SetReachable(false), or KELVORA_STORE_UNREACHABLE=1 in the environment)
// it behaves as a phone whose billing service cannot be reached: it never initialises, reports
// the lost service on the frame after Initialize and then one failed product query a frame, up
// to kQueryRetries.
#include <memory>

#include "platform/core/Ref.h"
#include "platform/services/StoreService.h"

namespace engine {

class GameObject;

class StoreDesktopSheet : public LedgerStoreService, public std::enable_shared_from_this<StoreDesktopSheet> {
public:
    static constexpr const char* kTemplate = "GUI/Services/PurchaseSheet";
    static constexpr const char* kUnreachableVariable = "KELVORA_STORE_UNREACHABLE";
    static constexpr int kQueryRetries = 3;

    StoreDesktopSheet() : LedgerStoreService("desktop"), reachable_(!UnreachableByEnvironment()) {}
    void SetReachable(bool reachable) { reachable_ = reachable; }
    bool reachable() const { return reachable_; }
    // Whether the environment asks for an unreachable store.
    static bool UnreachableByEnvironment();

    void Initialize(std::vector<StoreProduct> products) override;
    std::string LocalPrice(const std::string&) const override { return {}; }
    // Transaction ids "desktop-1", "desktop-2" ... for the purchases confirmed on the sheet.
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done,
                  const std::string& payload = {}) override;

    GameObject* sheet() const { return sheet_.Get(); }

private:
    void Finish(PurchaseResult result);

    bool reachable_ = true;
    Ref<GameObject> sheet_;
    std::function<void(PurchaseResult)> done_;
    std::string pending_;
    std::string payload_;
};

}  // namespace engine
