#pragma once
// Receipts of the stand-in stores: "productId;transactionId;signature", the signature an
// HMAC-SHA256 of the first two fields under a key drawn at random for each store instance, so a
// receipt cannot be forged or edited on the client and a receipt of another run never verifies.
// Replays within a run are the purchase manager's to refuse (it remembers transactions).
#include <string>

namespace engine {

struct StoreReceiptFields {
    std::string productId;
    std::string transactionId;
};

class StoreReceiptSigner {
public:
    StoreReceiptSigner();

    std::string Sign(const std::string& productId, const std::string& transactionId) const;
    // True, with the fields, when the receipt is one this signer made and was not altered.
    bool Verify(const std::string& receipt, StoreReceiptFields& fields) const;

private:
    std::string Mac(const std::string& message) const;
    std::string key_;
};

}  // namespace engine
