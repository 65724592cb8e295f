/*
 * Holds a label's settings and turns them into laid-out text on demand. Setters store a value and
 * drop cached results; layout() and the preferred sizes rebuild theirs through LayoutText when
 * next asked. The caches also check what can change without a setter here: the font metrics
 * generation, and where it matters the rectangle or the colour.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/FontMetrics.h"

namespace engine {

void Text::Changed() {
    cache_.valid = false;
    preferredCache_.valid = false;
    heightCache_.valid = false;
    SetLayoutDirty();
}

void Text::SetText(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    Changed();
}
void Text::SetFont(std::string value) {
    if (value == font_) return;
    font_ = std::move(value);
    Changed();
}
void Text::SetFontSize(int value) {
    if (value == fontSize_) return;
    fontSize_ = value;
    Changed();
}
void Text::SetFontStyle(FontStyle value) {
    fontStyle_ = value;
    Changed();
}
void Text::SetAlignment(TextAnchor value) {
    alignment_ = value;
    // Alignment moves the runs but leaves the text's size alone, so the preferred caches stay and
    // no new layout pass is asked for.
    cache_.valid = false;
}
void Text::SetHorizontalOverflow(HorizontalWrapMode value) {
    horizontalOverflow_ = value;
    Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode value) {
    verticalOverflow_ = value;
    Changed();
}
void Text::SetLineSpacing(float value) {
    lineSpacing_ = value;
    Changed();
}
void Text::SetSupportRichText(bool value) {
    supportRichText_ = value;
    Changed();
}

void Text::SetResizeTextForBestFit(bool value) {
    resizeTextForBestFit_ = value;
    Changed();
}
void Text::SetResizeTextMinSize(int value) {
    resizeTextMinSize_ = value;
    Changed();
}

std::string Text::parsedText() const {
    return supportRichText_ ? StripRichText(text_) : text_;
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = font_;
    s.fontSize = static_cast<float>(fontSize_);
    s.bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    s.color = color();
    s.alignment = alignment_;
    s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText_;
    return s;
}

const TextLayout& Text::layout() const {
    const Rect r = rectTransform() ? rectTransform()->rect() : Rect();
    const Color c = color();
    if (!cache_.valid || !(cache_.rect == r) || !(cache_.color == c) ||
        cache_.metrics != FontMetrics::generation()) {
        cache_.layout = FittedLayout(r);
        cache_.rect = r;
        cache_.color = c;
        cache_.metrics = FontMetrics::generation();
        cache_.valid = true;
    }
    return cache_.layout;
}

// Best fit tries whole sizes downwards and takes the first that fits. With fontSize_ 20 and a
// minimum of 10 it tries 20 to 11, then lays out at 10 without a check. With fontSize_ 8 and a
// minimum of 10 the loop is skipped and 8 is used, so text is never enlarged.
TextLayout Text::FittedLayout(const Rect& rect) const {
    TextSettings s = Settings();
    if (!resizeTextForBestFit_) return LayoutText(text_, s, rect);
    constexpr float kSlack = 0.001f;
    for (int size = fontSize_; size > resizeTextMinSize_; --size) {
        s.fontSize = static_cast<float>(size);
        TextLayout laid = LayoutText(text_, s, rect);
        // Width and height alone would not do: truncated lines are left out of the height, and the
        // pieces of a split word can each fit the width.
        const bool fits = !laid.brokeWord && !laid.truncated && laid.width <= rect.width + kSlack &&
                          laid.height <= rect.height + kSlack;
        if (fits) return laid;
    }
    s.fontSize = static_cast<float>(std::min(fontSize_, resizeTextMinSize_));
    return LayoutText(text_, s, rect);
}

float Text::preferredWidth() const {
    if (!preferredCache_.valid || preferredCache_.metrics != FontMetrics::generation()) {
        TextSettings s = Settings();
        // Without wrapping only line breaks end a line, so the width does not depend on the
        // rectangle and the cache needs no check of it.
        s.wrap = false;
        s.truncate = false;
        preferredCache_.layout = LayoutText(text_, s, Rect());
        preferredCache_.metrics = FontMetrics::generation();
        preferredCache_.valid = true;
    }
    return preferredCache_.layout.width;
}

float Text::preferredHeight() const {
    const float width = rectTransform() ? rectTransform()->rect().width : 0.0f;
    const bool same = heightCache_.valid && heightCache_.rect.width == width &&
                      heightCache_.metrics == FontMetrics::generation();
    if (!same) {
        TextSettings s = Settings();
        // Counts lines beyond the rectangle too, so the answer depends on its width but not its
        // height. Best fit plays no part: the size is fontSize_.
        s.truncate = false;
        heightCache_.rect = Rect(0, 0, width, 0);
        heightCache_.layout = LayoutText(text_, s, heightCache_.rect);
        heightCache_.metrics = FontMetrics::generation();
        heightCache_.valid = true;
    }
    return heightCache_.layout.height;
}

}  // namespace engine
