/*
 * Loads the asset catalogue and checks what its lookups return, first against the game's shipped
 * resources and then against small JSON files written for one test. A test sets the asset root
 * before its first Instance() call, because that call reads Configs/GameAssetsConfigs.json under
 * the root and the loader then caches the result. The boosters part is also reached through its
 * own Instance(), which points into the same catalogue object. The hand-made catalogues use
 * pictures of different widths, so a width tells which entry a lookup chose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/GameAssetsConfigs.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceLocale.h"
#include "platform/ui/Sprite.h"
#include "shell/GameUtils.h"
#include "shell/LoaderUtility.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

// Gives a test an app, a temporary folder and a loader. The members are built before the
// constructor body runs, so the app already exists when the Managers object is created.
class GameAssetsConfigsTest : public ::testing::Test {
protected:
    GameAssetsConfigsTest() {
        // The names expected below are English texts, so the language is fixed whatever the
        // machine's own locale is.
        engine::DeviceLocale::SetOverride("en_US");
        engine::GameObject::Create("Managers")->AddComponent<LoaderUtility>();
    }
    static void UseShippedData() {
        engine::Assets::SetRoot(std::filesystem::path(KELVORA_SOURCE_DIR) / "resources");
    }
    // Writes the catalogue and three pictures 10, 20 and 30 wide, and sets the root once they are
    // in place. The JSON names a picture without its extension: "Sprites/a" finds a.svg.
    void UseCatalogue(const std::string& json) {
        dir.WriteFile("Configs/GameAssetsConfigs.json", json);
        dir.WriteFile("Sprites/a.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"/>)");
        dir.WriteFile("Sprites/b.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"/>)");
        dir.WriteFile("Sprites/c.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="30"/>)");
        engine::Assets::SetRoot(dir.Path());
    }
    // A missing sprite counts as 0, a width none of the pictures has, so a failed lookup shows up
    // as a wrong number instead of a null dereference.
    static int Width(const std::shared_ptr<engine::Sprite>& sprite) { return sprite ? sprite->width : 0; }

    // Declared before app and so destroyed after it: the folder behind the asset root outlasts the
    // app.
    testkit::TempDir dir;
    testkit::HeadlessApp app;
};

TEST_F(GameAssetsConfigsTest, TheShippedCatalogueCoversWhatTheGameDisplays) {
    UseShippedData();
    // Capturing starts before the first catalogue request, so errors logged while loading reach
    // the check at the end of the test.
    engine::LogCapture log;
    auto boosters = BoosterConfigs::Instance();
    ASSERT_TRUE(boosters);
    // Pairs a type with its displayed text, which can differ from the member name: SortCar shows
    // "Shuffle" and SortPassenger shows "Sort".
    struct Booster {
        BoosterType type;
        const char* name;
    };
    for (const Booster& b :
         {Booster{BoosterType::Coin, "Coins"}, Booster{BoosterType::Gem, "Gems"},
          Booster{BoosterType::SortCar, "Shuffle"}, Booster{BoosterType::SortPassenger, "Sort"},
          Booster{BoosterType::Helicopter, "Helicopter"}, Booster{BoosterType::WheelTicket, "Wheel Ticket"},
          Booster{BoosterType::STAR_TICKET, "Star Ticket"},
          Booster{BoosterType::SkipadsTicket, "Skip-Ads Ticket"}}) {
        const BoosterConfig* config = boosters->GetBooster(b.type);
        ASSERT_TRUE(config) << b.name;
        EXPECT_EQ(config->GetName(), b.name);
        // A text with no translation shows its key, so a description equal to something like
        // BOOSTER_Gem_DES would mean that the language data lacks it.
        EXPECT_NE(config->GetDescription(), "BOOSTER_" + std::string(engine::EnumName(b.type)) + "_DES");
        auto sprite = boosters->GetBoosterSprite(b.type);
        ASSERT_TRUE(sprite) << b.name;
        EXPECT_EQ(sprite->width, 128);
        EXPECT_TRUE(sprite->Pixels()) << b.name;  // the picture decodes
    }
    for (CostType kind : {CostType::BOOSTER, CostType::ADS, CostType::IAP, CostType::FREE}) {
        const CostSpriteConfig* config = CostSpriteConfigs::Instance()->GetSpriteByType(kind);
        ASSERT_TRUE(config) << engine::EnumName(kind);
        EXPECT_TRUE(config->sprIcon.Get() && config->sprIcon.Get()->Pixels()) << engine::EnumName(kind);
    }
    for (int tier = 0; tier < 3; ++tier) {
        // An unknown tier gives a null sprite and an empty name, not an error, so both are checked
        // to prove that the tier has an entry.
        EXPECT_TRUE(CardTierConfigs::Instance()->GetTierSprite(tier)) << tier;
        EXPECT_FALSE(CardTierConfigs::Instance()->GetTierName(tier).empty()) << tier;
    }
    for (LevelDifficulty d : {LevelDifficulty::EASY, LevelDifficulty::MEDIUM, LevelDifficulty::HARD,
                              LevelDifficulty::VERY_HARD}) {
        auto difficulties = GameDiffultyConfigs::Instance();
        // Searches the entries themselves, so a difficulty passes once one entry names it; its
        // pictures are not looked at here.
        EXPECT_TRUE(std::any_of(difficulties->levelDifficultyAssets.begin(),
                                difficulties->levelDifficultyAssets.end(),
                                [&](const LevelDifficultyAsset& a) { return a.difficulty == d; }));
    }
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

// A rich-text sprite tag whose picture is missing draws nothing, so a price or a points line
// would show a bare number.
TEST_F(GameAssetsConfigsTest, EveryInlineIconTheScreensWriteHasAPicture) {
    UseShippedData();
    std::vector<std::string> tags;
    // Every kind the wallet holds: prices, counters and the wheel's spin button write them.
    for (BoosterType kind : {BoosterType::Coin, BoosterType::Gem, BoosterType::SortCar,
                             BoosterType::SortPassenger, BoosterType::Helicopter, BoosterType::WheelTicket,
                             BoosterType::STAR_TICKET, BoosterType::SkipadsTicket})
        tags.push_back(BoosterCommodity::GetSpriteBoosterIcon(kind));
    for (const char* icon : {"ads", "star", "exp"}) tags.push_back(GameUtils::GetTextMeshSpriteIcon(icon));
    const std::string open = "<sprite name=";
    for (const std::string& tag : tags) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. It must hold before the name is cut out below.
        ASSERT_EQ(tag.rfind(open, 0), 0u) << tag;
        // Drops the 13-character opening and the closing bracket. A tag for gem has 17 characters,
        // so 17 - 13 - 1 = 3 are kept.
        const std::string name = tag.substr(open.size(), tag.size() - open.size() - 1);
        const engine::SpriteRef sprite = engine::Sprites::Load("Sprites/TextSprites/" + name);
        EXPECT_TRUE(sprite && sprite->Pixels()) << name;
    }
}

// A bound is exclusive: a rank equal to it belongs to the next entry, and a rank at or above the
// last bound has no icon.
TEST_F(GameAssetsConfigsTest, RanksBelongToTheFirstEntryWhoseBoundIsAbove) {
    UseShippedData();  // bounds 2, 4 and 11
    auto ranks = RankSpriteConfigs::Instance();
    ASSERT_TRUE(ranks);
    const auto& entries = ranks->sprConfigs;
    ASSERT_EQ(entries.size(), 3u);
    for (int rank = 0; rank <= 11; ++rank) {
        // With bounds 2, 4 and 11, rank 1 gives entry 0, ranks 2 and 3 give entry 1, ranks 4 to 10
        // give entry 2, and rank 11 gives -1 for none.
        const int expected = rank < 2 ? 0 : rank < 4 ? 1 : rank < 11 ? 2 : -1;
        auto icon = ranks->GetRankIconByRankOrder(rank);
        if (expected < 0) {
            EXPECT_FALSE(icon) << rank;
        } else {
            // Compares sprite pointers, so the lookup has to hand out that entry's own picture and
            // not an equal copy.
            EXPECT_EQ(icon, entries[static_cast<std::size_t>(expected)].sprIcon.Get()) << rank;
        }
        EXPECT_EQ(ranks->IsHaveRankIcon(rank), rank < 11) << rank;
    }
    // A configuration that was never loaded has no icon even for the lowest rank tested.
    EXPECT_FALSE(RankSpriteConfigs().IsHaveRankIcon(0));
}

TEST_F(GameAssetsConfigsTest, MissingEntriesFallBackAsDesigned) {
    // Enum fields are written both as member names and as plain numbers, since the reader accepts
    // either. CostSpriteConfigs and sprLive are left out on purpose for the checks below.
    UseCatalogue(R"({
      "boosters": {"boosters": [{"type": "Coin", "spr": "Sprites/a"}, {"type": 0, "spr": "Sprites/b"}]},
      "CardTierConfigs": {"sprConfigs": [{"_cardTierID": 1, "_colorMain": "#FF000080"}, {"_cardTierID": 2}]},
      "FlashOfferConfigs": {"sprConfigs": [{"_costType": "IAP", "_sprFlashIcon": "Sprites/c"}]},
      "TextSpriteConfigs": {"textSprites": [{"textEnum": "STREAK", "textSpr": "Sprites/a"},
                                            {"textEnum": "ONE", "textSpr": "Sprites/b"},
                                            {"textEnum": 1, "textSpr": "Sprites/c"}]},
      "difficultyConfig": {"levelDifficultyAssets": [{"difficulty": "HARD", "spr": "Sprites/a",
                                                      "sprIcon": "Sprites/b", "sprButton": "Sprites/c"}]}
    })");
    auto catalogue = GameAssetsConfigs::Instance();
    ASSERT_TRUE(catalogue);
    // The first match wins.
    EXPECT_EQ(Width(catalogue->boosters.GetBoosterSprite(BoosterType::Coin)), 10);
    EXPECT_FALSE(catalogue->boosters.GetBooster(BoosterType::Gem));
    EXPECT_FALSE(catalogue->boosters.GetBoosterSprite(BoosterType::Gem));

    const auto& tiers = catalogue->CardTierConfigs;
    // The colour's last byte is alpha: hex 80 is 128, hence 128/255. Tier 7 has no entry and falls
    // back to opaque white and an empty name.
    EXPECT_EQ(tiers.GetTierColor(1), engine::Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_EQ(tiers.GetTierColor(7), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(tiers.GetTierName(7), "");
    // Tier 2 has an entry but no name or picture in it, which reads the same as a missing tier.
    EXPECT_EQ(tiers.GetTierName(2), "");
    EXPECT_FALSE(tiers.GetTierSprite(2));

    EXPECT_EQ(Width(catalogue->FlashOfferConfigs.GetTierSprite(CostType::IAP)), 30);
    EXPECT_FALSE(catalogue->FlashOfferConfigs.GetConfig(CostType::ADS));
    // The whole part is absent from the JSON, so it keeps its defaults and the lookup finds
    // nothing.
    EXPECT_FALSE(catalogue->CostSpriteConfigs.GetSpriteByType(CostType::BOOSTER));

    const auto& digits = catalogue->TextSpriteConfigs;
    EXPECT_EQ(Width(digits.GetTextSprite(TextPopupEnum::ONE)), 20);
    // NINE has no entry, so the lookup by enum falls back to the STREAK picture, which is listed
    // first.
    EXPECT_EQ(Width(digits.GetTextSprite(TextPopupEnum::NINE)), 10);  // the first entry's
    // The digit is not the enum's number: 2 finds the entry stored with textEnum 1. Unlike the
    // lookup by enum, this one gives null for a digit without an entry, as 3 and -1 show.
    EXPECT_EQ(Width(digits.GetTextSpriteByNumber(2)), 30);
    EXPECT_FALSE(digits.GetTextSpriteByNumber(3));
    EXPECT_FALSE(digits.GetTextSpriteByNumber(-1));
    // With no entries at all there is no first one to fall back to, so the result is null.
    EXPECT_FALSE(TextSprites().GetTextSprite(TextPopupEnum::ZERO));

    const auto& difficulty = catalogue->difficultyConfig;
    // The frame comes from "spr", the icon from "sprIcon" and the button from "sprButton"; three
    // widths would reveal a mix-up.
    EXPECT_EQ(Width(difficulty.GetSpriteLevelFrame(LevelDifficulty::HARD)), 10);
    EXPECT_EQ(Width(difficulty.GetSpriteIcon(LevelDifficulty::HARD)), 20);
    EXPECT_EQ(Width(difficulty.GetSpriteButton(LevelDifficulty::HARD)), 30);
    EXPECT_FALSE(difficulty.GetSpriteIcon(LevelDifficulty::EASY));
    EXPECT_FALSE(catalogue->sprLive.Get());
}

TEST_F(GameAssetsConfigsTest, TheCatalogueIsTheLoadersCachedAsset) {
    UseCatalogue(R"({"boosters": {"boosters": [{"type": "Gem"}]}})");
    auto first = GameAssetsConfigs::Instance();
    EXPECT_EQ(GameAssetsConfigs::Instance(), first);
    // The part is not a copy: its pointer is the address of the member inside the cached
    // catalogue.
    EXPECT_EQ(BoosterConfigs::Instance().get(), &first->boosters);
    // Three requests so far, one read. The Gem entry names no picture, so nothing else adds to the
    // count.
    EXPECT_EQ(engine::Assets::fileReads(), 1);
    // A booster without a name text in the current language shows its key.
    EXPECT_EQ(first->boosters.GetBooster(BoosterType::Gem)->GetName(), "BOOSTER_Gem_NAME");
    // Unloading this scene drops the loader's cached catalogue, so the next request builds a new
    // one. Because first is still held, the new object cannot land at the old address, which makes
    // the comparison below meaningful.
    LoaderUtility::UnLoadScene("Application");
    EXPECT_NE(GameAssetsConfigs::Instance(), first);
    EXPECT_EQ(first->boosters.boosters.size(), 1u);  // still held by this test
}

// One bad enum name rejects the whole file: both the catalogue and the part reached through its
// own Instance() come back null, and the log names the file and the bad value.
TEST_F(GameAssetsConfigsTest, AnUnknownMemberNameFailsTheFileWithItsName) {
    UseCatalogue(R"({"CostSpriteConfigs": {"sprConfigs": [{"type": "DIAMONDS"}]}})");
    engine::LogCapture log;
    EXPECT_FALSE(GameAssetsConfigs::Instance());
    EXPECT_FALSE(CostSpriteConfigs::Instance());
    EXPECT_TRUE(log.ContainsSubstring("Configs/GameAssetsConfigs.json"));
    EXPECT_TRUE(log.ContainsSubstring("DIAMONDS"));
}

}  // namespace
