/*
 * Hashes bytes with a single OpenSSL EVP call and spells digests as hex; HexOfText chains the two
 * steps and passes a failed digest on as nullopt.
 */
#include "platform/codec/Sha1.h"

#include <openssl/evp.h>

namespace engine {

std::optional<Sha1::Digest> Sha1::Of(std::span<const uint8_t> bytes) {
    Digest digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success, so any other result gives nullopt.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1) {
        return std::nullopt;
    }
    if (length != digest.size()) return std::nullopt;
    return digest;
}

std::optional<std::string> Sha1::HexOfText(std::string_view text) {
    auto digest = Of(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!digest) return std::nullopt;
    return ToHex(*digest);
}

std::string Sha1::ToHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High four bits first: 0xA3 gives 10, then 3, so "a3".
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

}  // namespace engine
