/*
 * Splits tagged text into styled runs in a single pass. Parser collects plain characters in a
 * buffer and turns them into a run whenever a tag, a line break or the end of the text closes the
 * current style. Open colours and sizes are kept on stacks and bold as a depth count, so closing a
 * tag brings back the enclosing style. A tag that cannot be understood is refused before any state
 * changes and its characters stay in the text. Stripping tags reuses the same parse, so both agree
 * on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Removes one pair of matching quotes after trimming blanks outside them. Mismatched quotes stay,
// so the value later fails to parse.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s.remove_prefix(1);
        s.remove_suffix(1);
    }
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole string must be consumed, so "12x" is refused instead of being read as 12.
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// A size value relative to the current and the base size: 40, 40px, 150%, 1.2em, +10, -10.
std::optional<float> ParseSize(std::string_view value, float current, float base) {
    // With current 20 and base 40: "150%" gives 30, "1.2em" gives 48, "+10" gives 30 and "40px"
    // gives 40. Percentages follow the enclosing size, em the text's own.
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    auto endsWith = [&](std::string_view suffix) {
        // Strictly longer than the suffix, so something is left after cutting it off;
        // value.front() below relies on that. A bare "px" is kept whole and fails as a number.
        return value.size() > suffix.size() && value.substr(value.size() - suffix.size()) == suffix;
    };
    if (endsWith("%")) {
        auto n = ParseNumber(value.substr(0, value.size() - 1));
        return n ? std::optional<float>(current * *n / 100.0f) : std::nullopt;
    }
    if (endsWith("em")) {
        auto n = ParseNumber(value.substr(0, value.size() - 2));
        return n ? std::optional<float>(base * *n) : std::nullopt;
    }
    if (endsWith("px")) value.remove_suffix(2);
    // A sign always means a change to the current size, so "-10" is ten smaller, not a negative
    // size. The sign is cut off first because std::from_chars does not accept a leading plus.
    if (value.front() == '+' || value.front() == '-') {
        auto n = ParseNumber(value.substr(1));
        if (!n) return std::nullopt;
        return current + (value.front() == '+' ? *n : -*n);
    }
    auto n = ParseNumber(value);
    if (!n || *n < 0) return std::nullopt;
    return *n;
}

// The value of name=... inside a tag's attributes ("name=ads", name="ads", name='ads').
std::optional<std::string> Attribute(std::string_view attrs, std::string_view name) {
    // The search runs on a lowered copy, so name must be given in lower case. The copy has the
    // same length, which lets its offsets cut the value from attrs with its case intact.
    const std::string lower = Lower(attrs);
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        // The name has to begin a word: looking for "name" must not match inside "filename=x".
        const bool starts = at == 0 || lower[at - 1] == ' ';
        const std::size_t eq = at + name.size();
        if (starts && eq < lower.size() && lower[eq] == '=') {
            std::string_view rest = attrs.substr(eq + 1);
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
                const std::size_t close = rest.find(rest.front(), 1);
                if (close == std::string_view::npos) return std::nullopt;
                return std::string(rest.substr(1, close - 1));
            }
            // Without a following blank, find returns npos and substr takes everything that
            // remains.
            return std::string(rest.substr(0, rest.find(' ')));
        }
        at = eq;
    }
    return std::nullopt;
}

// Works for one text only, since the style state is not reset and Run moves the result out.
// buffer_ belongs to the style in force, so every style change must call Flush first, or earlier
// characters would take on the new style.
class Parser {
public:
    Parser(float baseSize, bool baseBold) : base_(baseSize), baseBold_(baseBold) {
        // The base size stays at the bottom of the stack and is never popped, so sizes_.back() is
        // valid throughout.
        sizes_.push_back(baseSize);
    }

    std::vector<RichTextRun> Run(std::string_view text, bool richText) {
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\n') {
                Break();
                ++i;
                continue;
            }
            if (c == '<' && richText) {
                const std::size_t close = text.find('>', i + 1);
                // When the tag is refused only the "<" becomes text and scanning goes on with the
                // next character. In "<<b>x" the first "<" is shown and the "<b>" after it still
                // works.
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            buffer_ += c;
            ++i;
        }
        Flush();
        // A member is not moved implicitly on return; without std::move the runs would be copied.
        return std::move(runs_);
    }

private:
    RichTextRun Styled(RichTextRun::Kind kind) const {
        RichTextRun r;
        r.kind = kind;
        r.color = colors_.empty() ? std::nullopt : colors_.back();
        r.size = sizes_.back();
        r.bold = baseBold_ || bold_ > 0;
        return r;
    }

    void Flush() {
        if (buffer_.empty()) return;
        RichTextRun r = Styled(RichTextRun::Kind::Text);
        r.text = std::move(buffer_);
        // A moved-from string has an unspecified value, so it is cleared before being filled
        // again.
        buffer_.clear();
        if (!runs_.empty()) {
            RichTextRun& last = runs_.back();
            // Tags that change nothing leave no seam: "a<b></b>b" becomes the single run "ab". A
            // sprite or line break in between prevents the merge.
            if (last.kind == RichTextRun::Kind::Text && last.color == r.color && last.size == r.size &&
                last.bold == r.bold) {
                last.text += r.text;
                return;
            }
        }
        runs_.push_back(std::move(r));
    }

    void Break() {
        Flush();
        runs_.push_back(Styled(RichTextRun::Kind::LineBreak));
    }

    bool Tag(std::string_view tag) {
        const std::string name = Lower(tag);  // no blanks inside: "a < b > c" is text
        if (name == "br" || name == "br/" || name == "br /") {
            Break();
            return true;
        }
        if (name == "b") {
            Flush();
            ++bold_;
            return true;
        }
        if (name == "/b") {
            Flush();
            if (bold_ > 0) --bold_;
            return true;
        }
        if (name == "/color") {
            Flush();
            if (!colors_.empty()) colors_.pop_back();
            return true;
        }
        if (name == "/size") {
            Flush();
            if (sizes_.size() > 1) sizes_.pop_back();
            return true;
        }
        if (name.starts_with("color=")) {
            auto color = ParseTagColor(Unquote(tag.substr(6)));
            // Refusing before Flush leaves the buffer and stacks as they were, so the tag's
            // characters simply continue the current run.
            if (!color) return false;
            Flush();
            colors_.push_back(color);
            return true;
        }
        if (name.starts_with("size=")) {
            // Relative sizes build on the innermost open size: with base 20, "150%" gives 30 and a
            // "+10" nested inside it gives 40.
            auto size = ParseSize(tag.substr(5), sizes_.back(), base_);
            if (!size) return false;
            Flush();
            sizes_.push_back(*size);
            return true;
        }
        if (name.starts_with("sprite ")) {
            auto spriteName = Attribute(tag.substr(7), "name");
            if (!spriteName || spriteName->empty()) return false;
            Flush();
            RichTextRun r = Styled(RichTextRun::Kind::Sprite);
            r.text = *spriteName;
            // A sprite run keeps the current size but carries neither the surrounding colour nor
            // bold.
            r.color.reset();
            r.bold = false;
            runs_.push_back(std::move(r));
            return true;
        }
        return false;
    }

    float base_;
    bool baseBold_;
    std::vector<std::optional<Color>> colors_;
    std::vector<float> sizes_;
    // A depth rather than a flag, so text after the inner "</b>" of two nested pairs remains bold.
    int bold_ = 0;
    std::string buffer_;
    std::vector<RichTextRun> runs_;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Names match in any letter case. The value must already be free of quotes and blanks, as the
// colour tag ensures by calling Unquote.
std::optional<Color> ParseTagColor(std::string_view value) {
    static const std::pair<const char*, Color> kNames[] = {
        {"black", Color::FromBytes(0, 0, 0)},           {"blue", Color::FromBytes(0, 0, 255)},
        {"green", Color::FromBytes(0, 255, 0)},         {"orange", Color::FromBytes(255, 128, 0)},
        {"purple", Color::FromBytes(160, 32, 240)},     {"red", Color::FromBytes(255, 0, 0)},
        {"white", Color::FromBytes(255, 255, 255)},     {"yellow", Color::FromBytes(255, 255, 0)},
        {"grey", Color::FromBytes(128, 128, 128)},      {"gray", Color::FromBytes(128, 128, 128)},
        {"lightblue", Color::FromBytes(173, 216, 230)},
    };
    if (value.empty()) return std::nullopt;
    if (value.front() != '#') {
        const std::string lower = Lower(value);
        for (auto& [n, c] : kNames)
            if (lower == n) return c;
        return std::nullopt;
    }
    const std::string_view digits = value.substr(1);
    // Checked up front so that Color::FromHex only ever receives hex digits after the "#".
    for (char c : digits)
        if (Hex(c) < 0) return std::nullopt;
    if (digits.size() == 3 || digits.size() == 4) {
        std::string wide = "#";
        // Short forms double each digit: "#f80" becomes "#ff8800", and a fourth digit becomes the
        // alpha pair.
        for (char c : digits) wide += std::string(2, c);
        return Color::FromHex(wide);
    }
    if (digits.size() == 6 || digits.size() == 8) return Color::FromHex(value);
    // Other lengths, such as 5 digits, are no colour, which leaves the tag visible in the text.
    return std::nullopt;
}

std::vector<RichTextRun> ParseRichText(std::string_view text, float baseSize, bool baseBold, bool richText) {
    return Parser(baseSize, baseBold).Run(text, richText);
}

std::string StripRichText(std::string_view text) {
    std::string out;
    // A base size of 0 will do: sizes are discarded here, and whether a tag is accepted does not
    // depend on it.
    for (const auto& run : ParseRichText(text, 0)) {
        if (run.kind == RichTextRun::Kind::Text) out += run.text;
        if (run.kind == RichTextRun::Kind::LineBreak) out += '\n';
    }
    return out;
}

}  // namespace engine
