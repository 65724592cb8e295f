// A paid purchase survives the game being killed at any step: the real executable dies at each
// named point of a purchase (and of a restore), a second start of the same data folder hands
// the transaction back, and the goods end up granted exactly once with nothing left unfinished
// at the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/KillPoint.h"
#include "tests/app/KelvoraRun.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::Wallet;

constexpr int kCoinPack = 100;   // the store's small coin pack, a consumable
constexpr int kNoAds = 400;      // the no-ads package, a non-consumable

// One start of the game on the folder's data, playing `lines`; its exit code.
int Start(const testkit::TempDir& dir, const std::string& name, const std::string& lines) {
    std::ofstream(dir / (name + ".txt")) << lines;
    return apptest::KelvoraRun{.in = dir.Path(),
                               .dataDir = "data",
                               .log = name + ".log",
                               .script = (dir / (name + ".txt")).string(),
                               .options = "--no-startup --clock 2026-12-26T09:00:00Z --tz +00:00 --seed 3",
                               .errors = (dir / (name + ".err")).string()}
        .Run();
}

std::string Buy(int item, const std::string& answer, const std::string& killAt) {
    return "network online\nstore-answer " + answer + "\n" + (killAt.empty() ? "" : "kill-at " + killAt + "\n") +
           "frames 10\nbuy " + std::to_string(item) + "\nframes 30\n";
}

// The next start: the store comes up, hands back what it holds, and ends with nothing unfinished.
const char* kRestart = "network online\nstore-answer buy\nframes 30\nexpect-store-unfinished 0\n";

std::string Restore(const std::string& killAt) {
    return "network online\nstore-answer buy\n" + (killAt.empty() ? "" : "kill-at " + killAt + "\n") +
           "frames 10\nrestore-purchases\nframes 30\nexpect-store-unfinished 0\n";
}

// What a purchase or a restore gives when nothing kills it.
struct Reference {
    double coinsAfterPack = -1;
    double gemsAfterRestore = -1;
};

const Reference& Uninterrupted() {
    static const Reference reference = [] {
        Reference r;
        testkit::TempDir dir;
        if (Start(dir, "buy", Buy(kCoinPack, "buy 3", "")) != 0) return r;
        r.coinsAfterPack = Wallet(apptest::DumpSave(dir / "data"), "Coin");
        if (Start(dir, "noads", Buy(kNoAds, "buy 3", "")) != 0) return r;
        std::filesystem::remove(dir / "data/save/player.dat");  // a new device, the same store account
        if (Start(dir, "restore", Restore("")) != 0) return r;
        r.gemsAfterRestore = Wallet(apptest::DumpSave(dir / "data"), "Gem");
        return r;
    }();
    return reference;
}

// "purchase-asked" as a test's name: purchase_asked.
std::string PointName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
}

class PurchaseKilled : public ::testing::TestWithParam<const char*> {};

TEST_P(PurchaseKilled, TheNextStartGrantsThePackOnceAndLeavesNothingUnfinished) {
    const std::string point = GetParam();
    ASSERT_GT(Uninterrupted().coinsAfterPack, 0);
    testkit::TempDir dir;
    // A deferred payment for the kill while pending; a plain charge for the others.
    const std::string answer = point == "purchase-pending" ? "pending 3" : "buy 3";
    ASSERT_EQ(Start(dir, "killed", Buy(kCoinPack, answer, point)), engine::KillPoint::kExitCode)
        << dir.ReadFile("killed.log");
    EXPECT_NE(dir.ReadFile("killed.err").find("killed at " + point), std::string::npos);
    ASSERT_EQ(Start(dir, "again", kRestart), 0) << dir.ReadFile("again.log");
    EXPECT_EQ(Wallet(apptest::DumpSave(dir / "data"), "Coin"), Uninterrupted().coinsAfterPack);
    // A third start finds nothing more to grant.
    ASSERT_EQ(Start(dir, "third", kRestart), 0) << dir.ReadFile("third.log");
    EXPECT_EQ(Wallet(apptest::DumpSave(dir / "data"), "Coin"), Uninterrupted().coinsAfterPack);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, PurchaseKilled,
                         ::testing::Values("purchase-asked", "purchase-pending", "purchase-answered",
                                           "purchase-granted", "purchase-saved"),
                         PointName);

