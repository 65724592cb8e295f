#pragma once
// Shared pieces of the puzzle's tests: the shipped resources folder, a fixture that puts the
// puzzle's process-wide state (asset root and kept assets, the screen's dots per inch, data
// folder, A/B answer) back around each test, and the test kit's decimal-comma locale
// on top of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gameplay/GameplayAssets.h"
#include "online/config/ConfigRecords.h"
#include "online/config/FConfigRepo.h"
#include "platform/input/Screen.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/DecimalCommaLocale.h"

namespace gameplaytest {

inline std::filesystem::path ShippedResources() {
    return std::filesystem::path(KELVORA_SOURCE_DIR) / "resources";
}

// The A/B level folder as a downloaded answer would set it (none: no answer, the default).
inline void SetAbLevelsValue(const std::optional<std::string>& value) {
    ConfigResponse response;
    if (value) response.configs["AB_LEVELS_VALUE"] = *value;
    FConfigRepo::Save(response);
    OrvexConfig::ClearRecords();
}

class GameplayTest : public testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

private:
    static void Restore() {
        SetAbLevelsValue(std::nullopt);
        engine::Screen::SetDpi(0.0f);
        GameplayAssets::SetRoot(ShippedResources());
    }
};

// A German locale (decimal comma) for one test, with the puzzle's state put back around it.
class DecimalCommaLocale : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        if (!testkit::DecimalCommaLocale::Activate())
            GTEST_SKIP() << "no decimal-comma locale could be made active";
    }
    void TearDown() override {
        testkit::DecimalCommaLocale::Restore();
        GameplayTest::TearDown();
    }
};

}  // namespace gameplaytest
