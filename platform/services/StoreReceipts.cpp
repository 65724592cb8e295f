/*
 * Makes and checks receipts with a random key held in the signer. Sign joins the two ids and
 * appends their Mac; Verify splits a receipt, recomputes the Mac over the same text and fills the
 * fields only on a match.
 */
#include "platform/services/StoreReceipts.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <random>

#include "platform/codec/Sha1.h"

namespace engine {

StoreReceiptSigner::StoreReceiptSigner() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // Without the system's generator a receipt still needs a key nobody can guess in advance.
        std::random_device device;
        for (auto& b : bytes) b = static_cast<unsigned char>(device());
    }
    key_.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string StoreReceiptSigner::Mac(const std::string& message) const {
    std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), out.data(), &length);
    // The buffer is sized for the largest digest; HMAC sets length to the 32 bytes SHA-256 gives.
    return Sha1::ToHex(std::span<const uint8_t>(out.data(), length));
}

std::string StoreReceiptSigner::Sign(const std::string& productId, const std::string& transactionId) const {
    const std::string message = productId + ";" + transactionId;
    return message + ";" + Mac(message);
}

bool StoreReceiptSigner::Verify(const std::string& receipt, StoreReceiptFields& fields) const {
    // Split from the right, so a product id may hold a semicolon but a transaction id may not:
    // "a;b;desktop-1;MAC" parts into the product a;b and the transaction desktop-1.
    const std::size_t second = receipt.rfind(';');
    if (second == std::string::npos || second == 0) return false;
    const std::size_t first = receipt.rfind(';', second - 1);
    if (first == std::string::npos) return false;
    const std::string message = receipt.substr(0, second);
    const std::string given = receipt.substr(second + 1);
    const std::string expected = Mac(message);
    // CRYPTO_memcmp reads given.size() bytes of both sides, hence the size test first; its time
    // does not depend on where they differ.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0)
        return false;
    fields.productId = receipt.substr(0, first);
    fields.transactionId = receipt.substr(first + 1, second - first - 1);
    return true;
}

}  // namespace engine
