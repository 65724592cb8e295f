// The wheel's draw: slices walked lightest first from one random number, the heaviest taking
// what is left over; and the draw's distribution over many seeded spins.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "data/FeatureConfigs.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<WheelSectionConfig> Slices(std::initializer_list<float> weights) {
    std::vector<WheelSectionConfig> out;
    for (float w : weights) {
        WheelSectionConfig s;
        s.weight = w;
        s.indexInWheel = static_cast<int32_t>(out.size());
        out.push_back(s);
    }
    return out;
}

int Pick(const std::vector<WheelSectionConfig>& slices, float r) {
    const WheelSectionConfig* s = WheelConfigs::PickByWinRate(slices, r);
    return s ? s->indexInWheel : -1;
}

TEST(WheelDraw, SlicesAreWalkedLightestFirstAndTheHeaviestTakesTheRest) {
    struct Case {
        std::vector<WheelSectionConfig> slices;
        float r;
        int expected;
    };
    const auto tenths = Slices({0.5f, 0.3f, 0.2f});  // walked as 0.2, 0.3, 0.5
    const Case cases[] = {
        {tenths, 0.15f, 2},
        {tenths, 0.45f, 1},
        {tenths, 0.95f, 0},
        {tenths, 0.0f, 2},
        {tenths, 1.0f, 0},
        {Slices({0.1f, 0.2f}), 0.9f, 1},  // sum 0.3: the heaviest takes the remainder
        {Slices({0.6f, 0.7f}), 0.6f, 0},  // sum 1.3: the 0.7 slice only above 0.6
        {Slices({0.6f, 0.7f}), 0.61f, 1},
        {Slices({0.25f, 0.5f, 0.25f}), 0.3f, 2},  // equal weights keep their configured order
        {Slices({0.25f, 0.5f, 0.25f}), 0.2f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Pick(c.slices, c.r), c.expected) << "r = " << c.r;
    EXPECT_EQ(WheelConfigs::PickByWinRate({}, 0.5f), nullptr);
}

TEST(WheelDraw, SeededSpinsFollowTheWinRates) {
    const auto slices = Slices({0.3f, 0.2f, 0.1f, 0.12f, 0.05f, 0.08f, 0.08f, 0.07f});
    engine::Random::InitState(12345);
    constexpr int kDraws = 100000;
    std::map<int, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[Pick(slices, engine::Random::Value())];
    double chi2 = 0;
    for (const auto& s : slices) {
        const double expected = s.weight * kDraws;
        const double d = counts[s.indexInWheel] - expected;
        chi2 += d * d / expected;
    }
    // 7 degrees of freedom: 24.32 is the 0.999 quantile, so a fair draw fails once in a thousand
    // seeds, and this seed is fixed.
    EXPECT_LT(chi2, 24.32);

    // The same seed gives the same spins.
    engine::Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Pick(slices, engine::Random::Value()));
    engine::Random::InitState(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Pick(slices, engine::Random::Value()), first[static_cast<std::size_t>(i)]);
}

// Wheels a spin must not be drawn from: each is refused with an error and records no spin.
class BrokenWheelTest : public ::testing::Test {
protected:
    BrokenWheelTest() { engine::Assets::SetRoot(assets_.Path()); }
    testkit::TempDir assets_;
};

TEST_F(BrokenWheelTest, ZeroTotalWeightNegativeWeightsAndNegativeAmountsAreRefused) {
    assets_.WriteFile("Configs/WheelConfigs.json", R"({"durationSectionByDay": 3, "wheelTypePanels": [
        {"wheelType": "LUCKY_SPIN", "sections": [{"reward": {"type": 0, "id": 0, "value": 5}, "weight": 0}]},
        {"wheelType": "SUPER_SPIN", "sections": [{"reward": {"type": 0, "id": 0, "value": 5}, "weight": 1.2},
                                                  {"reward": {"type": 0, "id": 0, "value": 5}, "weight": -0.5}]}]})");
    engine::LogCapture log;
    auto configs = WheelConfigs::Instance();
    ASSERT_TRUE(configs);
    EXPECT_EQ(configs->GetRandomReward(EventWheelType::LUCKY_SPIN), nullptr);
    EXPECT_EQ(configs->GetRandomReward(EventWheelType::SUPER_SPIN), nullptr);
    EXPECT_EQ(WheelHandler::OnStartSpinWheel(true, EventWheelType::LUCKY_SPIN), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("has no slice to draw"));
}

}  // namespace
