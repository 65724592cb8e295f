/*
 * Checks the comma-separated text form of floats, vectors and quaternions in both directions.
 * Parsing returns a value together with an error code, so the tests cover the accepted spellings,
 * the reason given for each refusal and the value left after one. Formatting is compared with
 * exact strings and then parsed again, and the last test repeats both directions under a
 * decimal-comma locale.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <sstream>
#include <string>

#include "platform/math/MathText.h"
#include "tests/support/DecimalCommaLocale.h"

namespace engine {
namespace {

TEST(MathText, ReadsPositionsAndRotations) {
    const auto p = MathText::ParseVector3("1.5,0,-3");
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(p.value == Vector3(1.5f, 0, -3));

    // Blanks and tabs around a piece, a leading plus, an exponent and a missing leading zero are
    // all accepted: "+2e1" is 20 and "-.5" is -0.5.
    const auto spaced = MathText::ParseVector3(" 1.25 , +2e1,\t-.5 ");
    ASSERT_TRUE(spaced.ok());
    EXPECT_TRUE(spaced.value == Vector3(1.25f, 20, -0.5f));

    const auto q = MathText::ParseQuaternion("0,0.7071068,0,0.7071068");
    ASSERT_TRUE(q.ok());
    EXPECT_FLOAT_EQ(q.value.y, 0.7071068f);
    EXPECT_FLOAT_EQ(q.value.w, 0.7071068f);

    EXPECT_EQ(MathText::ParseFloat("1e-50").value, 0.0f);  // below float range: zero, not an error
}

TEST(MathText, RefusesMalformedTextWithTheReason) {
    struct Case {
        const char* text;
        TextFormError error;
    };
    // Only commas separate pieces, so "1;2;3" is one piece and fails on the count, while "1,5 2,3"
    // has three and fails on "5 2". Too large a number, such as 1e40, is an error.
    const Case vectors[] = {
        {"1,2", TextFormError::PieceCount},      {"1,2,3,4", TextFormError::PieceCount},
        {"", TextFormError::PieceCount},         {"1,,3", TextFormError::NotANumber},
        {"1,2,", TextFormError::NotANumber},     {"1,a,3", TextFormError::NotANumber},
        {"1;2;3", TextFormError::PieceCount},    {"1.5.1,2,3", TextFormError::NotANumber},
        {"1 2,3,4", TextFormError::NotANumber},  {"inf,0,0", TextFormError::NotANumber},
        {"nan,0,0", TextFormError::NotANumber},  {"1e40,0,0", TextFormError::NotANumber},
        {"0x10,0,0", TextFormError::NotANumber}, {"+-1,0,0", TextFormError::NotANumber},
        {"1,5 2,3", TextFormError::NotANumber},
    };
    for (const Case& c : vectors) {
        const auto r = MathText::ParseVector3(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        // A refusal gives the zero vector, even when the first pieces were readable.
        EXPECT_TRUE(r.value == Vector3::zero) << c.text;
    }
    const auto q = MathText::ParseQuaternion("0,0,1");
    EXPECT_EQ(q.error, TextFormError::PieceCount);
    // The fallback for a quaternion is identity, which is a valid rotation, unlike four zeros.
    EXPECT_TRUE(q.value == Quaternion::identity);
    EXPECT_EQ(MathText::ParseQuaternion("0,0,x,1").error, TextFormError::NotANumber);
}

TEST(MathText, WritesSevenSignificantDigitsThatReadBack) {
    EXPECT_EQ(MathText::FormatVector3({1.5f, 0, -3}), "1.5,0,-3");
    EXPECT_EQ(MathText::FormatQuaternion({0, 0.70710678f, 0, 0.70710678f}), "0,0.7071068,0,0.7071068");
    EXPECT_EQ(MathText::FormatFloat(123456789.0f), "1.234568E+08");
    EXPECT_EQ(MathText::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(MathText::FormatFloat(-31.16f), "-31.16");

    // Seven digits bound the loss: x is written as -31.16346, about 3e-6 off, and z is so small
    // that its error stays under 1e-10.
    const Vector3 v(-31.1634567f, 95.6f, 0.000123456789f);
    const auto back = MathText::ParseVector3(MathText::FormatVector3(v));
    ASSERT_TRUE(back.ok());
    EXPECT_NEAR(back.value.x, v.x, 1e-5f);
    EXPECT_NEAR(back.value.y, v.y, 1e-5f);
    EXPECT_NEAR(back.value.z, v.z, 1e-10f);
}

using DecimalCommaLocale = testkit::DecimalCommaLocaleTest;

// A decimal comma would clash with the separator: 1.5 written as "1,5" would turn three pieces
// into four.
TEST_F(DecimalCommaLocale, TextFormsStillUseThePoint) {
    const auto p = MathText::ParseVector3("1.5,0,-3");
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(p.value == Vector3(1.5f, 0, -3));
    EXPECT_EQ(MathText::FormatVector3({1.5f, 0, -3}), "1.5,0,-3");
    EXPECT_EQ(MathText::FormatQuaternion({0.25f, -0.5f, 0.125f, 0.8f}), "0.25,-0.5,0.125,0.8");
    EXPECT_EQ(MathText::ParseFloat("2,5").error, TextFormError::NotANumber);
}

}  // namespace
}  // namespace engine
