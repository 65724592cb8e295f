// Offer behaviour below the dialogs: the advancing slide's timing, the flash offer's ads-loss
// scaling and its decline rule, and the store catalogue's package helpers.
#include <gtest/gtest.h>

#include <vector>

#include "data/PrivilegeBoostHandler.h"
#include "data/StoreConfigs.h"
#include "data/UserBoosters.h"
#include "data/UserStoreDatas.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "shop/AutoAdvancingLayout.h"
#include "shop/FlashOffers.h"
#include "shop/OfferPackages.h"
#include "shop/PackageHandler.h"
#include "shop/RotaryOffers.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"
#include "tests/support/HeadlessApp.h"

namespace {

// Checks shop logic without a screen, from bare layout components up to offers that pay into a
// player's balance. The layout tests build their objects by hand and move the clock with Seconds,
// so each assertion depends on how much time has been let through. The catalogue tests work on
// config structs filled in place, often through this small coin reward builder. The FlashOfferTest
// cases use shipped resources: the handler draws an offer by id, the icon then holds it, and
// declines and grants land in user data singletons, so the order of draws and declines matters.
RewardConfig Coins(int64_t amount) {
    RewardConfig reward;
    reward.type = RewardType::Booster;
    reward.id = 0;
    reward.value = amount;
    return reward;
}

TEST(AutoAdvancingLayout, LaterItemsMoveFasterOnlyWhenAskedAndItemsPastTheFifthJump) {
    testkit::HeadlessApp kit;
    auto* layout = engine::GameObject::Create("Ladder")->AddComponent<AutoAdvancingLayout>();
    EXPECT_FLOAT_EQ(layout->GetSpeedOfItem(1), 0.5f);
    EXPECT_FLOAT_EQ(layout->GetSpeedOfItem(5), 0.0f);
    layout->speedDecreasebyStep = true;
    // Each step takes 0.9 of the time of the one before: 0.5 * 0.9 = 0.45, then 0.405, down to 0.5
    // * 0.9^4 = 0.32805.
    const std::vector<float> expected = {0.45f, 0.405f, 0.3645f, 0.32805f};
    for (int step = 1; step <= 4; ++step) EXPECT_NEAR(layout->GetSpeedOfItem(step), expected[step - 1], 1e-5);
    // With this base the fourth step would come to 0.1 * 0.9^4 = 0.0656, so the floor decides the
    // result.
    layout->speed = 0.1f;
    EXPECT_FLOAT_EQ(layout->GetSpeedOfItem(4), 0.1f);  // never below 0.1 s
}

// Two seconds fits four moves at the default 0.5 s, with later items taking no time. The checks at
// 1.9 s and 2.1 s bracket that end, so a change to the default speed or to the jump threshold
// shows up here.
TEST(AutoAdvancingLayout, ASlideOfEightItemsTakesTwoSecondsAndEachItemTakesThePlaceBeforeIt) {
    testkit::HeadlessApp kit;
    engine::GameObject* container = engine::CreateUIObject("Content");
    auto* layout = container->AddComponent<AutoAdvancingLayout>();
    std::vector<engine::RectTransform*> rows;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* row = engine::CreateUIObject("Row", container);
        row->transform()->SetLocalPosition(engine::Vector3(0, -100.0f * static_cast<float>(i), 0));
        rows.push_back(engine::EnsureRectTransform(row));
    }
    int started = 0, completed = 0;
    layout->MoveItems(
        rows, [&] { ++started; }, [&] { ++completed; });
    // No time has passed yet: the start callback and the input blocker must both take effect
    // inside MoveItems itself.
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(BlockerEveryThing::IsBlocking());
    kit.Seconds(1.9);
    EXPECT_EQ(completed, 0);
    kit.Seconds(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(BlockerEveryThing::IsBlocking());
    // Starts at 1 because row 0 has no place before it to take. Row 3, for example, goes from -300
    // to -200.
    for (int i = 1; i < 8; ++i)
        EXPECT_NEAR(rows[i]->localPosition().y, -100.0f * static_cast<float>(i - 1), 0.01f) << i;
}

// Four positions in a row 100 apart, items waiting at the entry point on the left.
struct WalkingRow {
    // Members are built in the order they are declared, so the app must stay first: the objects
    // below are created while it exists, and it is destroyed after the other members.
    testkit::HeadlessApp kit;
    engine::GameObject* root = engine::CreateUIObject("Packages");
    PackageItemLayout* layout = root->AddComponent<PackageItemLayout>();
    engine::RectTransform* container = engine::EnsureRectTransform(engine::CreateUIObject("Positions", root));
    std::vector<PackageItemUI*> items;

