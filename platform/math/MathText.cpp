/*
 * Converts floats, and comma-separated lists of them, to and from text with from_chars and
 * to_chars, which ignore the locale. The vector and quaternion parsers share ParseFloats, which
 * checks the piece count before it hands each piece to ParseFloat; the first bad piece ends the
 * parse. They assign the result only on success, so a refused text leaves the default value in
 * place. Formatting keeps at most seven significant digits, so a float may not read back bit for
 * bit.
 */
#include "platform/math/MathText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace engine {

namespace {

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Only plain decimal forms: from_chars alone would also take "inf" and "nan".
bool LooksDecimal(std::string_view s) {
    for (char c : s) {
        const bool ok = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!ok) return false;
    }
    return true;
}

// Splits at every comma into exactly count numbers, or says why the text is refused.
TextFormError ParseFloats(std::string_view text, float* out, std::size_t count) {
    // One piece more than there are commas: an empty text counts as one piece, and "1,,3" as
    // three, whose empty middle one ParseFloat then refuses.
    std::size_t pieces = 1;
    for (char c : text) pieces += c == ',' ? 1 : 0;
    if (pieces != count) return TextFormError::PieceCount;
    for (std::size_t i = 0; i < count; ++i) {
        // The last piece has no comma: find gives npos, and substr(0, npos) takes all that is
        // left.
        const std::size_t comma = text.find(',');
        const TextParse<float> f = MathText::ParseFloat(text.substr(0, comma));
        if (!f) return f.error;
        out[i] = f.value;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return TextFormError::None;
}

}  // namespace

TextParse<float> MathText::ParseFloat(std::string_view text) {
    TextParse<float> result;
    std::string_view s = Trim(text);
    // from_chars takes a leading minus but not a plus.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    if (s.empty() || !LooksDecimal(s)) {
        result.error = TextFormError::NotANumber;
        return result;
    }
    const char* end = s.data() + s.size();
    float f = 0.0f;
    auto [ptr, ec] = std::from_chars(s.data(), end, f, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Beyond float range: too large is refused, too small reads as the nearest float.
        double d = 0.0;
        // A double has the range to tell the two cases apart: 1e39 exceeds the float maximum and
        // is refused, while 1e-50 narrows to 0.
        auto [dptr, dec] = std::from_chars(s.data(), end, d, std::chars_format::general);
        if (dec != std::errc() || dptr != end || std::fabs(d) > std::numeric_limits<float>::max()) {
            result.error = TextFormError::NotANumber;
            return result;
        }
        result.value = static_cast<float>(d);
        return result;
    }
    // The ptr test refuses leftovers: "1.5-2" passes LooksDecimal, but from_chars stops before the
    // second minus.
    if (ec != std::errc() || ptr != end || !std::isfinite(f)) {
        result.error = TextFormError::NotANumber;
        return result;
    }
    result.value = f;
    return result;
}

TextParse<Vector3> MathText::ParseVector3(std::string_view text) {
    TextParse<Vector3> result;
    float v[3] = {};
    result.error = ParseFloats(text, v, 3);
    if (result.ok()) result.value = {v[0], v[1], v[2]};
    return result;
}

TextParse<Quaternion> MathText::ParseQuaternion(std::string_view text) {
    TextParse<Quaternion> result;
    float v[4] = {};
    result.error = ParseFloats(text, v, 4);
    if (result.ok()) result.value = {v[0], v[1], v[2], v[3]};
    return result;
}

std::string MathText::FormatFloat(float value) {
    char buffer[32];
    // Exponents begin at ten million: 1234567 stays as it is, 10000000 becomes 1e+07. The longest
    // results, such as -1.234567e-38, fit the buffer easily.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    if (ec != std::errc()) return "0";
    std::string text(buffer, ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string MathText::FormatVector3(const Vector3& v) {
    return FormatFloat(v.x) + "," + FormatFloat(v.y) + "," + FormatFloat(v.z);
}

std::string MathText::FormatQuaternion(const Quaternion& q) {
    return FormatFloat(q.x) + "," + FormatFloat(q.y) + "," + FormatFloat(q.z) + "," + FormatFloat(q.w);
}

}  // namespace engine
