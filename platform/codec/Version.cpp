/*
 * Parses dotted text into a list of integers and orders two such lists from left to right.
 * CompareText chains Parse and Compare, and the header's operators use Compare with its default
 * rule for missing parts.
 */
#include "platform/codec/Version.h"

#include <algorithm>
#include <limits>

namespace engine {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    size_t i = 0;
    while (true) {
        // Checked before a part is read, so "1.2.3.4.5" fails on reaching the fifth.
        if (version.parts_.size() == kMaxParts) return std::nullopt;
        const size_t start = i;
        int64_t part = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            part = part * 10 + (text[i] - '0');
            // Testing after each digit keeps the 64-bit accumulator far from overflow, however
            // long the digit run.
            if (part > std::numeric_limits<int32_t>::max()) return std::nullopt;
            ++i;
        }
        // Also refuses empty text and a trailing dot, since "1." comes back here with no digits
        // left.
        if (i == start) return std::nullopt;  // empty part or a non-digit
        version.parts_.push_back(static_cast<int32_t>(part));
        if (i == text.size()) return version;
        if (text[i] != '.') return std::nullopt;
        ++i;
    }
}

int Version::Compare(const Version& a, const Version& b, MissingPart missing) {
    const size_t count = std::max(a.parts_.size(), b.parts_.size());
    // Parsed parts are never negative, so -1 sorts below even an explicit 0.
    const int64_t absent = missing == MissingPart::Zero ? 0 : -1;
    for (size_t i = 0; i < count; ++i) {
        const int64_t x = i < a.parts_.size() ? a.parts_[i] : absent;
        const int64_t y = i < b.parts_.size() ? b.parts_[i] : absent;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<int> Version::CompareText(std::string_view a, std::string_view b, MissingPart missing) {
    auto va = Parse(a);
    auto vb = Parse(b);
    if (!va || !vb) return std::nullopt;
    return Compare(*va, *vb, missing);
}

// Leading zeros are not kept: "1.02" prints as "1.2".
std::string Version::ToString() const {
    std::string out;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (i > 0) out += '.';
        out += std::to_string(parts_[i]);
    }
    return out;
}

}  // namespace engine
