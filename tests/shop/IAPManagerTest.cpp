// The purchase manager over the scripted store: the start on the first change to online, price
// texts, the order of a purchase's reports, failures, pending payments, receipts that do not
// verify or come twice, and a purchase an earlier run left unfinished.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/CostConfig.h"
#include "data/StoreConfigs.h"
#include "data/UserBoosters.h"
#include "data/UserStoreDatas.h"
#include "platform/net/Reachability.h"
#include "platform/services/StoreService.h"
#include "shell/InternetManager.h"
#include "shop/IAPManager.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"

namespace {

using Answer = engine::ScriptedStoreService::Answer;
// The product most tests buy; the catalogue lists it at $0.99.
constexpr const char* kCoins = "com.kelvora.coins.small";

// Puts a scripted store and a forced network state under the real manager, over a save folder. The
// network is set to unreachable before the components are created, so a test's first Online(true)
// is a real change and starts the store.
class IAPManagerTest : public savetest::SaveFolderTest {
protected:
    IAPManagerTest() {
        store = engine::ScriptedStoreService::InstallNew();
        engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
        auto* holder = engine::GameObject::Create("ShopServices");
        holder->AddComponent<InternetManager>();
        manager = holder->AddComponent<IAPManager>();
        // The event is static and outlives the fixture. It is tagged with this so that the
        // destructor can remove exactly this handler, which would otherwise point at a destroyed
        // object.
        IAPManager::onPurchaseCompleted.Add(
            engine::EventKey::Tag(this), [this](bool ok, const std::optional<IAPPurchaseData>& data) {
                // A completed purchase must come with its record, which is dereferenced here; a
                // failed one may come without.
                heard.push_back(ok ? "completed " + data->keyIAP + " at " + data->where : "failed");
                if (data) last = *data;
            });
    }
    ~IAPManagerTest() override {
        IAPManager::onPurchaseCompleted.Remove(engine::EventKey::Tag(this));
        // Lifts the override, which would otherwise carry over into later tests.
        engine::Reachability::SetOverride(std::nullopt);
    }
    // The frames give InternetManager time to notice the new state and pass it on.
    void Online(bool on) {
        engine::Reachability::SetOverride(on ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                             : engine::NetworkReachability::NotReachable);
        run.kit.Frames(2);
    }
    // What the next start of the game meets: a new store over the same data folder, which comes
    // up on the first change to online.
    void NextStart() {
        IAPManager::ResetStore();
        store = engine::ScriptedStoreService::InstallNew();
        heard.clear();
        Online(false);
        Online(true);
        run.kit.Frames(2);
    }
    // The answer goes into the same list as the event, so a test can check which came first.
    void Buy(const std::string& key, const std::string& where) {
        manager->BuyProduct(key, where,
                            [this](bool ok) { heard.push_back(ok ? "callback true" : "callback false"); });
    }

