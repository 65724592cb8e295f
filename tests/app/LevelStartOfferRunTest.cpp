// The offer at the start of a level, through the real executable and its own start-up: a
// returning player at a given level enters it straight from the loading (the stored direct-entry
// level is above it), and the game screen opens the offer its rule picks, or none. The daily
// challenge is then started from its dialog over that level; the daily ranking game, which the
// home page starts, is joined in a game started in this process.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/JoinGameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/storage/Settings.h"
#include "shell/GameManager.h"
#include "shop/ShopDialogs.h"
#include "tests/app/InProcessGame.h"
#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kSale = "DialogCanvas/Dialogs/SalePackageInGameDialog/Panel/";

struct Case {
    const char* name;
    int level;
    std::vector<std::string> lines;   // once the loading has entered the player's level
    const char* placement = nullptr;  // an impression the analytics file must hold
};

std::string PackageForm() {
    return std::string("expect-dialog SalePackageInGameDialog 10\nexpect-active ") + kSale +
           "Packages true\nexpect-active " + kSale + "NoAds false";
}

const std::string kNoOffer = "wait 5\nexpect-dialog none";

// Named by its case in failure messages.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LevelStartOfferRun : public ::testing::TestWithParam<Case> {};

TEST_P(LevelStartOfferRun, TheLevelStartOpensTheOfferOfItsRule) {
    const Case& c = GetParam();
    testkit::TempDir data;
    const engine::DateTime instant(2026, 3, 2, 10, 0, 0, engine::DateTimeKind::Utc);
    ASSERT_NO_FATAL_FAILURE(apptest::WriteReturningPlayer(data.Path(), c.level, -1, instant));
    {
        engine::Settings stored(data.Path() / engine::Settings::kFileName);
        stored.SetInt("level_not_back_to_main", 20);
    }
    std::string script = "frames 5\nexpect-screen GameScene 10\n";
    for (const std::string& line : c.lines) script += line + "\n";
    data.WriteFile("offer.txt", script);
    const apptest::KelvoraRun run{.in = std::filesystem::path(KELVORA_BINARY_DIR) / "level-start-offer",
                                  .dataDir = data.Str(),
                                  .log = (data / "log.txt").string(),
                                  .script = (data / "offer.txt").string(),
                                  .options = "--clock 2026-03-02T10:00:00Z",
                                  .errors = (data / "errors.txt").string()};
    ASSERT_EQ(run.Run(), 0) << script << data.ReadFile("errors.txt");
    if (c.placement)
        EXPECT_NE(data.ReadFile("analytics.jsonl").find(c.placement), std::string::npos) << c.placement;
}

const Case kCases[] = {
    {"Level4OpensNothing", 4, {kNoOffer}},
    {"Level5OpensTheAdsBonus", 5, {"expect-dialog AdsBonusDialogV2 10"}},
    {"Level6OpensTheSalePackages", 6, {PackageForm(), "wait 1", "screenshot level-start-sale-packages.png"}},
    {"Level7OpensNothing", 7, {kNoOffer}},
    // Level 10 is hard: the no-ads offer, and only that.
    {"HardLevel10OffersTheRemovalOfAds",
     10,
     {std::string("expect-dialog SalePackageInGameDialog 10\nexpect-active ") + kSale +
          "NoAds true\nexpect-active " + kSale + "Packages false",
      "wait 5", "expect-dialog SalePackageInGameDialog", "screenshot level-start-no-ads-offer.png"},
     "impression_Package_RemoveAdsOffer"},
    // With the ads removed the hard level falls through to its multiple of 5.
    {"HardLevel10WithoutAdsOpensTheAdsBonus",
     10,
     {"expect-dialog SalePackageInGameDialog 10", "grant Test No_Ads:0:1", "join-level 10",
      "expect-screen GameScene 10", "expect-dialog AdsBonusDialogV2 10"}},
    // The daily challenge over level 7, which opens nothing itself.
    {"ADailyChallengeGameOpensTheSalePackages",
     7,
     {kNoOffer, "open-daily-challenge", "expect-dialog DailyChallengeWelcomeDialog 5", "wait 0.5",
      "press Continue", "wait 0.2", "press \"Let's go\"", "expect-dialog DailyChallengeDialog 5", "wait 0.5",
      "press Play", "expect-dialog none 5", PackageForm()}},
};

INSTANTIATE_TEST_SUITE_P(Levels, LevelStartOfferRun, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(LevelStartOffer, ADailyRankingGameOffersTheSalePackagesWhateverThePlayersLevel) {
    apptest::InProcessGame game;
    game.Start();
    ASSERT_TRUE(game.UntilTheLevelPlays());
    GameManager* dialogs = GameManager::Instance();
    EXPECT_EQ(dialogs->GetActiveDialog(), nullptr) << "level 1 opens nothing";
    // As the home page's daily button does once its dialog is answered.
    JoinGameManager::Instance()->JoinDailyRankingGame(engine::Clock::Today());
    SalePackageInGameDialog* sale = nullptr;
    ASSERT_TRUE(game.kit().FramesUntil([&] { return dialogs->TryGetActiveDialog(sale); }, 600));
    ASSERT_TRUE(JoinGameManager::Instance()->GetJoinGameData<JoinPuzzleDailyRankingGame>());
    EXPECT_TRUE(sale->storePackageGroup->gameObject()->activeSelf());
    EXPECT_FALSE(sale->noAdsPackage->gameObject()->activeSelf());
}

}  // namespace
