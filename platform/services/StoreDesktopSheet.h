#pragma once
// The desktop form of the in-app store: initialised at once with the game's products, and a
// purchase opens a confirmation sheet ("GUI/Services/PurchaseSheet") with the product, its
// price and Buy / Cancel. Nothing is charged: Buy answers Purchased, Cancel answers Cancelled.
// The store has no localised prices of its own, so the game shows its catalogue prices.
// Told it is unreachable (SetReachable(false), or KELVORA_STORE_UNREACHABLE=1 in the environment)
// it behaves as a phone whose billing service cannot be reached: it never initialises, reports
// the lost service on the frame after Initialize and then one failed product query a frame, up
// to kQueryRetries.
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/services/StoreService.h"

namespace engine {

class GameObject;

class StoreDesktopSheet : public StoreService, public std::enable_shared_from_this<StoreDesktopSheet> {
public:
    static constexpr const char* kTemplate = "GUI/Services/PurchaseSheet";
    static constexpr const char* kUnreachableVariable = "KELVORA_STORE_UNREACHABLE";
    static constexpr int kQueryRetries = 3;

    StoreDesktopSheet();
    void SetReachable(bool reachable) { reachable_ = reachable; }
    bool reachable() const { return reachable_; }
    // Whether the environment asks for an unreachable store.
    static bool UnreachableByEnvironment();

    void Initialize(std::vector<StoreProduct> products) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsAvailable(const std::string& productId) const override;
    std::string LocalPrice(const std::string&) const override { return {}; }
    void Purchase(const std::string& productId, std::function<void(PurchaseResult)> done) override;
    // "desktop-1", "desktop-2" ... for the purchases confirmed on the sheet in this run.
    std::string TransactionId(const std::string& productId) const override;
    std::string Receipt(const std::string& productId) const override;
    bool VerifyReceipt(const std::string& receipt, StoreReceiptFields& fields) const override {
        return signer_.Verify(receipt, fields);
    }
    std::string CurrencyCode() const override { return "USD"; }

    GameObject* sheet() const { return sheet_.Get(); }

private:
    const StoreProduct* Find(const std::string& productId) const;
    void Finish(PurchaseResult result);

    bool initialized_ = false;
    bool reachable_ = true;
    std::vector<StoreProduct> products_;
    Ref<GameObject> sheet_;
    std::function<void(PurchaseResult)> done_;
    std::string pending_;
    std::map<std::string, std::string> transactions_;
    std::map<std::string, std::string> receipts_;
    int completed_ = 0;
    StoreReceiptSigner signer_;
};

}  // namespace engine
