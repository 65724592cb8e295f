#pragma once
// The rich-text tags texts carry: <color=NAME|#RGB|#RGBA|#RRGGBB|#RRGGBBAA>...</color>,
// <size=N|N%|Nem|+N|-N>...</size>, <b>...</b>, <br>, and inline sprites <sprite name=x> (also
// name="x"). Tags nest; a closing tag with nothing open is dropped; anything else between < and >
// (an unknown tag, a bad value, a lone "<") is shown as written. Line breaks ("\n" and <br>)
// become runs of their own. Used by Text; the renderer draws the runs Text lays out.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

struct RichTextRun {
    enum class Kind { Text, Sprite, LineBreak };
    Kind kind = Kind::Text;
    std::string text;            // the characters, or the sprite's name
    std::optional<Color> color;  // none: the text's own colour
    float size = 0;              // font size in pixels
    bool bold = false;

    bool operator==(const RichTextRun&) const = default;
};

// Splits text into runs; baseSize and baseBold are the text's own. Neighbouring runs of the same
// style are merged. With richText false only line breaks split the text.
std::vector<RichTextRun> ParseRichText(std::string_view text, float baseSize, bool baseBold = false,
                                       bool richText = true);
// The text without its tags: line breaks as "\n", sprites left out.
std::string StripRichText(std::string_view text);
// A colour as a tag writes it: one of the names, or # and 3, 4, 6 or 8 hex digits.
std::optional<Color> ParseTagColor(std::string_view value);

}  // namespace engine
