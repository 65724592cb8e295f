/*
 * Tests the path from marked-up text to positioned runs: the parser splits a string into text,
 * sprite and line-break runs with resolved size and colour, and the layout arranges such runs into
 * lines inside a rectangle. Parser results are compared run by run with expected lists made by
 * three short builders. Layout results are checked by arithmetic, which works because the headless
 * font metrics are fixed fractions of the size.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include "platform/ui/TextLayout.h"

using engine::Color;
using engine::RichTextRun;
using Kind = engine::RichTextRun::Kind;

namespace engine {
// Makes failed comparisons readable. It has to stand in the run type's own namespace, because
// GoogleTest finds it by argument-dependent lookup.
void PrintTo(const RichTextRun& r, std::ostream* os) {
    *os << "{" << static_cast<int>(r.kind) << " '" << r.text << "' size " << r.size
        << (r.bold ? " bold" : "");
    // A run without a colour prints none, which keeps it distinct from one explicitly set to some
    // colour.
    if (r.color)
        *os << " rgba(" << r.color->r << "," << r.color->g << "," << r.color->b << "," << r.color->a << ")";
    *os << "}";
}
}  // namespace engine

namespace {

// Builds an expected text run. The default size equals the base size the tests pass to the parser,
// and an empty colour means that no tag chose one.
RichTextRun T(std::string text, float size = 20, std::optional<Color> color = std::nullopt,
              bool bold = false) {
    return RichTextRun{Kind::Text, std::move(text), color, size, bold};
}
RichTextRun S(std::string name, float size = 20) {
    return RichTextRun{Kind::Sprite, std::move(name), std::nullopt, size, false};
}
// Line breaks carry the size in force too, so a break inside a size tag would need it passed here.
RichTextRun Br(float size = 20) {
    return RichTextRun{Kind::LineBreak, "", std::nullopt, size, false};
}

const Color kGreen = Color::FromBytes(0, 255, 0);
const Color kRed = Color::FromBytes(255, 0, 0);

struct Case {
    const char* text;
    std::vector<RichTextRun> runs;
};

}  // namespace

TEST(RichText, ParsesTheTagsTheGameWrites) {
    // Tags nest like a stack: closing one restores the value around it, and closers without an
    // opener vanish. Relative sizes refer to the enclosing size, so 150% of 20 is 30 and 50%
    // inside that is 15, not 10. A tag with an unknown name or a bad value stays in the text as
    // written, and so does a lone angle bracket.
    const std::vector<Case> cases = {
        {"plain", {T("plain")}},
        {"<color=green>5m 30s</color> left", {T("5m 30s", 20, kGreen), T(" left")}},
        {"<color=#FFEEA0>x</color>", {T("x", 20, Color::FromBytes(0xFF, 0xEE, 0xA0))}},
        {"<color=#FF000080>half</color>", {T("half", 20, Color::FromBytes(255, 0, 0, 0x80))}},
        {"<color=#f00>short</color>", {T("short", 20, kRed)}},
        {"<color=\"red\">quoted</color>", {T("quoted", 20, kRed)}},
        {"<color=red>a<color=green>b</color>c</color>d",
         {T("a", 20, kRed), T("b", 20, kGreen), T("c", 20, kRed), T("d")}},
        {"<size=40>big</size>", {T("big", 40)}},
        {"<size=150%>x<size=50%>y</size></size>", {T("x", 30), T("y", 15)}},
        {"<size=+4>x</size><size=2em>y</size>", {T("x", 24), T("y", 40)}},
        {"<b>bold</b> not", {T("bold", 20, {}, true), T(" not")}},
        {"SPIN<br><sprite name=ads>", {T("SPIN"), Br(), S("ads")}},
        {"<size=40><sprite name=ads></size>", {S("ads", 40)}},
        {"<sprite name=\"coin\"> 100", {S("coin"), T(" 100")}},
        {"one\ntwo", {T("one"), Br(), T("two")}},
        {"</color>unmatched closers</b>", {T("unmatched closers")}},
        {"<color=red>never closed", {T("never closed", 20, kRed)}},
        {"a < b > c", {T("a < b > c")}},
        {"<unknown>tag", {T("<unknown>tag")}},
        {"<color=notacolour>x", {T("<color=notacolour>x")}},
        {"<size=big>x", {T("<size=big>x")}},
        {"<sprite>", {T("<sprite>")}},
        {"trailing <", {T("trailing <")}},
    };
    // The source string is printed on failure to identify the row, and the loop carries on with
    // the rest.
    for (const auto& c : cases) EXPECT_EQ(engine::ParseRichText(c.text, 20), c.runs) << c.text;
}

TEST(RichText, PlainTextModeAndStripping) {
    EXPECT_EQ(engine::ParseRichText("<b>x</b>", 20, false, false), std::vector<RichTextRun>{T("<b>x</b>")});
    // Stripping keeps the line structure: a break becomes a newline, while a sprite leaves nothing
    // behind.
    EXPECT_EQ(engine::StripRichText("<color=green>5</color> left<br><sprite name=ads>!"), "5 left\n!");
}

// With the headless metrics a code point is half the size wide and a line one size high.
TEST(TextLayout, WrapsAtWordsAlignsAndTruncates) {
    // One settings object serves all the layouts below, so alignment, truncation and wrapping
    // carry over until changed.
    engine::TextSettings s;
    s.fontSize = 10;
    s.alignment = engine::TextAnchor::UpperLeft;
    const engine::Rect rect(0, 0, 50, 25);  // ten characters wide, two and a half lines high
    auto layout = engine::LayoutText("hello big world", s, rect);
    ASSERT_EQ(layout.lines.size(), 2u);
    // Nine characters take 45 of the 50 units; adding the next word would need 75. The space at
    // the break belongs to neither line.
    EXPECT_EQ(layout.runs[0].text, "hello big");
    EXPECT_EQ(layout.runs[1].text, "world");
    EXPECT_FLOAT_EQ(layout.lines[0].width, 45);
    EXPECT_FLOAT_EQ(layout.runs[0].baseline, 25 - 8) << "ascent 0.8 below the top";

    s.alignment = engine::TextAnchor::LowerRight;
    layout = engine::LayoutText("hello big world", s, rect);
    EXPECT_FLOAT_EQ(layout.runs[1].x, 25) << "right-aligned: 50 - 25";
    EXPECT_FLOAT_EQ(layout.runs[1].baseline, 2) << "bottom line: descent 0.2 above the bottom";

    s.truncate = true;
    s.alignment = engine::TextAnchor::UpperLeft;
    // Three characters fit across, so each of the six words needs its own line, and only two whole
    // lines of 10 fit into 25.
    layout = engine::LayoutText("aa bb cc dd ee ff", s, engine::Rect(0, 0, 15, 25));
    EXPECT_EQ(layout.lines.size(), 2u);
    EXPECT_TRUE(layout.truncated);

    // Five characters fit across, which cuts the twelve letters into 5, 5 and 2.
    layout = engine::LayoutText("abcdefghijkl", s, engine::Rect(0, 0, 25, 100));
    ASSERT_EQ(layout.lines.size(), 3u) << "a word longer than the line is cut";
    EXPECT_EQ(layout.runs[0].text, "abcde");
    EXPECT_EQ(layout.runs[2].text, "kl");

    s.wrap = false;
    layout = engine::LayoutText("<color=red>red</color> <sprite name=ads> <size=20>x</size>", s,
                                engine::Rect(0, 0, 5, 100));
    ASSERT_EQ(layout.lines.size(), 1u);
    // Red word, space, sprite, space and the larger letter. Without wrapping, the 5-unit width
    // breaks nothing.
    ASSERT_EQ(layout.runs.size(), 5u);
    EXPECT_EQ(layout.runs[0].color, kRed);
    EXPECT_EQ(layout.runs[2].kind, Kind::Sprite);
    // The sprite goes by its own size of 10, not by the 20 that the last run gives the whole line.
    EXPECT_FLOAT_EQ(layout.runs[2].width, 10) << "a sprite is as wide as the line is high";
    EXPECT_FLOAT_EQ(layout.runs[4].x, 15 + 5 + 10 + 5);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 20) << "the tallest run sets the line";
}
