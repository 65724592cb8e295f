/*
 * Turns a pattern and its arguments into text, and builds the number forms that patterns ask for.
 * FormatText walks the pattern, finds each place and hands the text after its colon to that
 * argument's Format, which picks the plain, standard or custom form. Fixed-point forms go through
 * Fixed, which works on the magnitude, so its callers put the minus sign back themselves.
 * Malformed patterns end in Bad, whose exception discards the partly built text.
 */
#include "platform/core/TextFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace engine {
namespace {

[[noreturn]] void Bad() { throw FormatError("Input string was not in a correct format."); }

// Puts a comma wherever the digits still to come are a multiple of three: "1234567" gets one
// before indexes 1 and 4, giving "1,234,567". Pass bare digits, since a sign or point would be
// counted too.
std::string Group(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Rounds half away from zero to `decimals` places and returns the digits, with the point.
std::string Fixed(double value, int decimals) {
    // Scaling and std::round come first because to_chars alone would turn the tie 2.5 at no
    // decimals into "2"; this gives "3".
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(std::fabs(value) * scale) / scale;
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof(buf), rounded, std::chars_format::fixed, decimals);
    return std::string(buf, r.ptr);
}

std::string IntDigits(int64_t v) {
    // Negates as unsigned, because the smallest int64_t has no positive counterpart and signed
    // negation would overflow.
    uint64_t u = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return std::to_string(u);
}

}  // namespace

std::string PlainNumber(double value) {
    char buf[64];
    // Without the narrowing, a float 0.1 passed as a double would print as 0.10000000149011612.
    auto r = std::to_chars(buf, buf + sizeof(buf), static_cast<float>(value));
    return std::string(buf, r.ptr);
}

std::string FormatNumberN(double value, int decimals) {
    std::string fixed = Fixed(value, decimals);
    auto dot = fixed.find('.');
    std::string whole = fixed.substr(0, dot);
    std::string out = Group(whole);
    if (dot != std::string::npos) out += fixed.substr(dot);
    // Tests the rounded text, so -0.004 at two decimals gives "0.00" and not "-0.00".
    bool negative = value < 0 && std::stod(fixed) != 0.0;
    return negative ? "-" + out : out;
}

std::string FormatCustomNumber(double value, std::string_view p) {
    auto dot = p.find('.');
    std::string_view intPart = p.substr(0, dot);
    std::string_view fracPart = dot == std::string_view::npos ? std::string_view() : p.substr(dot + 1);
    int required = 0, optional = 0;
    for (char c : fracPart) {
        if (c == '0')
            ++required;
        else if (c == '#')
            ++optional;
        else
            Bad();
    }
    bool grouping = intPart.find(',') != std::string_view::npos;
    for (char c : intPart)
        if (c != '0' && c != '#' && c != ',') Bad();
    // Formats with every place the pattern allows, then trims zeros down to the required ones:
    // under "0.0#", 1.5 goes from "1.50" to "1.5", while 2 stays "2.0".
    std::string fixed = Fixed(value, required + optional);
    auto pos = fixed.find('.');
    std::string whole = fixed.substr(0, pos);
    std::string frac = pos == std::string::npos ? "" : fixed.substr(pos + 1);
    while (static_cast<int>(frac.size()) > required && !frac.empty() && frac.back() == '0') frac.pop_back();
    int minWhole = 0;
    for (char c : intPart)
        if (c == '0') ++minWhole;
    // Without a '0' in the integer part a lone zero is dropped, so 0.5 under "#.#" is ".5".
    // Padding comes before grouping: 5 under "0,000" becomes "0005", then "0,005".
    if (whole == "0" && minWhole == 0) whole.clear();
    while (static_cast<int>(whole.size()) < minWhole) whole = "0" + whole;
    std::string out = grouping ? Group(whole) : whole;
    if (!frac.empty()) out += "." + frac;
    if (out.empty()) out = "0";
    bool isZero = std::stod(fixed) == 0.0;
    return value < 0 && !isZero ? "-" + out : out;
}

std::string FormatArg::Format(std::string_view spec) const {
    // Text ignores the specifier.
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    bool isInt = std::holds_alternative<int64_t>(value_);
    double d = isInt ? static_cast<double>(std::get<int64_t>(value_)) : std::get<double>(value_);
    if (spec.empty()) {
        if (isInt) return std::to_string(std::get<int64_t>(value_));
        if (std::isnan(d)) return "NaN";
        if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof(buf), d);
        return std::string(buf, r.ptr);
    }
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    std::string_view digitsText = spec.substr(1);
    bool standard = (kind == 'N' || kind == 'D' || kind == 'F') &&
                    digitsText.find_first_not_of("0123456789") == std::string_view::npos;
    if (!standard) return FormatCustomNumber(d, spec);
    // -1 marks a missing count: N and F then take two places, and D does no padding.
    int digits = digitsText.empty() ? -1 : std::stoi(std::string(digitsText));
    switch (kind) {
        case 'N': return FormatNumberN(d, digits < 0 ? 2 : digits);
        case 'F': {
            std::string f = Fixed(d, digits < 0 ? 2 : digits);
            return d < 0 && std::stod(f) != 0.0 ? "-" + f : f;
        }
        case 'D': {
            if (!isInt) Bad();
            int64_t v = std::get<int64_t>(value_);
            // Uses the stored integer, since a double cannot hold every int64_t exactly. Padding
            // counts digits without the sign: -5 under D2 is "-05".
            std::string s = IntDigits(v);
            while (static_cast<int>(s.size()) < digits) s = "0" + s;
            return v < 0 ? "-" + s : s;
        }
    }
    Bad();
}

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::vector<const FormatArg*> list;
    for (auto& a : args) list.push_back(&a);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            Bad();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        auto close = pattern.find('}', i);
        if (close == std::string_view::npos) Bad();
        // For "{0:N0}" the index text is "0" and the specifier "N0"; without a colon the specifier
        // is empty.
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        auto colon = inside.find(':');
        std::string_view indexText = inside.substr(0, colon);
        std::string_view spec = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        int index = -1;
        auto r = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The number must fill the whole index text, so an empty index or one with spaces is
        // refused.
        if (r.ec != std::errc() || r.ptr != indexText.data() + indexText.size() || index < 0 ||
            index >= static_cast<int>(list.size()))
            Bad();
        out += list[index]->Format(spec);
        // Stops on the closing brace; the loop's increment steps past it.
        i = close;
    }
    return out;
}

}  // namespace engine
