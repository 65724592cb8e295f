#include "platform/services/RtlText.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/codec/TextEncoding.h"

namespace engine {
namespace {

using Line = std::vector<char32_t>;

// Isolated, final, initial and medial forms; 0 where the letter has none. A letter without an
// initial form never joins the letter after it.
struct Forms {
    char32_t letter, isolated, final, initial, medial;
};

// Sorted by letter (from the Unicode compatibility decompositions of the presentation forms).
constexpr Forms kForms[] = {
    {0x0621, 0xFE80, 0x0000, 0x0000, 0x0000}, {0x0622, 0xFE81, 0xFE82, 0x0000, 0x0000},
    {0x0623, 0xFE83, 0xFE84, 0x0000, 0x0000}, {0x0624, 0xFE85, 0xFE86, 0x0000, 0x0000},
    {0x0625, 0xFE87, 0xFE88, 0x0000, 0x0000}, {0x0626, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C},
    {0x0627, 0xFE8D, 0xFE8E, 0x0000, 0x0000}, {0x0628, 0xFE8F, 0xFE90, 0xFE91, 0xFE92},
    {0x0629, 0xFE93, 0xFE94, 0x0000, 0x0000}, {0x062A, 0xFE95, 0xFE96, 0xFE97, 0xFE98},
    {0x062B, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C}, {0x062C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0},
    {0x062D, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4}, {0x062E, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8},
    {0x062F, 0xFEA9, 0xFEAA, 0x0000, 0x0000}, {0x0630, 0xFEAB, 0xFEAC, 0x0000, 0x0000},
    {0x0631, 0xFEAD, 0xFEAE, 0x0000, 0x0000}, {0x0632, 0xFEAF, 0xFEB0, 0x0000, 0x0000},
    {0x0633, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4}, {0x0634, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8},
    {0x0635, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC}, {0x0636, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0},
    {0x0637, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4}, {0x0638, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8},
    {0x0639, 0xFEC9, 0xFECA, 0xFECB, 0xFECC}, {0x063A, 0xFECD, 0xFECE, 0xFECF, 0xFED0},
    {0x0640, 0x0640, 0x0640, 0x0640, 0x0640},  // tatweel joins both ways and keeps its shape
    {0x0641, 0xFED1, 0xFED2, 0xFED3, 0xFED4}, {0x0642, 0xFED5, 0xFED6, 0xFED7, 0xFED8},
    {0x0643, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC}, {0x0644, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0},
    {0x0645, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4}, {0x0646, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8},
    {0x0647, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC}, {0x0648, 0xFEED, 0xFEEE, 0x0000, 0x0000},
    {0x0649, 0xFEEF, 0xFEF0, 0xFBE8, 0xFBE9}, {0x064A, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4},
    {0x0679, 0xFB66, 0xFB67, 0xFB68, 0xFB69},  // tteh (Urdu)
    {0x067E, 0xFB56, 0xFB57, 0xFB58, 0xFB59},  // peh (Persian, Urdu)
    {0x0686, 0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D},  // tcheh
    {0x0688, 0xFB88, 0xFB89, 0x0000, 0x0000},  // ddal
    {0x0691, 0xFB8C, 0xFB8D, 0x0000, 0x0000},  // rreh
    {0x0698, 0xFB8A, 0xFB8B, 0x0000, 0x0000},  // jeh
    {0x06A9, 0xFB8E, 0xFB8F, 0xFB90, 0xFB91},  // keheh
    {0x06AF, 0xFB92, 0xFB93, 0xFB94, 0xFB95},  // gaf
    {0x06BA, 0xFB9E, 0xFB9F, 0x0000, 0x0000},  // noon ghunna
    {0x06BE, 0xFBAA, 0xFBAB, 0xFBAC, 0xFBAD},  // heh doachashmee
    {0x06C1, 0xFBA6, 0xFBA7, 0xFBA8, 0xFBA9},  // heh goal
    {0x06CC, 0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF},  // farsi yeh
    {0x06D2, 0xFBAE, 0xFBAF, 0x0000, 0x0000},  // yeh barree
};

constexpr char32_t kLam = 0x0644;

// Lam followed by one of these alefs becomes one ligature (isolated, final).
struct LamAlef {
    char32_t alef, isolated, final;
};
constexpr LamAlef kLamAlef[] = {
    {0x0622, 0xFEF5, 0xFEF6}, {0x0623, 0xFEF7, 0xFEF8}, {0x0625, 0xFEF9, 0xFEFA}, {0x0627, 0xFEFB, 0xFEFC}};

const Forms* FormsOf(char32_t c) {
    auto it = std::lower_bound(std::begin(kForms), std::end(kForms), c,
                               [](const Forms& f, char32_t v) { return f.letter < v; });
    return it != std::end(kForms) && it->letter == c ? &*it : nullptr;
}

const LamAlef* LamAlefOf(char32_t alef) {
    for (const auto& l : kLamAlef)
        if (l.alef == alef) return &l;
    return nullptr;
}

// Marks that sit on a letter without breaking its joins (harakat and Quranic marks).
bool IsTransparent(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06DC) ||
           (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 || (c >= 0x06EA && c <= 0x06ED);
}

bool JoinsNext(char32_t c) {
    const Forms* f = FormsOf(c);
    return f && f->initial != 0;
}

bool JoinsPrevious(char32_t c) {
    const Forms* f = FormsOf(c);
    return f && f->final != 0;
}

bool IsRightToLeftLetter(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

bool IsLatinLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x00C0 && c <= 0x024F);
}

char32_t Mirrored(char32_t c) {
    switch (c) {
        case '(':
            return ')';
        case ')':
            return '(';
        case '[':
            return ']';
        case ']':
            return '[';
        case '{':
            return '}';
        case '}':
            return '{';
        case '<':
            return '>';
        case '>':
            return '<';
        case 0x00AB:
            return 0x00BB;
        case 0x00BB:
            return 0x00AB;
        default:
            return c;
    }
}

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

std::size_t NeighbourBefore(const Line& s, std::size_t i) {
    while (i > 0) {
        --i;
        if (!IsTransparent(s[i])) return i;
    }
    return s.size();
}

std::size_t NeighbourAfter(const Line& s, std::size_t i) {
    for (++i; i < s.size(); ++i)
        if (!IsTransparent(s[i])) return i;
    return s.size();
}

Line ShapeLine(const Line& s) {
    Line out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const Forms* forms = FormsOf(s[i]);
        if (!forms) {
            out.push_back(s[i]);
            continue;
        }
        const std::size_t before = NeighbourBefore(s, i);
        const std::size_t after = NeighbourAfter(s, i);
        const bool joinsBefore = before < s.size() && JoinsNext(s[before]) && forms->final != 0;
        if (s[i] == kLam && after < s.size()) {
            if (const LamAlef* ligature = LamAlefOf(s[after])) {
                out.push_back(joinsBefore ? ligature->final : ligature->isolated);
                out.insert(out.end(), s.begin() + static_cast<std::ptrdiff_t>(i + 1),
                           s.begin() + static_cast<std::ptrdiff_t>(after));  // the lam's marks
                i = after;
                continue;
            }
        }
        const bool joinsAfter = forms->initial != 0 && after < s.size() && JoinsPrevious(s[after]);
        if (joinsBefore && joinsAfter)
            out.push_back(forms->medial);
        else if (joinsBefore)
            out.push_back(forms->final);
        else if (joinsAfter)
            out.push_back(forms->initial);
        else
            out.push_back(forms->isolated);
    }
    return out;
}

