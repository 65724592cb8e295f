/*
 * Converts one loosely typed dictionary value to an integer, a double, a boolean or a text,
 * accepting the kinds that have a sensible reading and refusing the rest. The functions share one
 * contract: true with the output set, or false with a message in `error`, and they keep no state.
 * ToInteger serves all integer widths: the caller passes the signedness and the limits of its
 * field, and each value is checked against them before it is stored.
 */
#include "data/DictionaryUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

namespace dictionary_detail {

namespace {

// The view points into `text` and copies nothing, so it is valid only while that string lives. A
// text of blanks alone becomes an empty view, which ParseWhole refuses.
std::string_view Trimmed(const std::string& text) {
    std::string_view view(text);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.front()))) view.remove_prefix(1);
    while (!view.empty() && std::isspace(static_cast<unsigned char>(view.back()))) view.remove_suffix(1);
    return view;
}

// Succeeds only when the whole text is used up, so "12x" fails, as does "12.5" for an integer
// type. The leading plus is dropped by hand because from_chars does not accept one.
template <class N>
bool ParseWhole(std::string_view text, N& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// For an unsigned field `min` is ignored and the lower limit is 0.
bool InRange(long double number, bool isSigned, int64_t min, uint64_t max) {
    const long double low = isSigned ? static_cast<long double>(min) : 0.0L;
    return number >= low && number <= static_cast<long double>(max);
}

// Checks the range before the cast, because casting a floating value that does not fit is
// undefined behaviour. Only the output that matches `isSigned` is written, so the caller must read
// that one.
bool Store(long double number, bool isSigned, int64_t min, uint64_t max, int64_t& outSigned,
           uint64_t& outUnsigned, std::string& error) {
    if (!InRange(number, isSigned, min, max)) {
        error = "the number is outside the range of the field";
        return false;
    }
    if (isSigned) {
        outSigned = static_cast<int64_t>(number);
    } else {
        outUnsigned = static_cast<uint64_t>(number);
    }
    return true;
}

}  // namespace

bool ToInteger(const Dictionary& value, bool isSigned, int64_t min, uint64_t max, int64_t& outSigned,
               uint64_t& outUnsigned, std::string& error) {
    switch (value.type()) {
        case Dictionary::value_t::boolean:
            return Store(value.get<bool>() ? 1 : 0, isSigned, min, max, outSigned, outUnsigned, error);
        case Dictionary::value_t::number_integer: {
            const int64_t n = value.get<int64_t>();
            // Leaving the switch with break leads to the shared out-of-range message at the end of
            // the function.
            if (!isSigned && n < 0) break;
            // The sign is tested before the cast to unsigned: -1 would otherwise turn into the
            // largest 64-bit value and seem to exceed `max`. For a signed byte, with limits -128
            // and 127, -5 passes and 200 is refused.
            if (isSigned ? (n < min || (n > 0 && static_cast<uint64_t>(n) > max))
                         : static_cast<uint64_t>(n) > max)
                break;
            outSigned = n;
            outUnsigned = static_cast<uint64_t>(n);
            return true;
        }
        case Dictionary::value_t::number_unsigned: {
            const uint64_t n = value.get<uint64_t>();
            // `min` needs no test, since a value of this kind cannot be negative.
            if (n > max) break;
            outSigned = static_cast<int64_t>(n);
            outUnsigned = n;
            return true;
        }
        case Dictionary::value_t::number_float: {
            const double x = value.get<double>();
            if (!std::isfinite(x)) {
                error = "a number that is not finite cannot be a whole number";
                return false;
            }
            // To the nearest whole number, halves to the even one, as the standard conversion does.
            double whole = std::round(x);
            // std::round takes halves away from zero, so an exact half is redone by rounding x / 2
            // and doubling: 2.5 gives round(1.25) * 2 = 2, and 3.5 gives round(1.75) * 2 = 4.
            if (std::fabs(x - std::trunc(x)) == 0.5) whole = 2.0 * std::round(x / 2.0);
            return Store(whole, isSigned, min, max, outSigned, outUnsigned, error);
        }
        case Dictionary::value_t::string: {
            const std::string_view text = Trimmed(value.get_ref<const std::string&>());
            int64_t s = 0;
            uint64_t u = 0;
            // The signed reading comes first and takes negative numbers; the unsigned one is
            // needed for texts above the signed 64-bit maximum, such as "18446744073709551615". A
            // "-5" meant for an unsigned field parses here and is then refused by the range check.
            if (ParseWhole(text, s)) return Store(s, isSigned, min, max, outSigned, outUnsigned, error);
            if (ParseWhole(text, u)) return Store(u, isSigned, min, max, outSigned, outUnsigned, error);
            error = "'" + std::string(text) + "' is not a whole number";
            return false;
        }
        case Dictionary::value_t::null:
            error = "none cannot be converted to a number";
            return false;
        default:
            error = "a number was expected, not " + std::string(value.type_name());
            return false;
    }
    error = "the number is outside the range of the field";
    return false;
}

