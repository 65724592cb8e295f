// Store rows over the shipped catalogue: the daily limit panel counting down with the buy button
// going off, the coin and gem rows' out-of-stock price, and the coin confirmation rule; the
// shipped store page built from its template, centring a group and finding the free row; the
// free row's tutorial highlight and click listeners; the package carousel's pager.
#include <gtest/gtest.h>

#include "data/FeatureConfigs.h"
#include "data/IAPConfigs.h"
#include "data/StoreConfigs.h"
#include "data/UserAdsBonusDatas.h"
#include "data/UserBoosters.h"
#include "data/UserStoreDatas.h"
#include "home/TutorialManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shop/ShopDialogs.h"
#include "shop/ShopStartup.h"
#include "shop/StoreWidgets.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"
#include "widgets/WidgetsStartup.h"

namespace {

// Drives store rows and dialogs the way a player would, by buying, tapping and paging, and then
// reads what their widgets show. Simple cases use MakeRow to wire a bare row to fresh widgets,
// while the page and carousel cases build from shipped templates. Rows are given a config from the
// shared catalogue through ParseData, and purchases change user data that lasts for the whole
// test. Many effects arrive later, so tests let frames or seconds pass before they look. Item ids,
// limits and prices come from shipped data, so a catalogue change can fail a test here.
class StoreRowsTest : public savetest::SaveFolderTest {
protected:
    // Components are registered before any test builds a row or a template. The balances are set
    // high enough that purchases are not held up by lack of funds: three ticket packs at 2000
    // coins take 6000 of the 100000.
    StoreRowsTest() {
        WidgetsStartup::RegisterComponents();
        ShopStartup::Register();
        run.UntilFirstWrite();
        catalogue = StoreConfigs::Instance();
        UserBoosters::Instance()->SetValueBooster(BoosterType::Gem, 1000);
        UserBoosters::Instance()->SetValueBooster(BoosterType::Coin, 100000);
    }
    // Fits any row type that has these members, which is how StoreItem and StoreCoinItem share it.
    // Each widget sits on its own child object, so hiding the limit panel leaves the price and the
    // button alone.
    template <class Row>
    Row* MakeRow() {
        engine::GameObject* object = engine::CreateUIObject("Row");
        auto* row = object->AddComponent<Row>();
        auto text = [&](const char* name) {
            return engine::Ref<engine::Text>(
                engine::CreateUIObject(name, object)->AddComponent<engine::Text>());
        };
        row->txtPrice = text("Price");
        row->txtName = text("Name");
        row->txtLimited = text("Limit");
        row->panelLimited = engine::Ref<engine::GameObject>(engine::CreateUIObject("LimitPanel", object));
        row->btPurchase = engine::Ref<engine::Button>(
            engine::CreateUIObject("Buy", object)->AddComponent<engine::Button>());
        return row;
    }
    const StoreConfig* Item(int32_t id) const { return catalogue->TryGetStoreConfig(id); }

