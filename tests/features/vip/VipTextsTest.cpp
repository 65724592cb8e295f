// The VIP figures shown on screen: a privilege's boost text and the height of a ladder row.
#include <gtest/gtest.h>

#include "features/vip/PrivilegeConfigs.h"
#include "features/vip/VIPDialogs.h"

namespace {

// Checks two display helpers against tables of cases: the signed percentage text of a privilege's
// boost, and the height of a ladder row.
TEST(VipTexts, BoostsShowAsSignedPercentages) {
    struct Case {
        float boost;
        const char* text;
    };
    // Zero takes a plus sign, and a decimal appears only when needed: 0.125 gives +12.5%, 0.1
    // gives +10%.
    for (const Case& c : {Case{0.1f, "+10%"}, Case{-0.05f, "-5%"}, Case{0.15f, "+15%"}, Case{0.0f, "+0%"},
                          Case{0.125f, "+12.5%"}})
        EXPECT_EQ(PrivilegeBoostingInfo::GetBoostString({PrivilegeBoostingType::Chest_Coin, c.boost}), c.text)
            << c.boost;
}

TEST(VipTexts, ALadderRowGrowsWithItsPrivilegesWithinItsBounds) {
    struct Case {
        std::size_t privileges;
        float height;
    };
    // Between the bounds the expected height is 40 + 50 per privilege: 3 give 190. Two would give
    // 140 and are raised to 150; eight would give 440 and are cut to 400.
    for (const Case& c : {Case{0, 150}, Case{1, 150}, Case{2, 150}, Case{3, 190}, Case{5, 290}, Case{7, 390},
                          Case{8, 400}, Case{12, 400}})
        EXPECT_FLOAT_EQ(VIPStepItem::PanelHeight(c.privileges), c.height) << c.privileges;
}

}  // namespace
