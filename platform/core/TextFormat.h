#pragma once
// Composite formatting of the game's texts: "{0}" places, format specifiers such as {0:N0},
// {0:D2}, {0:F1}, {0:0.#}, and "{{" / "}}" for braces. Numbers are written culture-neutral
// (point as decimal mark, comma grouping for N). A malformed pattern or a place beyond the
// arguments throws FormatError, as the texts' original engine does.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/DateTime.h"

namespace engine {

class FormatArg {
public:
    FormatArg(int v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(long long v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(unsigned v) : value_(static_cast<int64_t>(v)) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(float v) : value_(static_cast<double>(v)) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const char* v) : value_(std::string(v)) {}

    std::string Format(std::string_view spec) const;

private:
    std::variant<int64_t, double, std::string> value_;
};

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args);

// Number forms on their own.
std::string FormatNumberN(double value, int decimals);            // "N2": 1,234.50
std::string FormatCustomNumber(double value, std::string_view p);  // "0.#", "0.00", "#,##0"
// The shortest text that reads back to the same float ("1.5", "2", "0.1").
std::string PlainNumber(double value);

}  // namespace engine
