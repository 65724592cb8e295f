/*
 * Holds the one set of text metrics in use, with a fixed-ratio fallback so that there is always
 * one to ask, and the helpers that step through UTF-8 by code point.
 */
#include "platform/ui/FontMetrics.h"

namespace engine {
namespace {

struct State {
    std::shared_ptr<FontMetrics> current = std::make_shared<HeadlessFontMetrics>();
    std::uint64_t generation = 1;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

FontMetrics& FontMetrics::Current() {
    return *S().current;
}

void FontMetrics::SetCurrent(std::shared_ptr<FontMetrics> metrics) {
    S().current = metrics ? std::move(metrics) : std::make_shared<HeadlessFontMetrics>();
    // Rises on every call, even for the same metrics, so a layout that stored the old number can
    // tell it is stale.
    ++S().generation;
}

std::uint64_t FontMetrics::generation() {
    return S().generation;
}

float HeadlessFontMetrics::Advance(const std::string&, float size, bool bold, std::string_view utf8) {
    return static_cast<float>(Utf8Length(utf8)) * size * (bold ? 0.55f : 0.5f);
}

std::size_t Utf8Length(std::string_view utf8) {
    std::size_t n = 0;
    // Continuation bytes have the form 10xxxxxx, so the two bytes C3 A9 count as 1.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Returns at least 1, so a loop stepping by it advances even on malformed text.
std::size_t Utf8CharLength(std::string_view utf8, std::size_t i) {
    std::size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace engine
