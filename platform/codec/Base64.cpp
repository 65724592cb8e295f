/*
 * Turns bytes into Base64 text three at a time and back four characters at a time, through a
 * 24-bit group in both directions. The decoding table is built from the alphabet at compile time,
 * so the two cannot disagree. Decode works out the padding from the end of the text first, then
 * checks each character as it goes and returns an error at the first bad one.
 */
#include "platform/codec/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

// Has an entry for all 256 byte values, so any input byte can index it. '=' stays invalid, which
// is how padding in the wrong place gets caught.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) entry = kInvalid;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 5 bytes give (5 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 0) return out;
    // One or two bytes remain, and the missing ones count as zero bits: the single byte "M"
    // becomes "TQ==".
    uint32_t group = uint32_t{bytes[i]} << 16;
    if (rest == 2) group |= uint32_t{bytes[i + 1]} << 8;
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    out += '=';
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    using R = Result<std::vector<uint8_t>>;
    if (text.size() % 4 != 0) return R::Fail("Base64 text length is not a multiple of 4");
    size_t padding = 0;
    // At most two '=' are taken as padding. In "A===" the second character is still read as a
    // digit and fails. Empty text skips this and decodes to no bytes.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const size_t digits = last ? 4 - padding : 4;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const auto c = static_cast<uint8_t>(text[i + k]);
            if (k >= digits) {
                // Only the padding itself may stand here: the '=' check above saw the tail.
                group <<= 6;
                continue;
            }
            const int8_t v = kReverse[c];
            if (v == kInvalid) return R::Fail("invalid Base64 character at " + std::to_string(i + k));
            group = (group << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (digits >= 3) out.push_back(static_cast<uint8_t>(group >> 8));
        if (digits == 4) out.push_back(static_cast<uint8_t>(group));
        // The bits the padding drops must be zero, or two texts would decode to the same bytes.
        if (digits == 3 && (group & 0xff) != 0) return R::Fail("stray bits before Base64 padding");
        if (digits == 2 && (group & 0xffff) != 0) return R::Fail("stray bits before Base64 padding");
    }
    return R::Ok(std::move(out));
}

}  // namespace engine