    // SetUpPositions makes one position per item, so the row is first filled with at least
    // positionCount items and then cut back. For WalkingRow(2), four items give four positions,
    // and the layout is left with two items to walk through them.
    explicit WalkingRow(int itemCount, int positionCount = 4) {
        engine::GameObject* entry = engine::CreateUIObject("Entry", root);
        entry->transform()->SetLocalPosition(engine::Vector3(-500, 0, 0));
        layout->entryPoint = engine::EnsureRectTransform(entry);
        std::vector<PackageItemUI*> source;
        for (int i = 0; i < std::max(itemCount, positionCount); ++i) {
            engine::GameObject* row = engine::CreateUIObject("Item", entry);
            source.push_back(row->AddComponent<PackageItemUI>());
            row->SetActive(false);
        }
        layout->Init(source, 0);
        layout->SetUpPositions(container);  // one position per item
        for (int i = 0; i < positionCount; ++i)
            layout->positions[static_cast<std::size_t>(i)]->SetLocalPosition(
                engine::Vector3(100.0f * static_cast<float>(i), 0, 0));
        // This must come after SetUpPositions; cutting the list earlier would leave fewer
        // positions than the loop above indexes.
        source.resize(static_cast<std::size_t>(itemCount));
        layout->items = source;
        items = source;
    }
    // An item stands at a position when it is parented to it, so this compares parents and not
    // coordinates. An item still under the entry point gives -1.
    int PositionOf(PackageItemUI* item) const {
        for (std::size_t i = 0; i < layout->positions.size(); ++i)
            if (item->transform()->parent() == layout->positions[i].Get()) return static_cast<int>(i);
        return -1;
    }
};

TEST(ForwardItemLayout, AShortQueueWalksInPositionByPositionAndFillsTheLastPositions) {
    WalkingRow row(2);
    std::vector<int> completed;
    row.layout->AssignOnCompletePopulateCallback([&](int index) { completed.push_back(index); });
    row.layout->Populate(true, false, 0.1f, 0.0f);
    EXPECT_TRUE(row.layout->isPopulating);
    // The front item hops through positions 0, 1 and 2 on its way to 3.
    row.kit.Seconds(0.15);
    // World coordinates are compared on both sides because the item changes parent as it hops,
    // which makes its local x useless here.
    const float x = row.items[0]->transform()->position().x;
    EXPECT_GE(x, row.layout->positions[0]->position().x - 1.0f);
    EXPECT_LE(x, row.layout->positions[1]->position().x + 1.0f);
    row.layout->Populate(true, false, 0.1f, 0.0f);  // ignored while the walk runs
    row.kit.Seconds(1.0);
    EXPECT_EQ(row.PositionOf(row.items[0]), 3);
    EXPECT_EQ(row.PositionOf(row.items[1]), 2);
    EXPECT_FALSE(row.layout->isPopulating);
    // The braces make a vector with one element, 0, not an empty one. A single entry also proves
    // that the second Populate did not start another walk.
    EXPECT_EQ(completed, std::vector<int>{0});
}

TEST(ForwardItemLayout, CleaningUpPutsTheQueuedItemsBackAtTheEntryPointHidden) {
    WalkingRow row(3);
    row.layout->Populate(true, false, 0.1f, 0.0f);
    row.kit.Seconds(0.05);
    row.layout->CleanUpQueue();
    EXPECT_FALSE(row.layout->isPopulating);
    EXPECT_TRUE(row.layout->displayQueue.empty());
    for (PackageItemUI* item : row.items) {
        EXPECT_EQ(item->transform()->parent(), row.layout->entryPoint.Get());
        EXPECT_FALSE(item->gameObject()->activeSelf());
    }
    // Lets far more time pass than the interrupted walk needed, so a hop that survived the
    // clean-up would have moved the item off the entry point by now.
    row.kit.Seconds(1.0);
    EXPECT_EQ(row.items[0]->transform()->parent(), row.layout->entryPoint.Get()) << "its hops were stopped";
}

TEST(StoreCatalogue, TheGemBoostLabelShowsTheVipBoostAsAPlainPercent) {
    StoreConfig gems;
    RewardConfig pack;
    pack.type = RewardType::Booster;
    pack.id = static_cast<int32_t>(BoosterType::Gem);
    pack.value = 100;
    gems.rewards = {pack};
    StoreConfig coins;
    coins.rewards = {Coins(1000)};
    struct Case {
        std::vector<float> boosts;  // as the VIP levels inform them, summed
        const char* label;
    };
    // Values such as 0.06f and 0.1f + 0.2f are not exact in binary, so the label has to round them
    // to 6 and 30 while still keeping the half in 12.5.
    for (const Case& c : {Case{{}, ""}, Case{{0.2f}, "+20%"}, Case{{0.06f}, "+6%"},
                          Case{{0.1f, 0.2f}, "+30%"}, Case{{0.125f}, "+12.5%"}}) {
        // Boosts add up in state shared by the whole process. Without the reset, the 0.2 case
        // would carry over and the 0.06 case would read +26%.
        PrivilegeBoostHandler::Reset();
        for (float boost : c.boosts)
            PrivilegeBoostHandler::InformMeYourBoosts({{PrivilegeBoostingType::Gem_Buy_In_Store, boost}});
        EXPECT_EQ(gems.GetGemBoostStringIfHas(), c.label) << c.label;
        EXPECT_EQ(coins.GetGemBoostStringIfHas(), "") << "a pack without gems has no label";
    }
}

TEST(StoreCatalogue, AFlashOfferScalesItsRewardsAndFormerPriceHalfToEvenAndKeepsItsPrice) {
    StoreFlashOfferConfig offer;
    offer.rewards = {Coins(5), Coins(25)};
    offer.cost = CostConfig(CostType::BOOSTER, 0, 100);
    offer.discount = CostConfig(CostType::BOOSTER, 0, 300);
    // Scaling changes the offer in place, so the copy is taken while the values are still
    // unscaled.
    StoreFlashOfferConfig same = offer;
    same.ScaleByAdsLossRate(1.0f);
    EXPECT_EQ(same.rewards[0].value, 5);
    offer.ScaleByAdsLossRate(1.5f);
    EXPECT_EQ(offer.rewards[0].value, 8);   // 7.5
    EXPECT_EQ(offer.rewards[1].value, 38);  // 37.5
    EXPECT_EQ(offer.discount.value, 450);
    EXPECT_EQ(offer.cost.value, 100);
    EXPECT_FLOAT_EQ(offer.RateDiscount(), 4.0f);  // 450 / 100, truncated
    // For a real-money price the id names a store product. Scaling it like an amount would turn 1
    // into 2 and point at another product.
    StoreFlashOfferConfig paid;
    paid.discount = CostConfig(CostType::IAP, 1, 0);
    paid.ScaleByAdsLossRate(2.0f);
    EXPECT_EQ(paid.discount.id, 1);

    StorePackageConfig package;
    RewardConfig bag;
    bag.type = RewardType::Bag;
    bag.id = 7;
    package.rewards = {bag, Coins(1), bag, Coins(2), Coins(3)};
    // Both bags are dropped and the rest keep their order, so {bag, 1, bag, 2, 3} becomes {1, 2,
    // 3}.
    const RewardList others = package.GetRewardIgnoreBag();
    ASSERT_EQ(others.size(), 3u);
    EXPECT_EQ(others[2].value, 3);
    ASSERT_TRUE(package.GetChestReward().has_value());
    EXPECT_EQ(package.GetChestReward()->id, 7);
}

class FlashOfferTest : public savetest::SaveFolderTest {
protected:
    FlashOfferTest() {
        run.UntilFirstWrite();
        auto* holder = engine::CreateUIObject("Home");
        handler = holder->AddComponent<PackageHandler>();
        icon = holder->AddComponent<FlashOfferIcon>();
        icon->OnHomeSceneInit();
        store = UserStoreDatas::Instance();
    }
    // Declared before the run so that the resources are in place when it is constructed and
    // outlast it on the way down.
    economytest::ShippedResources resources;
    savetest::SaveRun run;
    PackageHandler* handler = nullptr;
    FlashOfferIcon* icon = nullptr;
    UserStoreDatas* store = nullptr;
};

// Each drawn offer can raise the rate by one step of 0.2. Three declines of the first draw give
// 1.2 and not 1.6; drawing 608 again counts as a new offer and gives 1.4; the coin-priced 601
// leaves it there.
TEST_F(FlashOfferTest, DecliningAnAdPricedOfferRaisesTheRateOnceAndANewOfferAllowsOneMore) {
    ASSERT_TRUE(handler->RefreshFlashOfferById(608));  // priced at one ad
    for (int i = 0; i < 3; ++i) icon->OnDialogClicked(false);
    EXPECT_FLOAT_EQ(store->GetAdsLossRate(), 1.2f);
    EXPECT_TRUE(icon->IsHasOfferActive());  // a decline keeps the offer
    ASSERT_TRUE(handler->RefreshFlashOfferById(608));
    icon->OnDialogClicked(false);
    icon->OnDialogClicked(false);
    EXPECT_FLOAT_EQ(store->GetAdsLossRate(), 1.4f);
    ASSERT_TRUE(handler->RefreshFlashOfferById(601));  // priced in coins
    icon->OnDialogClicked(false);
    EXPECT_FLOAT_EQ(store->GetAdsLossRate(), 1.4f);
}

TEST_F(FlashOfferTest, TheCountdownClearsTheOfferWhenItRunsOut) {
    ASSERT_TRUE(handler->RefreshFlashOfferById(608));  // three minutes
    std::vector<double> heard;
    icon->_onTimeOfferChanges.Add(engine::EventKey::Tag(this), [&](double left) { heard.push_back(left); });
    // 179 of the 180 seconds pass, so the last value heard is close to 1. The two further seconds
    // below carry the clock beyond the end.
    run.kit.Seconds(179);
    EXPECT_TRUE(icon->IsHasOfferActive());
    EXPECT_NEAR(heard.back(), 1.0, 0.05);
    run.kit.Seconds(2);
    EXPECT_FALSE(icon->IsHasOfferActive());
    EXPECT_EQ(icon->ShowAndParseDialog(), nullptr);
}

TEST_F(FlashOfferTest, AHandedBackOfferGrantsWhatThePlayerWasShownAndNoMoreThanARealOfferGives) {
    auto coins = [] { return UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Coin).value; };
    ASSERT_TRUE(handler->RefreshFlashOfferById(608));
    icon->OnDialogClicked(false);  // the rate goes to 1.2 before the real-money offer is drawn
    ASSERT_TRUE(handler->RefreshFlashOfferById(600));
    // The argument carries the offer id and its rate, joined by a colon, so the grant can be
    // worked out again later without the icon's current offer.
    const std::string arg = FlashOfferIcon::PurchaseGrantArg(*icon->currentStoreConfig());
    const double before = coins();
    ASSERT_TRUE(FlashOfferIcon::GrantPurchasedOffer(arg)) << arg;
    EXPECT_EQ(coins() - before, 1800);  // 1500 at 1.2
    EXPECT_FALSE(icon->IsHasOfferActive());
    struct Case {
        const char* arg;
        bool granted;
        double coins;
    };
    // A readable rate is held between 1 and 3: 99 pays 1500 * 3 = 4500 and 0.01 pays the plain
    // 1500. A rate that is not a number, has trailing text or is missing, or an unknown id, is
    // refused and pays nothing.
    for (const Case& c : {Case{"600:99", true, 4500}, Case{"600:0.01", true, 1500}, Case{"600:nan", false, 0},
                          Case{"600:1x", false, 0}, Case{"999:1", false, 0}, Case{"600", false, 0}}) {
        // Read afresh for each case, since the granted ones add to the same balance.
        const double was = coins();
        EXPECT_EQ(FlashOfferIcon::GrantPurchasedOffer(c.arg), c.granted) << c.arg;
        EXPECT_EQ(coins() - was, c.coins) << c.arg;
    }
}