TEST(PurchaseSheetKilled, APackConfirmedOnTheDesktopSheetAndKilledBeforeTheSaveComesBackOnce) {
    ASSERT_GT(Uninterrupted().coinsAfterPack, 0);
    testkit::TempDir dir;
    const std::string shop = "network online\nstore-answer sheet\nframes 30\nopen-shop\nframes 40\n";
    const std::string sheet =
        shop + "kill-at purchase-granted\npress $0.99\nframes 10\n"
               "click PurchaseSheetOverlay/PurchaseSheet/Sheet/BtnBuy\nframes 10\n";
    ASSERT_EQ(Start(dir, "killed", sheet), engine::KillPoint::kExitCode) << dir.ReadFile("killed.log");
    const std::string again = "network online\nstore-answer sheet\nframes 30\nexpect-store-unfinished 0\n";
    ASSERT_EQ(Start(dir, "again", again), 0) << dir.ReadFile("again.log");
    EXPECT_EQ(Wallet(apptest::DumpSave(dir / "data"), "Coin"), Uninterrupted().coinsAfterPack);
}

class RestoreKilled : public ::testing::TestWithParam<const char*> {};

TEST_P(RestoreKilled, TheNextRestoreGrantsTheOwnedNoAdsOnce) {
    const std::string point = GetParam();
    ASSERT_GT(Uninterrupted().gemsAfterRestore, 0);
    testkit::TempDir dir;
    ASSERT_EQ(Start(dir, "bought", Buy(kNoAds, "buy 3", "")), 0) << dir.ReadFile("bought.log");
    std::filesystem::remove(dir / "data/save/player.dat");
    ASSERT_EQ(Start(dir, "killed", Restore(point)), engine::KillPoint::kExitCode) << dir.ReadFile("killed.log");
    ASSERT_EQ(Start(dir, "again", Restore("")), 0) << dir.ReadFile("again.log");
    const nlohmann::json save = apptest::DumpSave(dir / "data");
    EXPECT_EQ(Wallet(save, "Gem"), Uninterrupted().gemsAfterRestore);
    EXPECT_EQ(save["storeDatas"]["isRemoveAds"], true);
    ASSERT_EQ(Start(dir, "third", Restore("")), 0) << dir.ReadFile("third.log");
    EXPECT_EQ(Wallet(apptest::DumpSave(dir / "data"), "Gem"), Uninterrupted().gemsAfterRestore);
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, RestoreKilled,
                         ::testing::Values("restore-asked", "purchase-answered", "purchase-granted",
                                           "purchase-saved"),
                         PointName);

// The purchases the shop's own entries do not sell: each grants through its feature, and a kill
// between the store's answer and the saved grant must still end with that feature's goods.
struct FeaturePurchase {
    const char* name;
    std::string setUp;               // reaches the purchase; its state is saved before the buy
    std::string purchase;            // the player's buy
    std::vector<const char*> state;  // save paths (JSON pointers) that must match a run not killed
};

