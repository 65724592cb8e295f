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

namespace engine {
namespace {

TEST(MathText, ReadsPositionsAndRotations) {
    const auto p = MathText::ParseVector3("1.5,0,-3");
    ASSERT_TRUE(p.ok());
    EXPECT_TRUE(p.value == Vector3(1.5f, 0, -3));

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
        EXPECT_TRUE(r.value == Vector3::zero) << c.text;
    }
    const auto q = MathText::ParseQuaternion("0,0,1");
    EXPECT_EQ(q.error, TextFormError::PieceCount);
    EXPECT_TRUE(q.value == Quaternion::identity);
    EXPECT_EQ(MathText::ParseQuaternion("0,0,x,1").error, TextFormError::NotANumber);
}

TEST(MathText, WritesSevenSignificantDigitsThatReadBack) {
    EXPECT_EQ(MathText::FormatVector3({1.5f, 0, -3}), "1.5,0,-3");
    EXPECT_EQ(MathText::FormatQuaternion({0, 0.70710678f, 0, 0.70710678f}), "0,0.7071068,0,0.7071068");
    EXPECT_EQ(MathText::FormatFloat(123456789.0f), "1.234568E+08");
    EXPECT_EQ(MathText::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(MathText::FormatFloat(-31.16f), "-31.16");

    const Vector3 v(-31.1634567f, 95.6f, 0.000123456789f);
    const auto back = MathText::ParseVector3(MathText::FormatVector3(v));
    ASSERT_TRUE(back.ok());
    EXPECT_NEAR(back.value.x, v.x, 1e-5f);
    EXPECT_NEAR(back.value.y, v.y, 1e-5f);
    EXPECT_NEAR(back.value.z, v.z, 1e-10f);
}

// Switches the whole process to a German locale (decimal comma) for one test: the C library's
// (printf, strtod) and the C++ library's (streams). When the machine has no such locale, one is
// compiled into the build folder for the C library and a comma facet stands in for the C++ side.
class DecimalCommaLocale : public testing::Test {
protected:
    void SetUp() override {
        if (!Activate()) GTEST_SKIP() << "no de_DE.UTF-8 locale and none could be generated";
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        std::ostringstream stream;
        stream << 1.5;
        if (std::string(buffer) != "1,5" || stream.str() != "1,5") {
            GTEST_SKIP() << "locale active but prints " << buffer << " and " << stream.str();
        }
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }

private:
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    static bool Installed() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            try {
                std::locale::global(std::locale(name));
                return true;
            } catch (const std::runtime_error&) {
            }
        }
        return false;
    }

    static bool Generated() {
        // localedef writes the compiled locale as a folder; the C library finds it through LOCPATH.
        const std::filesystem::path root = std::filesystem::path(KELVORA_BINARY_DIR) / "test-locales";
        const std::filesystem::path target = root / "de_DE.UTF-8";
        if (!std::filesystem::exists(target / "LC_NUMERIC")) {
            const std::filesystem::path staging = root / ("staging-" + std::to_string(::getpid()));
            std::filesystem::create_directories(root);
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + staging.string() + "' >/dev/null 2>&1";
            const int status = std::system(command.c_str());
            std::error_code ec;
            if (status == 0 || std::filesystem::exists(staging / "LC_NUMERIC")) {
                std::filesystem::rename(staging, target, ec);  // another test process may have won
            }
            std::filesystem::remove_all(staging, ec);
        }
        ::setenv("LOCPATH", root.c_str(), 1);
        // std::locale by name would go through newlocale, which leaks its LOCPATH copy; the
        // C library's setlocale does not.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) return false;
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
        return true;
    }

    static bool Activate() { return Installed() || Generated(); }
};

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
