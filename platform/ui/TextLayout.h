#pragma once
// Lays text out in a rectangle: rich-text runs broken into lines (wrapping at word boundaries,
// and inside a word longer than the width), aligned, and truncated to the height when asked.
// The result is what the renderer draws: runs of one style each, with their left edge and
// baseline in the rectangle's local space (y up). Sizes come from the current FontMetrics.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

struct TextSettings {
    std::string font;
    float fontSize = 14;
    bool bold = false;
    Color color = Color::white;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // break lines at the rectangle's width
    bool truncate = false;  // drop the lines that do not fit the rectangle's height
    float lineSpacing = 1;
    bool richText = true;
};

struct TextRunLayout {
    RichTextRun::Kind kind = RichTextRun::Kind::Text;  // Text or Sprite
    std::string text;                                  // characters, or the sprite's name
    Color color;
    float size = 0;
    bool bold = false;
    float x = 0;         // left edge
    float baseline = 0;  // baseline height
    float width = 0;
    float ascent = 0;
    float descent = 0;
};

struct TextLineLayout {
    float baseline = 0;
    float width = 0;
    float height = 0;
    std::size_t firstRun = 0;
    std::size_t runCount = 0;
};

struct TextLayout {
    std::vector<TextRunLayout> runs;
    std::vector<TextLineLayout> lines;
    float width = 0;   // the widest line
    float height = 0;  // all lines kept
    bool truncated = false;
    bool brokeWord = false;  // a word wider than the rectangle was split across lines
};

TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& rect);

}  // namespace engine
