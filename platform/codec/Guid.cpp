/*
 * Makes, reads and prints GUIDs over a 16-byte array held in text order, so byte 0 gives the first
 * two digits. Random GUIDs take four words from a source and then have their version and variant
 * bits forced; Parse and ToString walk the same layout in opposite directions.
 */
#include "platform/codec/Guid.h"

#include <random>

namespace engine {
namespace {

constexpr bool IsHyphenAt(size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

Guid Guid::NewRandom() {
    // One device per thread, so concurrent callers share none.
    thread_local std::random_device device;
    return NewRandom([] { return static_cast<uint32_t>(device()); });
}

Guid Guid::NewRandom(const RandomSource& random) {
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = random();
        // High byte first: the word 0x01020304 gives bytes 01 02 03 04, so a scripted source
        // yields the same GUID whatever the machine's byte order.
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (24 - 8 * k));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    std::array<uint8_t, 16> bytes{};
    size_t out = 0;
    for (size_t i = 0; i < text.size();) {
        if (IsHyphenAt(i)) {
            if (text[i] != '-') return std::nullopt;
            ++i;
            continue;
        }
        const int high = HexValue(text[i]);
        // Every group has an even number of digits, so a pair never straddles a hyphen and i + 1
        // stays inside the 36 characters.
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0 || IsHyphenAt(i + 1)) return std::nullopt;
        bytes[out++] = static_cast<uint8_t>(high << 4 | low);
        i += 2;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kDigits[bytes_[i] >> 4];
        out += kDigits[bytes_[i] & 15];
    }
    return out;
}

bool Guid::IsZero() const {
    for (uint8_t b : bytes_) {
        if (b != 0) return false;
    }
    return true;
}

}  // namespace engine