    economytest::ShippedResources resources;
    savetest::SaveRun run;
    std::shared_ptr<StoreConfigs> catalogue;
};

TEST_F(StoreRowsTest, ALimitedBoosterCountsDownToZeroAndItsButtonGoesOff) {
    StoreItem* row = MakeRow<StoreItem>();
    row->ParseData(Item(112), nullptr);  // three a day
    EXPECT_TRUE(row->panelLimited->activeSelf());
    EXPECT_EQ(row->txtLimited->text(), "3");
    // Each purchase is followed by one frame before the label is read. The third one uses up the
    // daily limit, which is also what turns the button off.
    for (const char* left : {"2", "1", "0"}) {
        row->Purchase();
        run.kit.Frames(1);
        EXPECT_EQ(row->txtLimited->text(), left);
    }
    EXPECT_FALSE(row->btPurchase->interactable());
    EXPECT_FALSE(row->NeedConfirmPurchase());  // a gem price asks nothing
}

TEST_F(StoreRowsTest, AGemPackOutOfStockShowsTheOutOfStockTextAndACoinPriceAsksFirst) {
    StoreCoinItem* row = MakeRow<StoreCoinItem>();
    row->ParseData(Item(200), nullptr);  // three skip-ads tickets for 2000 coins, three a day
    EXPECT_TRUE(row->NeedConfirmPurchase());
    // Kept from before the purchases, so the test can tell that the text really changed and was
    // not the out-of-stock text from the start.
    const std::string price = row->txtPrice->text();
    for (int i = 0; i < 3; ++i) {
        row->Purchase();
        run.kit.Frames(1);
    }
    EXPECT_NE(row->txtPrice->text(), price);
    EXPECT_EQ(row->txtPrice->text(), LanguageManager::GetString("DES_OUTSTOCK", LanguageCategory::Common));
    StoreItem* unlimited = MakeRow<StoreItem>();
    unlimited->ParseData(Item(100), nullptr);
    EXPECT_FALSE(unlimited->panelLimited->activeSelf());
    // An item without a daily limit reports -1, which keeps it apart from a limited one that has
    // run down to 0.
    EXPECT_EQ(unlimited->LimitedInDay(), -1);
}

TEST_F(StoreRowsTest, TheShippedCoinPacksGiveMoreCoinsPerDollarAsTheyGrowAndTheGemGroupSellsTickets) {
    std::shared_ptr<IAPConfigs> products = IAPConfigs::Instance();
    ASSERT_TRUE(products);
    // Each pack is compared with the one before it, so the catalogue order matters. Both figures
    // must rise strictly: 1000 coins for 1 dollar followed by 2200 for 2 passes, while 2000 for 2
    // fails because the rate stays at 1000.
    double lastCoins = 0, lastRate = 0;
    for (const StoreConfig& pack : catalogue->coins) {
        ASSERT_EQ(pack.cost.type, CostType::IAP) << pack.storeName;
        const IAPConfig* product = products->GetIAPConfig(pack.cost.id);
        // Stops the test here, because the product's cost is read through this pointer further
        // down.
        ASSERT_NE(product, nullptr) << pack.storeName;
        double coins = 0;
        // Adds up coin rewards and leaves out anything else in the pack, so an extra booster does
        // not improve its rate.
        for (const RewardConfig& reward : pack.rewards)
            if (reward.type == RewardType::Booster && reward.id == static_cast<int32_t>(BoosterType::Coin))
                coins += static_cast<double>(reward.value);
        const double rate = coins / product->cost;
        EXPECT_GT(coins, lastCoins) << pack.storeName;
        EXPECT_GT(rate, lastRate) << pack.storeName << ": " << rate << " coins a dollar";
        lastCoins = coins;
        lastRate = rate;
    }
    // The group under the skip-ads heading sells skip-ads tickets.
    ASSERT_FALSE(catalogue->gems.empty());
    for (const StoreConfig& item : catalogue->gems)
        for (const RewardConfig& reward : item.rewards)
            EXPECT_EQ(reward.id, static_cast<int32_t>(BoosterType::SkipadsTicket)) << item.storeName;
}

TEST_F(StoreRowsTest, TheShippedStorePageBuildsItsGroupsAndCentresTheFreeRowsGroup) {
    engine::GameObject* page = engine::CreateUIObject("StorePage");
    page->AddComponent<engine::Canvas>();
    static_cast<engine::RectTransform*>(page->transform())->SetSizeDelta({1080, 1500});
    StoreLayout* store = StoreLayout::CreateIn(page);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->scrollMovetoTarget);
    EXPECT_EQ(store->coinsLayout->items.size(), catalogue->coins.size());
    EXPECT_EQ(store->boostersLayout->items.size(), catalogue->boosters.size());
    // The skip-ads group is filled from the catalogue list called gems, so the two names differ
    // but the counts must match.
    EXPECT_EQ(store->skipitsLayout->items.size(), catalogue->gems.size());
    // Every buy button tints its own picture, not the page's.
    for (const auto& row : store->boostersLayout->items)
        EXPECT_EQ(row->btPurchase->targetGraphic(),
                  row->btPurchase->gameObject()->GetComponent<engine::Image>());
    run.kit.Seconds(0.5);  // the three delayed rebuilds

    engine::ScrollRect* scroll = store->scrollMovetoTarget->_scrollRect.Get();
    ASSERT_NE(scroll, nullptr);
    // Puts the view at the 1 end, so that any move towards the free row shows as a lower value.
    scroll->SetVerticalNormalizedPosition(1);
    StoreItem* free = store->MoveToFreeItem();
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->config->id, 114);  // the boosters' free row: the coins have none
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // centred after a short wait
    // Long enough for the short wait to end; the value is only required to have left 1, since the
    // exact place depends on the layout.
    run.kit.Seconds(0.3);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(StoreRowsTest, TheFreeRowsHighlightEndsTheShopTutorialOnItsTapAndAssignedClicksComeAndGo) {
    StoreItem* row = MakeRow<StoreItem>();
    row->ParseData(Item(114), nullptr);
    ASSERT_TRUE(row->IsCanClaimFree());
    TutorialManager* tutorial = TutorialManager::Instance();
    row->AddTutorialHightLight();
    row->AddTutorialHightLight();  // a second call reuses the highlight
    auto* highLight = row->btPurchase->gameObject()->GetComponent<TutorialHighLight>();
    ASSERT_NE(highLight, nullptr);
    EXPECT_EQ(highLight->step, 301);
    // Must hold before back() is called on the list below.
    ASSERT_FALSE(tutorial->dicHightLights[301].empty());
    EXPECT_EQ(tutorial->dicHightLights[301].back().Get(), highLight);

    int taps = 0;
    // The address of this variable serves as the listener's key, so the same variable has to be
    // used to assign and to unassign.
    const int key = 0;
    row->AssignClick(engine::EventKey::Tag(&key), [&taps] { ++taps; });
    tutorial->BeginTutorial(301);
    ASSERT_TRUE(tutorial->IsShow());
    // A single tap has to reach both listeners: the highlight, which ends the tutorial, and the
    // assigned click, which counts it.
    row->btPurchase->onClick.Invoke();
    run.kit.Frames(1);
    EXPECT_FALSE(tutorial->IsShow());
    EXPECT_EQ(tutorial->NextStepTutorial(), -1);
    EXPECT_EQ(taps, 1);

    row->UnassignClick(engine::EventKey::Tag(&key));
    // The tutorial is over and the listener is gone, so this tap must leave the count at 1.
    row->btPurchase->onClick.Invoke();
    EXPECT_EQ(taps, 1);
}