const std::vector<FeaturePurchase>& FeaturePurchases() {
    static const std::vector<FeaturePurchase> purchases = {
        {"piggy_bank",
         "piggy-add 350\nopen-season-screen piggy-bank\nframes 20\nexpect-dialog PiggyBankDialog\n",
         "click DialogCanvas/Dialogs/PiggyBankDialog/Panel/Levels/L0/Btn\n",
         {"/userPiggyBankData", "/userVIPData"}},
        // One premium step skipped (50 gems) before the pass is bought.
        {"timed_offer_pass",
         "add-package InfiniteRotary 40\nshow-timed-offer\nframes 40\nexpect-dialog "
         "InfiniteRotaryOfferDialog\n"
         "press Claim\nframes 10\nexpect-dialog RewardDialogs 5\nwait 0.5\npress Continue\nwait 2.5\n"
         "away 601\nframes 10\npress Skip\nwait 3\npress \"Premium pass\"\nframes 40\n"
         "expect-dialog InfiniteRotaryPurchaseOfferDialog\n",
         "click DialogCanvas/Dialogs/InfiniteOfferPurchaseDialogs/Panel/BtnBuy\n",
         {"/packageDatas/infinitePackageDatas/0/_isPurchased",
          "/packageDatas/infinitePackageDatas/0/claimedSteps"}},
        {"flash_offer",
         "flash-offer 600\nframes 60\nexpect-dialog FlashOfferDialog\n",
         "click DialogCanvas/Dialogs/FlashOfferDialog/Panel/BtnBuy\n",
         {}},
    };
    return purchases;
}

std::string BuyInFeature(const FeaturePurchase& purchase, const std::string& killAt) {
    return "network online\nstore-answer buy 3\nframes 10\n" + purchase.setUp + "save\n" +
           (killAt.empty() ? "" : "kill-at " + killAt + "\n") + purchase.purchase + "frames 30\n";
}

// What a purchase changed: the wallet, the granted record and the feature's own state.
nlohmann::json Outcome(const FeaturePurchase& purchase, const nlohmann::json& save) {
    nlohmann::json out = {
        {"wallet", save["userBooster"]},
        {"granted", save["storeDatas"].value("grantedTransactions", nlohmann::json::array()).size()}};
    for (const char* path : purchase.state)
        out[path] = save.value(nlohmann::json::json_pointer(path), nlohmann::json());
    return out;
}

using KilledFeaturePurchase = std::tuple<std::size_t, std::string>;

class FeaturePurchaseKilled : public ::testing::TestWithParam<KilledFeaturePurchase> {};

TEST_P(FeaturePurchaseKilled, TheNextStartGrantsTheFeaturesGoodsOnce) {
    const FeaturePurchase& purchase = FeaturePurchases()[std::get<0>(GetParam())];
    const std::string& point = std::get<1>(GetParam());
    testkit::TempDir whole;
    ASSERT_EQ(Start(whole, "whole", BuyInFeature(purchase, "")), 0) << whole.ReadFile("whole.log");
    const nlohmann::json expected = Outcome(purchase, apptest::DumpSave(whole / "data"));
    ASSERT_EQ(expected["granted"], 1) << expected.dump();

    testkit::TempDir dir;
    ASSERT_EQ(Start(dir, "killed", BuyInFeature(purchase, point)), engine::KillPoint::kExitCode)
        << dir.ReadFile("killed.log");
    ASSERT_EQ(Start(dir, "again", kRestart), 0) << dir.ReadFile("again.log");
    EXPECT_EQ(Outcome(purchase, apptest::DumpSave(dir / "data")), expected);
    EXPECT_EQ(dir.ReadFile("again.log").find("it stays at the store"), std::string::npos);
    ASSERT_EQ(Start(dir, "third", kRestart), 0) << dir.ReadFile("third.log");
    EXPECT_EQ(Outcome(purchase, apptest::DumpSave(dir / "data")), expected);
}

INSTANTIATE_TEST_SUITE_P(AfterTheAnswerAndAfterTheGrant, FeaturePurchaseKilled,
                         ::testing::Combine(::testing::Range<std::size_t>(0, FeaturePurchases().size()),
                                            ::testing::Values(std::string("purchase-answered"),
                                                              std::string("purchase-granted"))),
                         [](const ::testing::TestParamInfo<KilledFeaturePurchase>& info) {
                             std::string point = std::get<1>(info.param);
                             for (char& c : point)
                                 if (c == '-') c = '_';
                             return std::string(FeaturePurchases()[std::get<0>(info.param)].name) + "_" +
                                    point;
                         });

}  // namespace
