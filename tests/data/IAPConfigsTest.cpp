// The product and card catalogues and the ladder assets as designer files: the shipped rows,
// lookups, the price text, and files that are missing or not valid JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "data/CardsConfigs.h"
#include "data/IAPConfigs.h"
#include "data/RewardStepDatas.h"
#include "data/UserBoosters.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shell/LoaderUtility.h"
#include "tests/support/DecimalCommaLocale.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

// Supplies the loader that the catalogues are requested through, plus a folder for hand-made
// files. A test sets the root with one of the two helpers before its first request.
class CatalogueTest : public ::testing::Test {
protected:
    CatalogueTest() { engine::GameObject::Create("Managers")->AddComponent<LoaderUtility>(); }
    static void UseShippedData() {
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
    }
    // Takes pairs of a path relative to the root and the file's full text. The root is set after
    // the files are written, so a request made later finds them all.
    void UseFiles(std::initializer_list<std::pair<const char*, const char*>> files) {
        for (const auto& [path, text] : files) dir.WriteFile(path, text);
        engine::Assets::SetRoot(dir.Path());
    }

    // The folder is declared first and so destroyed last, after the app that reads from it.
    testkit::TempDir dir;
    testkit::HeadlessApp app;
};

TEST_F(CatalogueTest, TheShippedProductsAndTheirPriceTexts) {
    UseShippedData();
    engine::LogCapture log;
    auto catalogue = IAPConfigs::Instance();
    ASSERT_GE(catalogue->configs.size(), 3u);
    // A store key with the type and the exact price text its shipped row must give.
    struct Product {
        const char* key;
        IAPType type;
        const char* price;
    };
    for (const Product& p : {Product{"com.kelvora.coins.small", IAPType::Consumable, "$0.99"},
                             Product{"com.kelvora.coins.medium", IAPType::Consumable, "$4.99"},
                             Product{"com.kelvora.coins.large", IAPType::Consumable, "$19.99"},
                             Product{"com.kelvora.noads", IAPType::Non_Consumable, "$4.99"},
                             Product{"com.kelvora.vip.monthly", IAPType::Subscription, "$7.99"}}) {
        // The row pointer leads into the catalogue, which the local shared pointer keeps alive for
        // the whole loop.
        const IAPConfig* row = catalogue->GetIAPConfigByKey(p.key);
        ASSERT_NE(row, nullptr) << p.key;
        EXPECT_EQ(row->type, p.type) << p.key;
        EXPECT_EQ(row->GetCostString(), p.price) << p.key;
        const IAPConfig* byId = nullptr;
        EXPECT_TRUE(catalogue->TryGetIAPConfig(row->id, byId));
        // Looking up by key and by id must reach the same row object, which would fail if two rows
        // shared an id and the other one were found first.
        EXPECT_EQ(byId, row);
        // Every shipped price is one the designer's list offers.
        const auto& views = IAPConfig::ListCostViews();
        // An exact float comparison: the cost read from JSON has to become the very same float as
        // the list's entry, not merely a close one.
        EXPECT_NE(std::find(views.begin(), views.end(), row->GetCost()), views.end()) << p.key;
    }
    EXPECT_EQ(catalogue, IAPConfigs::Instance()) << "held between requests";
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// Ids 4 and 5 share the key "pack" while id 6 differs from it just by a capital letter, so one
// file covers repeated keys and case. Types are given both as numbers and as a name.
TEST_F(CatalogueTest, UnknownRowsAndRepeatedKeys) {
    UseFiles({{"Configs/IAPConfigs.json",
               R"({"configs": [{"id": 4, "keyIAP": "pack", "type": 0, "cost": 1.99},
                               {"id": 5, "keyIAP": "pack", "type": "Subscription", "cost": 0.5},
                               {"id": 6, "keyIAP": "Pack", "type": 1, "cost": 49.99}]})"}});
    auto catalogue = IAPConfigs::Instance();
    // A missing id gives null from the direct lookup and false from the Try form.
    EXPECT_EQ(catalogue->GetIAPConfig(7), nullptr);
    const IAPConfig* none = nullptr;
    EXPECT_FALSE(catalogue->TryGetIAPConfig(7, none));
    EXPECT_EQ(catalogue->GetIAPConfigByKey("nope"), nullptr);
    EXPECT_EQ(catalogue->GetIAPConfigByKey("pack")->id, 4) << "the first row wins";
    EXPECT_EQ(catalogue->GetIAPConfigByKey("Pack")->id, 6) << "case-sensitive";
    EXPECT_EQ(catalogue->GetIAPConfig(5)->type, IAPType::Subscription);
    // The price is not padded to two decimals: 0.5 becomes "$0.5", not "$0.50".
    EXPECT_EQ(catalogue->GetIAPConfig(5)->GetCostString(), "$0.5");
    EXPECT_EQ(catalogue->GetIAPConfig(6)->GetCostString(), "$49.99");

    // Released: the next request loads the file again.
    IAPConfigs::ResetInstance();
    dir.WriteFile("Configs/IAPConfigs.json", R"({"configs": [{"id": 1, "keyIAP": "other", "cost": 0.99}]})");
    // Goes with the reset above: one lets go of the class's held instance, the other of the
    // loader's cached asset. Both come before the next request, which then reads the rewritten
    // file.
    LoaderUtility::UnLoadScene(LoaderUtility::DEFAULT_SCENE);
    EXPECT_NE(IAPConfigs::Instance()->GetIAPConfigByKey("other"), nullptr);
}

// Needs no fixture, because the price list and the price text come from code and not from a file.
TEST(IAPConfig, TheDesignersPriceList) {
    const auto& views = IAPConfig::ListCostViews();
    ASSERT_EQ(views.size(), 54u);
    EXPECT_EQ(views[0], 0.1f);
    EXPECT_EQ(views[3], 0.75f);
    EXPECT_EQ(views[4], 0.99f);
    EXPECT_EQ(views.back(), 49.99f);
    IAPConfig row;
    for (float cost : views) {
        row.cost = cost;
        const std::string text = row.GetCostString();
        // Skips the dollar sign and reads the number back; it must give the identical float, so
        // the text loses nothing.
        EXPECT_EQ(std::stof(text.substr(1)), cost) << text;
        // "$49.99" has exactly six characters. A float printed with all its digits, such as 0.99
        // as 0.99000001, would exceed that.
        EXPECT_LE(text.size(), 6u) << "shortest form: " << text;
    }
}

TEST_F(CatalogueTest, BrokenOrMissingFilesLogTheirNameAndKeepTheDefaults) {
    // Three kinds of damage: a doubled comma, text that is no JSON at all, and a file cut off in
    // the middle of a row.
    UseFiles({{"Configs/IAPConfigs.json", "{ \"configs\": [ {\"id\": 1,, } ]"},
              {"Configs/CardsConfigs.json", "not json at all"},
              {"Configs/BrokenSteps.json", "{\"configs\": [{\"step\": 0, \"goalValue\": 5,"}});
    engine::LogCapture log;
    // Unlike the asset catalogue, which comes back null, these give an object with an empty list,
    // so callers can still run lookups on it.
    ASSERT_NE(IAPConfigs::Instance(), nullptr);
    EXPECT_TRUE(IAPConfigs::Instance()->configs.empty());
    // The broken text does mention id 1, yet no row is kept from the part before the error.
    EXPECT_EQ(IAPConfigs::Instance()->GetIAPConfig(1), nullptr);
    ASSERT_NE(CardsConfigs::Instance(), nullptr);
    EXPECT_EQ(CardsConfigs::Instance()->GetCard(100), nullptr);
    ASSERT_NE(RewardStepConfigs::GetInstance("Configs/BrokenSteps"), nullptr);
    EXPECT_TRUE(RewardStepConfigs::GetInstance("Configs/BrokenSteps")->configs.empty());
    // A file that does not exist also gives an empty object. The names checked in the log below
    // are those of the three damaged files.
    EXPECT_TRUE(RewardStepConfigs::GetInstance("Configs/NoSuchSteps")->configs.empty());
    for (const char* name : {"IAPConfigs", "CardsConfigs", "BrokenSteps"})
        EXPECT_TRUE(log.ContainsSubstring(name)) << name;
    EXPECT_TRUE(log.ContainsSubstring("not valid JSON"));
}

// Both files are valid JSON. An unknown type name discards the products, whereas numbers that are
// too large are limited and their rows kept.
TEST_F(CatalogueTest, WrongFieldTypesAreABrokenFileToo) {
    UseFiles(
        {{"Configs/IAPConfigs.json", R"({"configs": [{"id": 1, "type": "Gold"}]})"},
         {"Configs/Steps.json",
          R"({"configs": [{"step": 0, "goalValue": 1e300, "rewards": [{"type": "Booster", "id": 0, "value": -1e30}]}]})"}});
    engine::LogCapture log;
    EXPECT_TRUE(IAPConfigs::Instance()->configs.empty());
    EXPECT_TRUE(log.ContainsSubstring("Gold"));
    // Designer numbers beyond the fields' ranges are clamped, not undefined.
    auto steps = RewardStepConfigs::GetInstance("Configs/Steps");
    ASSERT_EQ(steps->configs.size(), 1u);
    // 1e300 is far above the 64-bit range and -1e30 far below it, so they end at the highest and
    // lowest value.
    EXPECT_EQ(steps->configs[0].goalValue, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(steps->configs[0].rewards[0].value, std::numeric_limits<int64_t>::min());

    // Replaces the rejected file with one whose numbers are odd but readable, then drops the held
    // instance and the cache so that it is loaded.
    dir.WriteFile("Configs/IAPConfigs.json",
                  R"({"configs": [{"id": 3e12, "keyIAP": "big", "type": 1.5, "cost": 1e300}]})");
    IAPConfigs::ResetInstance();
    LoaderUtility::UnLoadScene(LoaderUtility::DEFAULT_SCENE);
    const IAPConfig* big = IAPConfigs::Instance()->GetIAPConfigByKey("big");
    ASSERT_NE(big, nullptr);
    // 3e12 is above the 32-bit maximum of 2147483647 and is held there. The fractional type 1.5 is
    // accepted and reads as Non_Consumable.
    EXPECT_EQ(big->id, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(big->type, IAPType::Non_Consumable);
    // 1e300 does not fit a float, whose largest value is about 3.4e38; the cost must stay finite
    // and not become infinity.
    EXPECT_TRUE(std::isfinite(big->GetCost()));
}

TEST_F(CatalogueTest, TheShippedCardsHaveArtAndTiersTheGameShows) {
    UseShippedData();
    auto cards = CardsConfigs::Instance();
    ASSERT_GE(cards->cards.size(), 2u);
    for (int32_t id : {100, 101}) {
        const CardConfig* card = cards->GetCard(id);
        ASSERT_NE(card, nullptr) << id;
        EXPECT_NE(card->spr.Get(), nullptr) << id;
        // The card's tier is looked up in the separate tier configuration. An unknown tier gives
        // an empty name, so this catches a card whose tier has no entry there.
        EXPECT_FALSE(CardTierConfigs::Instance()->GetTierName(card->tier).empty()) << id;
    }
    EXPECT_EQ(cards->GetCard(99), nullptr);
}

}  // namespace

namespace {

// Runs its test under a locale that writes decimals with a comma, which the base fixture provides.
class PriceTextLocaleTest : public testkit::DecimalCommaLocaleTest {};

// Prices and rich-text sizes are read by the store sheet and the text renderer, never by a
// person's number habits: the device's decimal comma must not reach them.
TEST_F(PriceTextLocaleTest, TextsKeepTheDecimalPointUnderADecimalCommaLocale) {
    IAPConfig row;
    // Formatting that follows the locale would turn this into "$4,99".
    row.cost = 4.99f;
    EXPECT_EQ(row.GetCostString(), "$4.99");
    // The same holds for the size in the rich text: 1.5 must keep its point.
    EXPECT_EQ(BoosterCommodity(BoosterType::Gem, 1).GetScaleSpriteIcon(1.5f),
              "<size=1.5><sprite name=gem></size>");
}

}  // namespace
