#pragma once
// Right-to-left text for a renderer that lays every line out left to right: Arabic, Persian and
// Urdu letters take their joined shapes (presentation forms, lam-alef ligatures), then each line
// is put in visual order: reversed, except that runs of Latin letters, digit runs (unless numbers
// are to be reversed too), composite-format places ("{0}", "{1:N0}") and rich-text tags stay in
// reading order, and brackets are mirrored. Lines are never broken. This is not the full
// bidirectional algorithm: no explicit direction marks, and neutrals take the line's direction.
// Stateless.
#include <string>
#include <string_view>

namespace engine {

class RtlText {
public:
    // The text as displayed; a text without right-to-left letters comes back unchanged.
    static std::string Fix(std::string_view text, bool ignoreNumbers = true);
    // The joined letter shapes, still in logical order.
    static std::string Shape(std::string_view text);
    static bool HasRightToLeft(std::string_view text);
};

}  // namespace engine