TEST_F(StoreRowsTest, ThePackageCarouselPagesThroughItsPagerWithinItsPackages) {
    auto found = engine::Assets::Get<engine::Template>(PackageDialogs::kPath);
    ASSERT_TRUE(found);
    engine::GameObject* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta({1080, 1920});
    auto* dialog = found->Instantiate<PackageDialogs>(canvas);
    ASSERT_NE(dialog, nullptr);
    StorePackageGroup* group = dialog->packageGroup.Get();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->scrollSnap);
    run.kit.Frames(2);  // the group parses the catalogue's packages when it starts
    ASSERT_EQ(group->items.size(), catalogue->packages.size());
    // The steps below go to page 1, which needs at least two packages.
    ASSERT_GE(group->items.size(), 2u);
    const int last = static_cast<int>(group->items.size()) - 1;
    struct Step {
        void (StorePackageGroup::*move)();
        int page;
    };
    // The steps run in order on the same group, so the second starts from the page the first one
    // left.
    const Step steps[] = {{&StorePackageGroup::PrevPage, 0},  // stays on the first page
                          {&StorePackageGroup::NextPage, 1}};
    for (const Step& step : steps) {
        (group->*step.move)();
        EXPECT_EQ(group->CurrentPage(), step.page);
    }
    // A page past the end is held to the last one: with four packages, a request for page 8 ends
    // on page 3. CurrentPage reports the target at once, while the content is still moving.
    group->MoveToPage(last + 5);
    EXPECT_EQ(group->CurrentPage(), last);
    run.kit.Seconds(2);  // the pager glides there
    const float page = group->scrollSnap->GetComponent<engine::ScrollRect>()->viewRect()->rect().width;
    // Each page is as wide as the viewport and the content shifts left by one width per page. At a
    // width of 1000, page 3 would rest at x = -3000.
    EXPECT_NEAR(group->RectContent()->anchoredPosition().x, -page * static_cast<float>(last), 1.0f);
}

// The store's ads-bonus banner over a ladder whose first step the designers left without a
// reward: the banner says so and keeps its reward row as it was; a step with one shows it.
TEST_F(StoreRowsTest, TheAdsBonusBannerLogsAStepWithoutARewardAndKeepsItsRow) {
    auto ladder = std::make_shared<AdsBonusConfigs>();
    from_json(nlohmann::json::parse(R"({"adsBonusResetTime": 60, "configs": [
        {"step": 0, "cost": {"type": 2, "id": 0, "value": 1}},
        {"step": 1, "reward": {"type": 0, "id": 0, "value": 50}, "cost": {"type": 2, "id": 0, "value": 1}}]})"),
              *ladder);
    // Confirms that a step without a reward entry in the JSON is marked as such, which the first
    // half of the test relies on.
    ASSERT_FALSE(ladder->configs[0].hasReward);
    ASSERT_TRUE(ladder->configs[1].hasReward);
    engine::GameObject* object = engine::CreateUIObject("Banner");
    auto* banner = object->AddComponent<BannerCoinAdsRewards>();
    banner->adsBonusConfigs = ladder;
    // The banner takes its step from this shared user data, so the step is set before each
    // ParseData call.
    UserAdsBonusDatas::Instance()->currentStep = 0;
    {
        engine::LogCapture log;
        banner->ParseData();
        EXPECT_TRUE(log.Contains("RewardCf Null"));
        // The step itself exists in the ladder, so the log must name the missing reward and not a
        // missing step.
        EXPECT_FALSE(log.Contains("AdsBonusCf Null"));
    }
    UserAdsBonusDatas::Instance()->currentStep = 1;
    // A new capture, opened after the first one has gone out of scope, so the message logged for
    // step 0 cannot be mistaken for one from step 1.
    engine::LogCapture log;
    banner->ParseData();
    EXPECT_FALSE(log.Contains("RewardCf Null"));
}

}  // namespace