// The end of a span kept whole: a format place "{0}" / "{1:N0}" or a tag "<color=#fff>".
std::size_t ProtectedSpanEnd(const Line& s, std::size_t i) {
    const char32_t close = s[i] == '{' ? '}' : s[i] == '<' ? '>' : 0;
    if (!close) return i;
    for (std::size_t k = i + 1; k < s.size(); ++k) {
        if (s[k] == close) return k + 1;
        if (s[k] == '{' || s[k] == '<' || IsRightToLeftLetter(s[k])) return i;
    }
    return i;
}

bool IsLeftToRight(char32_t c, bool ignoreNumbers) {
    return IsLatinLetter(c) || (ignoreNumbers && IsDigit(c));
}

// The end of a left-to-right run starting at i: letters and digits, the punctuation inside a
// number or word ("3.5", "1,000", "don't"), and spaces between words (not between numbers,
// which read right to left in a right-to-left line).
std::size_t LeftToRightRunEnd(const Line& s, std::size_t i, bool ignoreNumbers) {
    std::size_t end = i;
    while (end < s.size()) {
        if (IsLeftToRight(s[end], ignoreNumbers)) {
            ++end;
            continue;
        }
        std::size_t k = end;
        const bool inWord = IsLatinLetter(s[end - 1]);
        if (s[k] == ' ' && inWord) {
            while (k < s.size() && s[k] == ' ') ++k;
            if (k < s.size() && IsLatinLetter(s[k])) {
                end = k;
                continue;
            }
            break;
        }
        const bool joiner =
            s[k] == '.' || s[k] == ',' || s[k] == ':' || s[k] == '\'' || s[k] == '-' || s[k] == '/';
        if (joiner && k + 1 < s.size() && IsLeftToRight(s[k + 1], ignoreNumbers)) {
            end = k + 1;
            continue;
        }
        break;
    }
    return end;
}

Line VisualOrder(const Line& s, bool ignoreNumbers) {
    std::vector<Line> units;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t end = ProtectedSpanEnd(s, i);
        if (end == i && IsLeftToRight(s[i], ignoreNumbers)) end = LeftToRightRunEnd(s, i, ignoreNumbers);
        if (end > i) {
            units.emplace_back(s.begin() + static_cast<std::ptrdiff_t>(i),
                               s.begin() + static_cast<std::ptrdiff_t>(end));
            i = end;
            continue;
        }
        units.push_back(Line{Mirrored(s[i])});
        ++i;
    }
    Line out;
    out.reserve(s.size());
    for (auto it = units.rbegin(); it != units.rend(); ++it) out.insert(out.end(), it->begin(), it->end());
    return out;
}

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
    return EachLine(text, [](const Line& line) { return ShapeLine(line); });
}

std::string RtlText::Fix(std::string_view text, bool ignoreNumbers) {
    if (!HasRightToLeft(text)) return std::string(text);
    return EachLine(text, [&](const Line& line) { return VisualOrder(ShapeLine(line), ignoreNumbers); });
}

}  // namespace engine
