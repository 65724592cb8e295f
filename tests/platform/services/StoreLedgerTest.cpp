// The stand-in stores keep every transaction until the game finishes it, across runs of the
// game: a purchase asked for and never heard (the game was killed) comes back at the next start
// charged or forgotten as the store decided, a finished consumable is gone, an owned
// non-consumable comes back on every restore, and no transaction id is ever given twice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/StoreService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/FileStorage.h"
#include "tests/support/HeadlessApp.h"
#include "tests/support/TempDir.h"

namespace {

using Answer = engine::ScriptedStoreService::Answer;
using engine::PurchaseResult;

const std::vector<engine::StoreProduct> kProducts = {
    {"coins", engine::ProductKind::Consumable, "coins", "$0.99"},
    {"noads", engine::ProductKind::NonConsumable, "noads", "$4.99"},
};

// One run of the game's store: a fresh instance over the data folder, as a restart makes it.
std::shared_ptr<engine::ScriptedStoreService> Start() {
    auto store = engine::ScriptedStoreService::InstallNew();
    store->Initialize(kProducts);
    return store;
}

std::vector<std::string> Ids(const std::vector<engine::UnfinishedPurchase>& handed) {
    std::vector<std::string> ids;
    for (const auto& t : handed) ids.push_back(t.productId + " " + t.transactionId + " " + t.payload);
    return ids;
}

class StoreLedgerTest : public ::testing::Test {
protected:
    StoreLedgerTest() { engine::DataFolder::SetPath(dir.Path()); }
    testkit::HeadlessApp kit;
    testkit::TempDir dir;  // the store's folder: every test a device of its own
};

TEST_F(StoreLedgerTest, APurchaseTheGameNeverHeardComesBackAtTheNextStartChargedOrForgotten) {
    {
        auto store = Start();
        store->SetAnswer(Answer::Buy, 100);
        store->Purchase("coins", nullptr, "bought at the shop");
        store->SetAnswer(Answer::Cancel, 100);
        store->Purchase("noads", nullptr, "declined");
        kit.Frames(2);  // the game goes before either answer
    }
    auto next = Start();
    const auto handed = next->TakeUnfinishedPurchases();
    EXPECT_EQ(Ids(handed), std::vector<std::string>{"coins scripted-1 bought at the shop"});
    engine::StoreReceiptFields fields;
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_TRUE(next->VerifyReceipt(handed[0].receipt, fields));
    EXPECT_EQ(fields.transactionId, "scripted-1");
    EXPECT_TRUE(next->TakeUnfinishedPurchases().empty()) << "handed over once a run";
    EXPECT_EQ(Ids(Start()->TakeUnfinishedPurchases()), Ids(handed)) << "and again while unfinished";
}

TEST_F(StoreLedgerTest, APendingPaymentSurvivesAKillAndFinishingDropsAConsumableAndKeepsANonConsumable) {
    {
        auto store = Start();
        store->SetAnswer(Answer::PendingThenBuy, 2);
        std::vector<PurchaseResult> heard;
        store->Purchase("noads", [&](PurchaseResult r) { heard.push_back(r); }, "pass");
        kit.Frames(3);
        ASSERT_EQ(heard, std::vector<PurchaseResult>{PurchaseResult::Pending});
    }
    auto store = Start();
    auto handed = store->TakeUnfinishedPurchases();
    ASSERT_EQ(Ids(handed), std::vector<std::string>{"noads scripted-1 pass"});
    store->SetAnswer(Answer::Buy);
    bool bought = false;
    store->Purchase("coins", [&](PurchaseResult r) { bought = r == PurchaseResult::Purchased; });
    kit.Frames(2);
    ASSERT_TRUE(bought);
    EXPECT_EQ(store->TransactionId("coins"), "scripted-2");
    EXPECT_EQ(Ids(store->Restore()), (std::vector<std::string>{"noads scripted-1 pass", "coins scripted-2 "}));

    store->FinishTransaction("scripted-1");
    store->FinishTransaction("scripted-2");
    auto later = Start();
    EXPECT_TRUE(later->TakeUnfinishedPurchases().empty());
    const auto restored = later->Restore();
    ASSERT_EQ(Ids(restored), std::vector<std::string>{"noads scripted-1 pass"});
    EXPECT_TRUE(restored[0].finished);
    EXPECT_FALSE(engine::FileStorage().Exists("store/scripted-2.json"));

    later->Purchase("coins", nullptr);
    kit.Frames(2);
    EXPECT_EQ(later->TransactionId("coins"), "scripted-3") << "an id is never given twice";
}

TEST_F(StoreLedgerTest, AStoreThatIsNotUpHandsNothingBack) {
    Start()->AddUnfinishedPurchase("coins");
    auto store = engine::ScriptedStoreService::InstallNew();
    store->SetInitializes(false);
    store->Initialize(kProducts);
    EXPECT_TRUE(store->TakeUnfinishedPurchases().empty());
    EXPECT_TRUE(store->Restore().empty());
}

}  // namespace
