/*
 * Turns "#"-prefixed hex text into a Color, two digits per channel, and returns nullopt at the
 * first thing that does not fit.
 */
#include "platform/math/Color.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two[0] and two[1] unchecked; FromHex's length test guarantees both. "7f" gives 7 * 16 + 15
// = 127.
std::optional<std::uint8_t> HexByte(std::string_view two) {
    const int hi = HexDigit(two[0]);
    const int lo = HexDigit(two[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return static_cast<std::uint8_t>(hi * 16 + lo);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Six digits fill only three entries, so alpha stays 255, opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 < text.size(); ++i) {
        const auto byte = HexByte(text.substr(i * 2, 2));
        if (!byte) return std::nullopt;
        bytes[i] = *byte;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace engine
