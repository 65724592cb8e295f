#pragma once
// Shared pieces of the puzzle's tests: the shipped resources folder, a fixture that puts the
// puzzle's process-wide state (asset root and kept assets, the screen's dots per inch, data
// folder) back around each test, a scripted upper layer, and the test kit's decimal-comma locale
// on top of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "gameplay/GameplayAssets.h"
#include "gameplay/GameplayUpperLayer.h"
#include "platform/input/Screen.h"
#include "platform/storage/DataFolder.h"
#include "tests/support/DecimalCommaLocale.h"

namespace gameplaytest {

inline std::filesystem::path ShippedResources() {
    return std::filesystem::path(KELVORA_SOURCE_DIR) / "resources";
}

// The layer above the puzzle as a test scripts it: each answer that is set replaces the default.
class ScriptedUpperLayer : public GameplayUpperLayer {
public:
    std::function<std::string()> abLevelsValue;
    std::function<void(const GameplayCost&, const std::string&, std::function<void(bool)>)> useCost;
    std::function<std::string(const GameplayCost&)> costName;
    std::function<std::string(const GameplayCost&)> costSink;

    // Installed for the running application (or, with none, until the next install).
    static ScriptedUpperLayer& Install() {
        auto layer = std::make_unique<ScriptedUpperLayer>();
        ScriptedUpperLayer& installed = *layer;
        GameplayUpperLayer::Install(std::move(layer));
        return installed;
    }

    std::string AbLevelsValue() const override {
        return abLevelsValue ? abLevelsValue() : GameplayUpperLayer::AbLevelsValue();
    }
    void UseCost(const GameplayCost& cost, const std::string& where,
                 std::function<void(bool)> done) override {
        if (useCost) useCost(cost, where, std::move(done));
    }
    std::string CostName(const GameplayCost& cost) const override {
        return costName ? costName(cost) : GameplayUpperLayer::CostName(cost);
    }
    std::string CostSink(const GameplayCost& cost) const override {
        return costSink ? costSink(cost) : GameplayUpperLayer::CostSink(cost);
    }
};

class GameplayTest : public testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

private:
    static void Restore() {
        // An installed layer goes with its application; one installed with none running stays.
        GameplayUpperLayer::Install(nullptr);
        engine::Screen::SetDpi(0.0f);
        GameplayAssets::SetRoot(ShippedResources());
        engine::DataFolder::Reset();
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
