/*
 * Compares FormatText output with literal strings for placeholders, number formats and doubled
 * braces, then checks that broken patterns throw FormatError.
 */
#include <gtest/gtest.h>

#include "platform/core/TextFormat.h"

namespace engine {
namespace {

TEST(TextFormat, PlacesSpecifiersAndEscapedBraces) {
    struct Case {
        std::string expect;
        std::string got;
    };
    // N0 rounds before it groups: -999.6 becomes -1000, and only then gets its comma.
    const Case cases[] = {
        {"Login 3 time(s)", FormatText("Login {0} time(s)", {3})},
        {"1,234,567", FormatText("{0:N0}", {1234567})},
        {"1,234.50", FormatText("{0:N2}", {1234.5})},
        {"-1,000", FormatText("{0:N0}", {-999.6})},
        {"07", FormatText("{0:D2}", {7})},
        {"2.5", FormatText("{0:0.#}", {2.46})},
        {"3", FormatText("{0:0.#}", {3.0})},
        {"0.10", FormatText("{0:0.00}", {0.1})},
        {"{a} b", FormatText("{{a}} {0}", {"b"})},
        {"b a", FormatText("{1} {0}", {"a", "b"})},
        {"0.5", FormatText("{0}", {0.5})},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expect);
}

TEST(TextFormat, MalformedPatternsThrowTheFormatError) {
    // "{1}" is well formed, but with one argument the only valid index is 0, so a bad index throws
    // just like bad syntax.
    for (const char* bad : {"{1}", "{0", "}", "{x}", "{-1}"}) {
        EXPECT_THROW(FormatText(bad, {1}), FormatError) << bad;
    }
    EXPECT_EQ(PlainNumber(1.5), "1.5");
    EXPECT_EQ(PlainNumber(2.0), "2");
}

}  // namespace
}  // namespace engine