    // Members are constructed in this order, so the shipped resources are in place before the run
    // that reads them.
    economytest::ShippedResources resources;
    savetest::SaveRun run;
    std::shared_ptr<engine::ScriptedStoreService> store;
    IAPManager* manager = nullptr;
    std::vector<std::string> heard;
    IAPPurchaseData last;
};

TEST_F(IAPManagerTest, TheFirstChangeToOnlineStartsTheStoreOnceAndFlappingDoesNothing) {
    run.kit.Frames(3);
    EXPECT_FALSE(IAPManager::IsInitialized());
    Online(true);
    EXPECT_TRUE(IAPManager::IsInitialized());
    EXPECT_EQ(run.kit.log().Count("IAP: INIT IAP: 9"), 1);
    EXPECT_EQ(run.kit.log().Count("IAP: OnInitialized: PASS"), 1);
    // All nine catalogue products are registered, and the kind is checked at positions 6 and 8
    // because it decides whether a product can be bought again.
    EXPECT_EQ(store->products().size(), 9u);
    EXPECT_EQ(store->products()[6].kind, engine::ProductKind::NonConsumable);
    EXPECT_EQ(store->products()[8].kind, engine::ProductKind::Subscription);
    Online(false);
    Online(true);
    // Still one start after a drop and a return of the connection.
    EXPECT_EQ(run.kit.log().Count("IAP: INIT IAP: 9"), 1);
}

TEST_F(IAPManagerTest, AStoreThatNeverComesUpFailsItsStartAndIsTriedAgainOnTheNextOnline) {
    store->SetInitializes(false);
    std::vector<std::string> results;
    // The handler writes to a local list by reference, so it has to be removed before the test
    // ends.
    IAPManager::onInitializeSucceeded.Add(
        engine::EventKey::Tag(this), [&](bool ok, std::string why) { results.push_back(ok ? "up" : why); });
    Online(true);
    // Just past the waiting time, after which the start is reported as failed.
    run.kit.Seconds(IAPManager::kInitializeWaitSeconds + 0.1);
    EXPECT_EQ(results, std::vector<std::string>{"PurchasingUnavailable"});
    EXPECT_EQ(manager->GetLocalPrice(kCoins), "$0.99");  // the catalogue's price
    store->SetInitializes(true);
    // The failed start is not final: the next change to online tries again, and this time
    // succeeds.
    Online(false);
    Online(true);
    EXPECT_EQ(results, (std::vector<std::string>{"PurchasingUnavailable", "up"}));
    IAPManager::onInitializeSucceeded.Remove(engine::EventKey::Tag(this));
}

TEST_F(IAPManagerTest, PriceTextsComeFromTheStoreThenTheCatalogue) {
    // Set before the store comes up. This text wins over the catalogue's, the large pack shows the
    // catalogue's price, and an unknown product gives an empty text.
    store->SetLocalPrice(kCoins, "0,99 €");
    Online(true);
    EXPECT_EQ(manager->GetLocalPrice(kCoins), "0,99 €");
    EXPECT_EQ(manager->FormatMoneyLocal("com.kelvora.coins.large"), "$19.99");
    EXPECT_EQ(manager->GetLocalPrice("com.nobody.sells.this"), "");
}

TEST_F(IAPManagerTest, ASuccessReportsTheRecordBeforeTheCallbackAndAFailureReportsFalse) {
    Online(true);
    Buy(kCoins, "Shop_Booster_Coin_Pack");
    run.kit.Frames(3);
    // The record comes first and the buyer's callback second, so listeners already know the
    // purchase when the buyer is told.
    EXPECT_EQ(heard, (std::vector<std::string>{"completed com.kelvora.coins.small at Shop_Booster_Coin_Pack",
                                               "callback true"}));
    EXPECT_EQ(last.transactionID, "scripted-1");
    EXPECT_EQ(last.isoCurrencyCode, "USD");
    EXPECT_EQ(last.localizedPriceString, "$0.99");
    EXPECT_DOUBLE_EQ(last.DecimalCost(), 0.99);
    // The place of purchase is kept only until the answer arrives; a leftover entry could be
    // attached to a later purchase.
    EXPECT_TRUE(manager->logWhere.empty());
    // Failing and cancelling look the same to the listeners: the event without a purchase, then
    // false to the buyer.
    for (Answer answer : {Answer::Fail, Answer::Cancel}) {
        heard.clear();
        store->SetAnswer(answer);
        Buy(kCoins, "Shop");
        run.kit.Frames(3);
        EXPECT_EQ(heard, (std::vector<std::string>{"failed", "callback false"}));
    }
}

TEST_F(IAPManagerTest, APendingPaymentWaitsForItsChargeAndAStoreDownOrUnknownProductNeverAnswers) {
    engine::LogCapture log;
    // Neither this call nor the one for an unknown product calls back; each leaves only a log
    // line. A caller must not wait for an answer here.
    Buy(kCoins, "Early");  // not initialised yet
    EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized."));
    Online(true);
    Buy("com.nobody.sells.this", "Shop");
    EXPECT_TRUE(log.ContainsSubstring("either is not found or is not available"));
    run.kit.Frames(5);
    EXPECT_TRUE(heard.empty());
    // The store first reports the payment as pending and charges later. After four frames there is
    // only the log line, and after eight the buyer has heard true.
    store->SetAnswer(Answer::PendingThenBuy, 3);
    Buy(kCoins, "Shop");
    run.kit.Frames(4);
    EXPECT_TRUE(log.Contains("Purchase pending: 'com.kelvora.coins.small'"));
    EXPECT_TRUE(heard.empty());
    run.kit.Frames(4);
    EXPECT_EQ(heard.back(), "callback true");
}

TEST_F(IAPManagerTest, AForgedReceiptGrantsNothingAndAReplayedOneIsReportedOnce) {
    Online(true);
    // The scripted store stays silent, so the test can play its part and hand in receipts itself.
    store->SetAnswer(Answer::Never);
    Buy(kCoins, "Shop");
    // Product and transaction match the request, but the last part of the receipt does not verify.
    // As someone is waiting for this product, the rejection is reported as a failed purchase.
    manager->ProcessPurchase(kCoins, "scripted-9", std::string(kCoins) + ";scripted-9;00ff");
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "callback false"}));
    EXPECT_TRUE(run.kit.log().ContainsSubstring("Purchase receipt rejected"));

    heard.clear();
    store->SetAnswer(Answer::Buy);
    Buy(kCoins, "Shop");
    run.kit.Frames(3);
    ASSERT_EQ(heard.size(), 2u);
    // A copy, since the handler overwrites last with each new record.
    const IAPPurchaseData first = last;
    heard.clear();
    manager->ProcessPurchase(kCoins, first.transactionID, first.receipt);  // nobody asked
    store->SetAnswer(Answer::Never);
    Buy(kCoins, "Shop");
    // A waiting buyer makes no difference: the transaction is already completed, so the replay
    // neither pays nor answers the request.
    manager->ProcessPurchase(kCoins, first.transactionID, first.receipt);    // asked, but a replay
    manager->OnPurchaseFailed("com.kelvora.gems.small", "PaymentDeclined");  // never asked for
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(run.kit.log().ContainsSubstring("Purchase already completed"));
    EXPECT_TRUE(run.kit.log().ContainsSubstring("never asked for: 'com.kelvora.gems.small'"));
}