bool ToDouble(const Dictionary& value, double& out, std::string& error) {
    if (value.is_number()) {
        out = value.get<double>();
        return true;
    }
    if (value.is_boolean()) {
        out = value.get<bool>() ? 1 : 0;
        return true;
    }
    if (value.is_string()) {
        const std::string_view text = Trimmed(value.get_ref<const std::string&>());
        // For a double the same parser also takes fractions and exponents, such as "1.5" or "1e3",
        // and reads a point as the decimal sign whatever the locale.
        if (ParseWhole(text, out)) return true;
        error = "'" + std::string(text) + "' is not a number";
        return false;
    }
    error = value.is_null() ? "none cannot be converted to a number"
                            : "a number was expected, not " + std::string(value.type_name());
    return false;
}

bool ToBool(const Dictionary& value, bool& out, std::string& error) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    if (value.is_number()) {
        // Any number other than zero counts as true, negative ones and fractions included.
        out = value.get<double>() != 0;
        return true;
    }
    if (value.is_string()) {
        std::string text(Trimmed(value.get_ref<const std::string&>()));
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Case and outer blanks do not matter, so " TRUE " is true, but a number in a text, such
        // as "1", is refused although the number 1 is accepted.
        if (text == "true" || text == "false") {
            out = text == "true";
            return true;
        }
        error = "'" + value.get<std::string>() + "' is not a boolean";
        return false;
    }
    error = value.is_null() ? "none cannot be converted to a boolean"
                            : "a boolean was expected, not " + std::string(value.type_name());
    return false;
}

bool ToText(const Dictionary& value, std::optional<std::string>& out, std::string& error) {
    switch (value.type()) {
        case Dictionary::value_t::null:
            // None is a success here, unlike in the other conversions: the caller gets an empty
            // optional, which stays distinct from an empty text.
            out.reset();
            return true;
        case Dictionary::value_t::string:
            out = value.get<std::string>();
            return true;
        case Dictionary::value_t::boolean:
            out = value.get<bool>() ? "True" : "False";
            return true;
        case Dictionary::value_t::number_integer:
            out = std::to_string(value.get<int64_t>());
            return true;
        case Dictionary::value_t::number_unsigned:
            out = std::to_string(value.get<uint64_t>());
            return true;
        case Dictionary::value_t::number_float: {
            // The shortest text that reads back to the same number, with a point whatever the locale.
            char buffer[64];
            // A whole value loses its fraction, so 5.0 becomes "5". The shortest form of a double
            // fits well within the 64 characters.
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.get<double>());
            out = std::string(buffer, ec == std::errc() ? end : buffer);
            return true;
        }
        default:
            // Arrays and objects end up here, as they have no single text to give.
            error = "a text was expected, not " + std::string(value.type_name());
            return false;
    }
}

}  // namespace dictionary_detail
