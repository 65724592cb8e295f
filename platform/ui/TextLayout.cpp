/*
 * Turns a string into positioned runs in three passes: rich text is cut into tokens, tokens are
 * gathered into lines, and lines are stacked, aligned and merged back into runs. Tokens point back
 * to their run by index, so size, weight and colour can be looked up in later passes. Heights run
 * downwards from the block's top until the last step, which turns them into the rectangle's y-up
 * space.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/ui/FontMetrics.h"

namespace engine {
namespace {

// A piece of one run that wraps as a unit: a word, a stretch of spaces, or a sprite.
struct Token {
    std::size_t run = 0;
    std::string text;
    float width = 0;
    bool space = false;
    bool sprite = false;
    bool lineBreak = false;
};

struct Line {
    std::vector<Token> tokens;
    float width = 0;
    bool HasContent() const {
        return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return !t.space; });
    }
};

// Good for one Run only, as tokens_ and lines_ are appended to and not reset. The settings are
// held by reference and must outlive it.
class Layouter {
public:
    Layouter(const TextSettings& s, const Rect& rect) : s_(s), rect_(rect), fm_(FontMetrics::Current()) {}

    TextLayout Run(std::string_view text) {
        runs_ = ParseRichText(text, s_.fontSize, s_.bold, s_.richText);
        for (std::size_t i = 0; i < runs_.size(); ++i) Tokenize(i);
        BreakLines();
        TextLayout out = Place();
        out.brokeWord = brokeWord_;
        return out;
    }

private:
    float Advance(const RichTextRun& run, std::string_view text) {
        return fm_.Advance(s_.font, run.size, run.bold, text);
    }
    // A sprite is as wide as the text is high: ascent 11 and descent 3 make it 14 wide.
    float SpriteWidth(const RichTextRun& run) {
        return fm_.Ascent(s_.font, run.size) + fm_.Descent(s_.font, run.size);
    }

    void Tokenize(std::size_t i) {
        const RichTextRun& run = runs_[i];
        if (run.kind == RichTextRun::Kind::LineBreak) {
            Token t;
            t.run = i;
            t.lineBreak = true;
            tokens_.push_back(t);
            return;
        }
        if (run.kind == RichTextRun::Kind::Sprite) {
            Token t;
            t.run = i;
            t.sprite = true;
            t.text = run.text;
            t.width = SpriteWidth(run);
            tokens_.push_back(t);
            return;
        }
        std::size_t start = 0;
        const std::string& s = run.text;
        // Cuts at each change between blank and non-blank, so "go  on" gives "go", a stretch of
        // two blanks, and "on". Only the space character counts as blank.
        while (start < s.size()) {
            const bool space = s[start] == ' ';
            std::size_t end = start;
            while (end < s.size() && (s[end] == ' ') == space) ++end;
            Token t;
            t.run = i;
            t.space = space;
            t.text = s.substr(start, end - start);
            t.width = Advance(run, t.text);
            tokens_.push_back(std::move(t));
            start = end;
        }
    }

    void NewLine() { lines_.emplace_back(); }

    void Add(Token t) {
        lines_.back().width += t.width;
        lines_.back().tokens.push_back(std::move(t));
    }

    // Splits a word wider than the whole line into pieces that fit, one code point at least.
    void AddLongWord(Token t, float maxWidth) {
        const RichTextRun& run = runs_[t.run];
        std::size_t start = 0;
        while (start < t.text.size()) {
            // The first code point is taken unmeasured, so a width narrower than one character
            // still moves on. With characters 20 wide and a maxWidth of 50, "abcde" becomes "ab",
            // "cd" and "e".
            std::size_t end = start + Utf8CharLength(t.text, start);
            while (end < t.text.size()) {
                const std::size_t next = end + Utf8CharLength(t.text, end);
                if (Advance(run, std::string_view(t.text).substr(start, next - start)) > maxWidth) break;
                end = next;
            }
            Token piece = t;
            piece.text = t.text.substr(start, end - start);
            piece.width = Advance(run, piece.text);
            if (lines_.back().HasContent()) NewLine();
            Add(std::move(piece));
            brokeWord_ = brokeWord_ || start > 0;
            start = end;
        }
    }

    void BreakLines() {
        // Add needs a line to put tokens on; empty text thus still starts with one empty line.
        NewLine();
        const float maxWidth = rect_.width;
        for (auto& t : tokens_) {
            if (t.lineBreak) {
                NewLine();
                continue;
            }
            // NewLine may move the lines in memory, so this reference must not be used after it;
            // Add looks up the last line afresh.
            Line& line = lines_.back();
            if (!s_.wrap) {
                Add(std::move(t));
                continue;
            }
            // Blanks stay on the current line even past its width, so a word that wraps after them
            // starts its line without them.
            if (t.space) {
                if (line.tokens.empty() && wrapped_) continue;  // no leading blank after a wrap
                Add(std::move(t));
                continue;
            }
            const float fits = ContentWidth(line) + TrailingSpace(line) + t.width;
            // Content 60, a blank of 5 and a word of 40 make 105, which wraps at a width of 100. A
            // word is not moved off a line holding nothing but blanks. The small slack absorbs
            // float rounding.
            if (line.HasContent() && fits > maxWidth + 0.001f) {
                NewLine();
                wrapped_ = true;
            } else {
                wrapped_ = false;
            }
            // A sprite cannot be split, so one that is too wide sticks out of the line.
            if (t.width > maxWidth + 0.001f && !t.sprite) {
                AddLongWord(std::move(t), maxWidth);
                wrapped_ = true;
                continue;
            }
            Add(std::move(t));
        }
    }

    static float TrailingSpace(const Line& line) {
        float w = 0;
        for (auto it = line.tokens.rbegin(); it != line.tokens.rend() && it->space; ++it) w += it->width;
        return w;
    }
    static float ContentWidth(const Line& line) { return line.width - TrailingSpace(line); }

    TextLayout Place() {
        TextLayout out;
        std::vector<float> tops;
        float y = 0;  // downwards from the top of the text block
        for (auto& line : lines_) {
            float lineHeight = 0, ascent = 0, descent = 0;
            for (auto& t : line.tokens) {
                const float size = runs_[t.run].size;
                lineHeight = std::max(lineHeight, fm_.LineHeight(s_.font, size));
                ascent = std::max(ascent, fm_.Ascent(s_.font, size));
                descent = std::max(descent, fm_.Descent(s_.font, size));
            }
            // An empty line has no tokens to measure and takes the base size, so blank lines keep
            // their height.
            if (line.tokens.empty()) {
                lineHeight = fm_.LineHeight(s_.font, s_.fontSize);
                ascent = fm_.Ascent(s_.font, s_.fontSize);
                descent = fm_.Descent(s_.font, s_.fontSize);
            }
            const float height = lineHeight * s_.lineSpacing;
            if (s_.truncate && y + height > rect_.height + 0.001f) {
                out.truncated = true;
                break;
            }
            TextLineLayout l;
            l.height = height;
            l.width = ContentWidth(line);
            // The room that line spacing adds is split above and below: height 20, ascent 11 and
            // descent 3 leave 6, so the baseline sits 14 below y.
            l.baseline = y + ascent + (height - ascent - descent) * 0.5f;
            l.firstRun = out.runs.size();
            MergeRuns(line, out.runs);
            l.runCount = out.runs.size() - l.firstRun;
            out.lines.push_back(l);
            out.width = std::max(out.width, l.width);
            y += height;
        }
        out.height = y;

        // Align: lines across the width, the block across the height; then to local space.
        const float blockOffset = (rect_.height - out.height) * VerticalFraction(s_.alignment);
        for (auto& l : out.lines) {
            const float lineOffset = (rect_.width - l.width) * HorizontalFraction(s_.alignment);
            const float baseline = rect_.yMax() - blockOffset - l.baseline;
            for (std::size_t i = l.firstRun; i < l.firstRun + l.runCount; ++i) {
                out.runs[i].x += rect_.xMin() + lineOffset;
                out.runs[i].baseline = baseline;
            }
            l.baseline = baseline;
        }
        return out;
    }

    // Neighbouring tokens of one run become one drawn run; trailing blanks are not drawn.
    void MergeRuns(const Line& line, std::vector<TextRunLayout>& out) {
        std::size_t last = line.tokens.size();
        while (last > 0 && line.tokens[last - 1].space) --last;
        float x = 0;
        const std::size_t first = out.size();
        for (std::size_t i = 0; i < last; ++i) {
            const Token& t = line.tokens[i];
            const RichTextRun& run = runs_[t.run];
            // joinedRun_ outlives the line, so the size check keeps a wrapped run's next part from
            // joining the line above.
            const bool joins = out.size() > first && !t.sprite &&
                               out.back().kind == RichTextRun::Kind::Text && joinedRun_ == t.run;
            if (joins) {
                out.back().text += t.text;
                // Measured again as one string rather than summed, so the width is that of the
                // text drawn.
                out.back().width = Advance(run, out.back().text);
                x = out.back().x + out.back().width;
                continue;
            }
            TextRunLayout r;
            r.kind = t.sprite ? RichTextRun::Kind::Sprite : RichTextRun::Kind::Text;
            r.text = t.text;
            r.size = run.size;
            r.bold = run.bold;
            // Alphas multiply, so a label at 0.5 draws a tag's 0.5 colour at 0.25, and fading the
            // label fades tagged text too.
            r.color = run.color ? Color(run.color->r, run.color->g, run.color->b, run.color->a * s_.color.a)
                                : s_.color;
            if (t.sprite) r.color = Color(1, 1, 1, s_.color.a);
            r.x = x;
            r.width = t.width;
            r.ascent = fm_.Ascent(s_.font, run.size);
            r.descent = fm_.Descent(s_.font, run.size);
            out.push_back(std::move(r));
            joinedRun_ = t.run;
            x += t.width;
        }
    }

    const TextSettings& s_;
    Rect rect_;
    FontMetrics& fm_;
    std::vector<RichTextRun> runs_;
    std::vector<Token> tokens_;
    std::vector<Line> lines_;
    bool wrapped_ = false;
    bool brokeWord_ = false;
    std::size_t joinedRun_ = static_cast<std::size_t>(-1);
};

}  // namespace

TextLayout LayoutText(std::string_view text, const TextSettings& settings, const Rect& rect) {
    return Layouter(settings, rect).Run(text);
}

}  // namespace engine
