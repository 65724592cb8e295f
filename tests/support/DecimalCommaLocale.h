#pragma once
// Switches the whole process to a German locale (decimal comma) for one test: the C library's
// (printf, strtod) and the C++ library's (streams). When the machine has no such locale, one is
// compiled into the build folder for the C library and a comma facet stands in for the C++ side.
// A test derives its fixture from DecimalCommaLocaleTest (or calls Activate/Restore itself); it
// is skipped when neither way works.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

namespace testkit {

class DecimalCommaLocale {
public:
    // True when the process now writes 1.5 as "1,5" through both libraries.
    static bool Activate() {
        if (!Installed() && !Generated()) return false;
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        std::ostringstream stream;
        stream << 1.5;
        return std::string(buffer) == "1,5" && stream.str() == "1,5";
    }
    static void Restore() {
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
            const std::string command = "localedef -i de_DE -f UTF-8 '" + staging.string() + "' >/dev/null 2>&1";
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
};

class DecimalCommaLocaleTest : public testing::Test {
protected:
    void SetUp() override {
        if (!DecimalCommaLocale::Activate()) GTEST_SKIP() << "no decimal-comma locale could be made active";
    }
    void TearDown() override { DecimalCommaLocale::Restore(); }
};

}  // namespace testkit
