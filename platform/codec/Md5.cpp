/*
 * Hashes a byte span in one OpenSSL call; a failed call or an unexpected digest length gives
 * nullopt.
 */
#include "platform/codec/Md5.h"

#include <openssl/evp.h>

namespace engine {

std::optional<Md5::Digest> Md5::Of(std::span<const uint8_t> bytes) {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        return std::nullopt;
    }
    if (length != digest.size()) return std::nullopt;
    return digest;
}

}  // namespace engine
