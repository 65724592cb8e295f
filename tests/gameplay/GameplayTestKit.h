#pragma once
// Shared pieces of the puzzle's tests: the shipped resources folder, a fixture that puts the
// puzzle's process-wide state (asset root and kept assets, service hooks, data folder) back
// around each test, and a switch of the whole process to a decimal-comma locale.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <stdexcept>
#include <string>

#include "gameplay/GameplayAssets.h"
#include "gameplay/GameplayServices.h"
#include "platform/storage/DataFolder.h"

namespace gameplaytest {

inline std::filesystem::path ShippedResources() {
    return std::filesystem::path(KELVORA_SOURCE_DIR) / "resources";
}

class GameplayTest : public testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

private:
    static void Restore() {
        GameplayServices::Reset();
        GameplayAssets::SetRoot(ShippedResources());
        engine::DataFolder::Reset();
    }
};

// A German locale (decimal comma) for one test, generated into the build folder when the
// machine has none installed; the test is skipped when neither works.
class DecimalCommaLocale : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        if (!Activate()) GTEST_SKIP() << "no de_DE.UTF-8 locale and none could be generated";
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.1f", 1.5);
        if (std::string(buffer) != "1,5") GTEST_SKIP() << "locale active but prints " << buffer;
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
        GameplayTest::TearDown();
    }

private:
    static bool TryGlobal() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
            try {
                std::locale::global(std::locale(name));
                return true;
            } catch (const std::runtime_error&) {
            }
        }
        return false;
    }

    static bool Activate() {
        if (TryGlobal()) return true;
        const std::filesystem::path root = std::filesystem::path(KELVORA_BINARY_DIR) / "test-locales";
        const std::filesystem::path target = root / "de_DE.UTF-8";
        if (!std::filesystem::exists(target / "LC_NUMERIC")) {
            const std::filesystem::path staging = root / ("staging-" + std::to_string(::getpid()));
            std::filesystem::create_directories(root);
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + staging.string() + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0 && !std::filesystem::exists(staging / "LC_NUMERIC")) {
                std::filesystem::remove_all(staging);
                return false;
            }
            std::error_code ec;
            std::filesystem::rename(staging, target, ec);  // another test process may have won
            std::filesystem::remove_all(staging, ec);
        }
        ::setenv("LOCPATH", root.c_str(), 1);
        return TryGlobal();
    }
};

}  // namespace gameplaytest
