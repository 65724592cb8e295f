// Store rows over the shipped catalogue: the daily limit panel counting down with the buy button
// going off, the coin and gem rows' out-of-stock price, and the coin confirmation rule.
#include <gtest/gtest.h>

#include "data/StoreConfigs.h"
#include "data/UserBoosters.h"
#include "data/UserStoreDatas.h"
#include "platform/ui/RectTransform.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shop/StoreWidgets.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"

namespace {

class StoreRowsTest : public savetest::SaveFolderTest {
protected:
    StoreRowsTest() {
        run.UntilFirstWrite();
        catalogue = StoreConfigs::Instance();
        UserBoosters::Instance()->SetValueBooster(BoosterType::Gem, 1000);
        UserBoosters::Instance()->SetValueBooster(BoosterType::Coin, 100000);
    }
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
    row->ParseData(Item(200), nullptr);  // 20 gems for 2000 coins, three a day
    EXPECT_TRUE(row->NeedConfirmPurchase());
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
    EXPECT_EQ(unlimited->LimitedInDay(), -1);
}

}  // namespace