TEST(RotaryPackageLayoutGroup, SevenChildrenInThreeColumnsSnakeAndInactiveOnesAreSkipped) {
    testkit::HeadlessApp kit;
    engine::GameObject* grid = engine::CreateUIObject("Grid");
    auto* layout = grid->AddComponent<RotaryPackageLayoutGroup>();
    layout->m_ColumnConstraint = 3;
    layout->m_CellSize = engine::Vector2(100, 100);
    engine::EnsureRectTransform(grid)->SetSizeDelta(engine::Vector2(300, 300));
    std::vector<engine::RectTransform*> cells;
    // The hidden child comes first on purpose: if it took up a cell, every expected position below
    // would shift by one.
    engine::CreateUIObject("Hidden", grid)->SetActive(false);
    for (int i = 0; i < 7; ++i)
        cells.push_back(engine::EnsureRectTransform(engine::CreateUIObject("Cell", grid)));
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::EnsureRectTransform(grid));
    // Cell centres, with y growing downwards as negative values. The first row runs left to right,
    // the second right to left, and the seventh cell starts the third row at the left again.
    const std::vector<std::pair<float, float>> expected = {{50, -50},   {150, -50}, {250, -50}, {250, -150},
                                                           {150, -150}, {50, -150}, {50, -250}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_FLOAT_EQ(cells[i]->anchoredPosition().x, expected[i].first) << i;
        EXPECT_FLOAT_EQ(cells[i]->anchoredPosition().y, expected[i].second) << i;
    }
    EXPECT_EQ(layout->m_ItemsPerAxis.y, 3);
}

TEST_F(FlashOfferTest, SkippedPremiumStepsMergeIntoOneRewardForThePass) {
    auto catalogue = PackageConfigs::Instance();
    UserInfiniteRotaryPackageData timed(*catalogue->GetInfinitePackageByID(40), engine::Clock::Now());
    timed.premiumStepsSkipped = std::vector<int32_t>{1, 3};  // 50 gems, then 30 gems
    const RewardList merged = InfiniteRotaryPurchaseOfferDialog::MergeSkipped(timed);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].id, static_cast<int32_t>(BoosterType::Gem));
    EXPECT_EQ(merged[0].value, 80);
    // The merged total of 80 must not be written back into the shared catalogue, where step 1
    // still has to give its own 50.
    EXPECT_EQ(catalogue->GetInfinitePackageByID(40)->GetInfiniteItemByStep(1)->rewards[0].value, 50);
}

}  // namespace