TEST_F(IAPManagerTest, ARealMoneyPriceThroughThePriceKindPaysOnceAndAnUnknownProductNeverPays) {
    Online(true);
    int paid = 0;
    // Price id 0 leads to the small coin pack, as the price text and the report below show.
    const CostConfig coins(CostType::IAP, 0, 0);
    ASSERT_TRUE(coins.IsCanUse());
    EXPECT_EQ(coins.GetCost(), "$0.99");
    coins.Use("Shop", [&](bool ok) { paid += ok ? 1 : 0; });
    run.kit.Frames(3);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(heard.front(), "completed com.kelvora.coins.small at Shop");

    engine::LogCapture log;
    // No product belongs to id 99, so the cost reports itself as unusable and logs why, before any
    // purchase is tried.
    const CostConfig unknown(CostType::IAP, 99, 0);
    EXPECT_FALSE(unknown.IsCanUse());
    EXPECT_TRUE(log.Contains("No in-app product in the catalogue for price id 99"));
}

// The wallet's coins of the running game.
double Coins() {
    return UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Coin).value;
}

TEST_F(IAPManagerTest, APurchaseTheGameWasKilledBeforeHearingIsGrantedOnceAtTheNextStartAndFinished) {
    // Gets the save written once before buying, so there is a file for the grant to end up in.
    run.UntilFirstWrite();
    Online(true);
    const double before = Coins();
    std::shared_ptr<const StoreConfig> pack = StoreConfigs::FindShared(100);
    ASSERT_TRUE(pack);
    // The answer is a thousand frames away, so the two frames below end with the purchase asked
    // for but unanswered, as if the game had been killed there.
    store->SetAnswer(Answer::Buy, 1000);
    UserStoreDatas::Instance()->PurchaseItem(*pack, nullptr);
    run.kit.Frames(2);
    EXPECT_EQ(Coins(), before);

    // The next start: a new store over the same folder, which charged the purchase meanwhile.
    NextStart();
    // The place of purchase is known again although the request was made in the previous run.
    EXPECT_EQ(heard, std::vector<std::string>{"completed com.kelvora.coins.small at Coin_Pack_Small"});
    EXPECT_EQ(Coins(), before + 2000) << "the first real-money pack comes doubled, as bought in the shop";
    EXPECT_TRUE(store->Restore().empty()) << "finished: a consumable is gone from the store";
    // Reads the saved data, not the running objects: the grant has to be on disk, or another start
    // could pay it out again.
    EXPECT_TRUE(ReadSave()->storeDatas->IsTransactionGranted(last.transactionID));

    // Handed back once more (the finish never reached the store): nothing is granted twice.
    UserStoreDatas::Instance()->AddGrantedTransaction("scripted-2");
    store->AddUnfinishedPurchase(kCoins, "");
    NextStart();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(Coins(), before + 2000);
    // A repeated transaction grants nothing but is still finished, otherwise the store would hand
    // it back at each start.
    EXPECT_TRUE(store->Restore().empty());
}

