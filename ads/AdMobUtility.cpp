/*
 * Reduces the Android id to ASCII bytes, digests them with MD5 and writes the digest as hex. A
 * missing Android id or a failed digest comes back as an empty optional, not as an empty string.
 */
#include "ads/AdMobUtility.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "platform/codec/Md5.h"
#include "platform/services/SecureSettingsService.h"

namespace {

// The network counts characters as UTF-16 units, so a character beyond the basic plane (four
// UTF-8 bytes) is two characters and two "?".
std::vector<uint8_t> AsciiBytes(std::string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<uint8_t>(c);
        if (b < 0x80) {
            bytes.push_back(b);
        } else if ((b & 0xC0) != 0x80) {
            // Only the first byte of a character adds a mark; continuation bytes (10xxxxxx) add
            // nothing. C3 A9 gives one "?", F0 9F 98 80 gives two.
            bytes.push_back('?');
            if (b >= 0xF0) bytes.push_back('?');
        }
    }
    return bytes;
}

}  // namespace

std::optional<std::string> AdMobUtility::TestDeviceIdOf(std::string_view androidId) {
    const std::vector<uint8_t> bytes = AsciiBytes(androidId);
    const auto digest = engine::Md5::Of(bytes);
    if (!digest) return std::nullopt;
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest->size() * 2);
    for (const uint8_t b : *digest) {
        // High half first, always two digits: 0x0A becomes "0a", and "0A" after the upper-casing
        // below.
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
    }
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

std::optional<std::string> AdMobUtility::GetTestDeviceId() {
    const auto androidId = engine::SecureSettingsService::Installed().GetAndroidId();
    if (!androidId) return std::nullopt;
    return TestDeviceIdOf(*androidId);
}
