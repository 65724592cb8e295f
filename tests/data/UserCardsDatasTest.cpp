// The card store: the index that exists only once the data is open, adding, unlocking and
// spending copies with their events and messages, and files with two records of one card.
#include <gtest/gtest.h>

#include "data/UserCardsDatas.h"
#include "platform/core/Log.h"
#include "tests/data/SaveTestUtil.h"

namespace {

// A card store that is already initialised and opened, with its save requests counted and its
// change events recorded.
class UserCardsDatasTest : public ::testing::Test {
protected:
    UserCardsDatasTest() {
        BaseUserData::SetSaveHook([this] { ++saves; });
        UserCardsDatas::callbackCardChanges.Add(engine::EventKey::Tag(this),
                                                [this](UserCardData card) { changes.push_back(card); });
        cards.Init();
        cards.OpenGame();
    }
    ~UserCardsDatasTest() override {
        // The callback is static and outlives the test, so the handler must go before this object
        // does; it would otherwise be called with a dangling this.
        UserCardsDatas::callbackCardChanges.Remove(engine::EventKey::Tag(this));
    }
    // Returns -1 for a card that is not owned, which keeps it distinct from an owned card with 0
    // copies left.
    int Owned(int32_t id) const {
        UserCardData* card = nullptr;
        return cards.TryGetCard(id, card) ? card->CurrentOwned() : -1;
    }

    UserCardsDatas cards;
    int saves = 0;
    std::vector<UserCardData> changes;
    engine::LogCapture log;
};

TEST_F(UserCardsDatasTest, NothingIsOwnedBeforeTheDataIsOpened) {
    // A second store that is initialised but not opened. Its record goes into the list at once,
    // but lookups use the index that OpenGame builds from that list.
    UserCardsDatas closed;
    closed.Init();
    EXPECT_TRUE(log.Contains("Add default item"));
    ASSERT_NE(closed.AddNewCardData(100, 2), nullptr);
    EXPECT_FALSE(closed.IsUnlocked(100)) << "no index yet";
    closed.OpenGame();
    EXPECT_TRUE(closed.IsUnlocked(100));
}

TEST_F(UserCardsDatasTest, AddingCopies) {
    // Not owned and not a safe add: nothing.
    EXPECT_FALSE(cards.AddCard(100, 3, false, nullptr));
    EXPECT_FALSE(cards.IsUnlocked(100));
    EXPECT_EQ(saves, 0);

    // A safe add unlocks, announces the new card and tells the caller.
    int unlockedId = 0;
    // The third argument allows the card to be created. The id callback and the change event both
    // report this first unlock.
    EXPECT_TRUE(cards.AddCard(100, 3, true, [&](int32_t id) { unlockedId = id; }));
    EXPECT_EQ(unlockedId, 100);
    EXPECT_EQ(Owned(100), 3);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]._amountOwned, 3);

    // Copies of an owned card are added quietly.
    changes.clear();
    // 3 + 2 = 5. An owned card takes copies without the third argument being set.
    EXPECT_TRUE(cards.AddCard(100, 2, false, nullptr));
    EXPECT_EQ(Owned(100), 5);
    EXPECT_TRUE(changes.empty());
    EXPECT_GT(saves, 0);

    EXPECT_FALSE(cards.AddCard(100, -1, true, nullptr));
    EXPECT_EQ(Owned(100), 5);
    EXPECT_TRUE(log.ContainsSubstring("negative"));
}

TEST_F(UserCardsDatasTest, UnlockingAnOwnedCardIsAnError) {
    ASSERT_NE(cards.UnlockCard(101, 1, nullptr), nullptr);
    bool called = false;
    // The refused unlock must not add its 4 copies to the 1 already held, nor run the callback.
    EXPECT_EQ(cards.UnlockCard(101, 4, [&](int32_t) { called = true; }), nullptr);
    EXPECT_FALSE(called);
    EXPECT_EQ(Owned(101), 1);
    EXPECT_TRUE(log.Contains("Card 101 already unlocked"));
}

TEST_F(UserCardsDatasTest, SpendingCopies) {
    EXPECT_FALSE(cards.IsCanUse(7, 1));
    EXPECT_FALSE(cards.Use(7, 1, nullptr));
    // IsCanUse and Use each log the message once.
    EXPECT_EQ(log.Count("Card 7 not unlock"), 2);

    cards.AddCard(102, 4, true, nullptr);
    changes.clear();
    // All 4 copies may be spent, so the limit includes the amount held.
    EXPECT_TRUE(cards.IsCanUse(102, 4));
    EXPECT_FALSE(cards.IsCanUse(102, 5));
    EXPECT_FALSE(cards.Use(102, 5, nullptr));
    EXPECT_EQ(Owned(102), 4);
    EXPECT_TRUE(changes.empty());

    std::pair<int32_t, int32_t> told{};
    // The callback receives the card's id and what is left, 4 - 3 = 1.
    EXPECT_TRUE(cards.Use(102, 3, [&](int32_t id, int32_t left) { told = {id, left}; }));
    EXPECT_EQ(told, std::make_pair(102, 1));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0]._amountOwned, 1);

    EXPECT_FALSE(cards.Use(102, -2, nullptr)) << "spending a negative count would add copies";
    EXPECT_EQ(Owned(102), 1);
}

TEST_F(UserCardsDatasTest, TwoSavedRecordsOfOneCardKeepBothAndUseTheFirst) {
    // _cards = [[100, 2], [100, 9]]
    auto loaded = savetest::DecodeOk<UserCardsDatas>(savetest::Hex("91 92 92 64 02 92 64 09"));
    loaded->OpenGame();
    ASSERT_EQ(loaded->_cards->size(), 2u);
    UserCardData* card = nullptr;
    ASSERT_TRUE(loaded->TryGetCard(100, card));
    EXPECT_EQ(card->CurrentOwned(), 2);
    // Spending both copies of the first record leaves it in the list with 0 and does not draw on
    // the second.
    EXPECT_TRUE(loaded->Use(100, 2, nullptr));
    EXPECT_EQ((*loaded->_cards)[0]->_amountOwned, 0);
    EXPECT_EQ((*loaded->_cards)[1]->_amountOwned, 9);
}

TEST(UserCardData, CountsSaturateInsteadOfOverflowing) {
    // One below the largest value, so adding 10 would overflow without the limit.
    UserCardData card = UserCardData::CreateCardData(5, std::numeric_limits<int32_t>::max() - 1);
    card.Add(10);
    EXPECT_EQ(card.CurrentOwned(), std::numeric_limits<int32_t>::max());
    // An id without designer data gives a null config, which callers have to check for.
    EXPECT_EQ(card.Config(), nullptr);
}

}  // namespace
