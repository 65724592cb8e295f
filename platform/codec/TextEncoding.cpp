/*
 * Picks a decoder from the leading bytes and rebuilds the rest as UTF-8. DecodeWithBom strips the
 * mark and hands UTF-16 or UTF-32 payloads to a helper, which assembles code units in the given
 * byte order. Both helpers replace what they can't decode before calling AppendUtf8, which does no
 * checking of its own.
 */
#include "platform/codec/TextEncoding.h"

namespace engine {
namespace {

constexpr uint32_t kReplacement = 0xfffd;

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> prefix) {
    if (bytes.size() < prefix.size()) return false;
    size_t i = 0;
    for (uint8_t b : prefix) {
        if (bytes[i++] != b) return false;
    }
    return true;
}

// A trailing high surrogate has no room for a partner, so the length test in the loop sends it to
// the replacement path.
std::string FromUtf16(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    auto unit = [&](size_t i) -> uint32_t {
        return bigEndian ? (uint32_t{bytes[i]} << 8 | bytes[i + 1])
                         : (uint32_t{bytes[i + 1]} << 8 | bytes[i]);
    };
    size_t i = 0;
    for (; i + 2 <= bytes.size(); i += 2) {
        const uint32_t u = unit(i);
        if (u >= 0xd800 && u <= 0xdbff && i + 4 <= bytes.size()) {
            const uint32_t low = unit(i + 2);
            if (low >= 0xdc00 && low <= 0xdfff) {
                // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
                // U+1F600.
                TextEncoding::AppendUtf8(out, 0x10000 + ((u - 0xd800) << 10) + (low - 0xdc00));
                i += 2;
                continue;
            }
        }
        // Only the lone surrogate is consumed, so the unit after it is decoded by itself: D800
        // 0041 yields U+FFFD, then "A".
        TextEncoding::AppendUtf8(out, (u >= 0xd800 && u <= 0xdfff) ? kReplacement : u);
    }
    // An odd byte left at the end becomes one replacement character.
    if (i < bytes.size()) TextEncoding::AppendUtf8(out, kReplacement);
    return out;
}

std::string FromUtf32(std::span<const uint8_t> bytes, bool bigEndian) {
    std::string out;
    size_t i = 0;
    for (; i + 4 <= bytes.size(); i += 4) {
        uint32_t u = 0;
        for (size_t k = 0; k < 4; ++k) {
            const uint8_t b = bigEndian ? bytes[i + k] : bytes[i + 3 - k];
            u = (u << 8) | b;
        }
        const bool valid = u <= 0x10ffff && !(u >= 0xd800 && u <= 0xdfff);
        TextEncoding::AppendUtf8(out, valid ? u : kReplacement);
    }
    // One to three leftover bytes together give a single U+FFFD.
    if (i < bytes.size()) TextEncoding::AppendUtf8(out, kReplacement);
    return out;
}

}  // namespace

// The caller must pass a valid scalar value, as surrogates and values above 0x10ffff are encoded
// without complaint. U+20AC takes the three-byte branch and gives E2 82 AC.
void TextEncoding::AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

std::string TextEncoding::DecodeWithBom(std::span<const uint8_t> bytes) {
    // UTF-32 LE's mark begins with UTF-16 LE's, so it is checked first.
    if (StartsWith(bytes, {0xff, 0xfe, 0x00, 0x00})) return FromUtf32(bytes.subspan(4), false);
    if (StartsWith(bytes, {0x00, 0x00, 0xfe, 0xff})) return FromUtf32(bytes.subspan(4), true);
    if (StartsWith(bytes, {0xef, 0xbb, 0xbf}))
        bytes = bytes.subspan(3);
    else if (StartsWith(bytes, {0xff, 0xfe}))
        return FromUtf16(bytes.subspan(2), false);
    else if (StartsWith(bytes, {0xfe, 0xff}))
        return FromUtf16(bytes.subspan(2), true);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace engine
