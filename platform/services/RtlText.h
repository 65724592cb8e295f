#pragma once
// Right-to-left text for a renderer that lays every line out left to right, through FriBidi:
// Arabic, Persian and Urdu letters take their joined shapes (presentation forms, lam-alef
// ligatures), then each line, a right-to-left paragraph of its own, is put in visual order by the
// Unicode bidirectional algorithm: runs of Latin letters and numbers (unless numbers are to be
// reversed too) keep their reading order, brackets are mirrored, and composite-format places
// ("{0}", "{1:N0}") and rich-text tags are read as left-to-right spans kept whole. Lines are never
// broken. Stateless.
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
