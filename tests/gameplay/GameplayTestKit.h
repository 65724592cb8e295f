#pragma once
// Shared pieces of the puzzle's tests: the shipped resources folder, a fixture that puts the
// puzzle's process-wide state (asset root and kept assets, service hooks, data folder) back
// around each test, and the test kit's decimal-comma locale on top of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gameplay/GameplayAssets.h"
#include "gameplay/GameplayServices.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/DecimalCommaLocale.h"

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

// A German locale (decimal comma) for one test, with the puzzle's state put back around it.
class DecimalCommaLocale : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        if (!testkit::DecimalCommaLocale::Activate()) GTEST_SKIP() << "no decimal-comma locale could be made active";
    }
    void TearDown() override {
        testkit::DecimalCommaLocale::Restore();
        GameplayTest::TearDown();
    }
};

}  // namespace gameplaytest
