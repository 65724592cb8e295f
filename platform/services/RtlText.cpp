#include "platform/services/RtlText.h"

#include <fribidi.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/codec/TextEncoding.h"

namespace engine {
namespace {

using Line = std::vector<FriBidiChar>;

// FriBidi leaves this in the place of the second letter of a ligature (lam-alef).
constexpr FriBidiChar kLigatureFill = 0xFEFF;

Line Decode(std::string_view text) {
    Line out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int length = b < 0x80           ? 1
                           : (b >> 5) == 0x6  ? 2
                           : (b >> 4) == 0xE  ? 3
                           : (b >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = ok && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : 0xFFFD);
        i += ok ? length : 1;
    }
    return out;
}

std::string Encode(const Line& line) {
    std::string out;
    for (char32_t c : line) TextEncoding::AppendUtf8(out, static_cast<uint32_t>(c));
    return out;
}

bool IsRightToLeftLetter(FriBidiChar c) {
    const FriBidiCharType type = fribidi_get_bidi_type(c);
    return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
}

// The end of a span kept whole in reading order: a format place "{0}" / "{1:N0}" or a rich-text
// tag "<color=#fff>"; i itself when none starts there.
std::size_t ProtectedSpanEnd(const Line& s, std::size_t i) {
    const FriBidiChar close = s[i] == '{' ? '}' : s[i] == '<' ? '>' : 0;
    if (!close) return i;
    for (std::size_t k = i + 1; k < s.size(); ++k) {
        if (s[k] == close) return k + 1;
        if (s[k] == '{' || s[k] == '<' || IsRightToLeftLetter(s[k])) return i;
    }
    return i;
}

// One line of a right-to-left text as FriBidi sees it: the paragraph is right to left, format
// places and tags read left to right, and numbers either keep their order or, when they are to be
// reversed too, count as right-to-left letters.
struct Paragraph {
    Line text;
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    std::vector<FriBidiLevel> levels;
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    bool ordered = true;

    Paragraph(Line line, bool ignoreNumbers) : text(std::move(line)) {
        const auto n = static_cast<FriBidiStrIndex>(text.size());
        types.resize(text.size());
        brackets.resize(text.size());
        levels.resize(text.size());
        if (text.empty()) return;
        fribidi_get_bidi_types(text.data(), n, types.data());
        fribidi_get_bracket_types(text.data(), n, types.data(), brackets.data());
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t end = ProtectedSpanEnd(text, i);
            for (std::size_t k = i; k < end; ++k) {
                types[k] = FRIBIDI_TYPE_LTR;
                brackets[k] = FRIBIDI_NO_BRACKET;
            }
            if (end > i) {
                i = end;
                continue;
            }
            if (!ignoreNumbers && FRIBIDI_IS_NUMBER(types[i])) types[i] = FRIBIDI_TYPE_RTL;
            ++i;
        }
        // 0 only when FriBidi runs out of memory: the line is then shaped but left in logical order.
        ordered = fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                                      levels.data()) != 0;
    }

    // Joined letter shapes (presentation forms, lam-alef ligatures), and mirrored brackets where
    // the flags ask for them.
    void Shape(FriBidiFlags flags) {
        if (text.empty()) return;
        const auto n = static_cast<FriBidiStrIndex>(text.size());
        std::vector<FriBidiArabicProp> joining(text.size());
        fribidi_get_joining_types(text.data(), n, joining.data());
        fribidi_join_arabic(types.data(), n, levels.data(), joining.data());
        fribidi_shape(flags, levels.data(), n, joining.data(), text.data());
    }

    // Marks stay where plain reversal puts them, as the line has always been drawn.
    void Reorder() {
        if (text.empty() || !ordered) return;
        const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT & ~FRIBIDI_FLAG_REORDER_NSM;
        ordered = fribidi_reorder_line(flags, types.data(), static_cast<FriBidiStrIndex>(text.size()), 0,
                                       direction, levels.data(), text.data(), nullptr) != 0;
    }

    // Without the ligatures' fillers and the direction marks, which have done their work and
    // would only be drawn as boxes.
    Line Result() const {
        Line out;
        out.reserve(text.size());
        std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](FriBidiChar c) {
            const bool mark = c == 0x200E || c == 0x200F || c == 0x061C;  // LRM, RLM, ALM
            return c != kLigatureFill && !mark && !FRIBIDI_IS_EXPLICIT_OR_BN(fribidi_get_bidi_type(c));
        });
        return out;
    }
};

template <class PerLine>
std::string EachLine(std::string_view text, PerLine&& perLine) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        out += Encode(perLine(Decode(text.substr(start, end == std::string_view::npos ? end : end - start))));
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

}  // namespace

bool RtlText::HasRightToLeft(std::string_view text) {
    const Line line = Decode(text);
    return std::any_of(line.begin(), line.end(), IsRightToLeftLetter);
}

std::string RtlText::Shape(std::string_view text) {
    return EachLine(text, [](Line line) {
        Paragraph paragraph(std::move(line), true);
        paragraph.Shape(FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA);
        return paragraph.Result();
    });
}

std::string RtlText::Fix(std::string_view text, bool ignoreNumbers) {
    if (!HasRightToLeft(text)) return std::string(text);
    return EachLine(text, [ignoreNumbers](Line line) {
        Paragraph paragraph(std::move(line), ignoreNumbers);
        paragraph.Shape(FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_SHAPE_ARAB_PRES |
                        FRIBIDI_FLAG_SHAPE_ARAB_LIGA);
        paragraph.Reorder();
        return paragraph.Result();
    });
}

}  // namespace engine