TEST_F(IAPManagerTest, ATransactionWithoutItsBuyersGrantIsGrantedAsTheShopSellsItAndRestoredOnlyOnANewDevice) {
    run.UntilFirstWrite();
    store->AddUnfinishedPurchase("com.kelvora.noads");
    Online(true);
    run.kit.Frames(2);
    // Nobody asked for this purchase in the game, so the place is empty, yet the product is
    // granted.
    EXPECT_EQ(heard, std::vector<std::string>{"completed com.kelvora.noads at "});
    EXPECT_TRUE(UserStoreDatas::Instance()->IsRemoveAds());
    ASSERT_EQ(store->Restore().size(), 1u) << "a non-consumable stays owned";
    EXPECT_TRUE(store->Restore()[0].finished);

    bool any = false;
    // The callback says whether the player owns something to restore, not whether anything was
    // granted just now.
    manager->RestorePurchase([&](bool restored) { any = restored; });
    run.kit.Frames(2);
    EXPECT_TRUE(any);
    EXPECT_EQ(heard.size(), 1u) << "owned and granted: a restore grants nothing again";

    // Both the list of granted transactions and the flag are cleared, so the coming start knows
    // nothing of the purchase while the store still does.
    UserStoreDatas::Instance()->grantedTransactions.reset();  // a new device: the save knows nothing
    UserStoreDatas::Instance()->isRemoveAds = false;
    NextStart();
    manager->RestorePurchase(nullptr);
    run.kit.Frames(2);
    // One report for the start and the restore together: the product is granted again, but not
    // twice.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(UserStoreDatas::Instance()->IsRemoveAds());
}

TEST_F(IAPManagerTest, AHandedBackTransactionThatGrantsNothingKnownStaysAtTheStore) {
    run.UntilFirstWrite();
    store->AddUnfinishedPurchase("com.kelvora.vip.monthly");
    Online(true);
    run.kit.Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(run.kit.log().ContainsSubstring("No grant known for the purchase of 'com.kelvora.vip.monthly'"));
    // Left unfinished on purpose: finishing it would tell the store that the player got what was
    // paid for, while here nothing was granted.
    EXPECT_EQ(store->Restore().size(), 1u);
}

}  // namespace
