#pragma once
// A text label: the text (with rich-text tags unless switched off), font name and size, style,
// colour, alignment, wrapping and truncation, line spacing, and a best fit that shrinks the text
// until it fits. layout() gives the laid-out runs the
// renderer draws (kept until something that changes them changes); the preferred sizes feed
// layout groups and content size fitters. Owned by its object.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiFields.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string value);
    // The font's name as the renderer knows it ("" is the default font).
    const std::string& font() const { return font_; }
    void SetFont(std::string value);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool value);
    // Best fit: drawn at the largest whole size from fontSize down to resizeTextMinSize at which
    // the text fits its rectangle with no word split across lines (a name stays one word); at
    // the smallest size it is laid out as it comes. Tagged sizes are left as they are.
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int value);

    // The text without its tags (what a player reads; sprites left out).
    std::string parsedText() const;
    // The runs in this object's local space, laid out in its rectangle now.
    const TextLayout& layout() const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

private:
    TextSettings Settings() const;
    TextLayout FittedLayout(const Rect& rect) const;
    void Changed();

    std::string text_;
    std::string font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;
    bool supportRichText_ = true;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;

    struct Cache {
        bool valid = false;
        Rect rect;
        Color color;
        std::uint64_t metrics = 0;
        TextLayout layout;
    };
    mutable Cache cache_;
    mutable Cache preferredCache_;  // laid out without wrapping, for the preferred width
    mutable Cache heightCache_;     // wrapped at the width in heightCache_.rect

    UI_FIELDS(Text)
};

}  // namespace engine
