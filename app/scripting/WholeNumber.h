#pragma once
// A number given as a word of a script or of the command line: the whole word, in the form
// std::from_chars reads it, so "12x", " 12" or "" is refused instead of being read as 12 or 0.
#include <charconv>
#include <optional>
#include <string_view>

template <class T>
bool ParseWhole(std::string_view text, T& out) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    if (!ParseWhole(text, value)) return std::nullopt;
    return value;
}
