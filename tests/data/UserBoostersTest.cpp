// The wallet: the fresh profile, adding and paying with their events, saves and mission counts,
// amounts that must be refused, and the entry's texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/UserBoosters.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using economytest::EconomyTest;
using economytest::MissionStep;

class UserBoostersTest : public EconomyTest {};

TEST_F(UserBoostersTest, FreshProfileHoldsCoinsGemsAndATicketInThatOrder) {
    // The list order is part of the check: it is the order in which entries were added, and the
    // save test at the end expects it back unchanged.
    const auto& entries = *UserBoosters::Instance()->boosters;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]->type, BoosterType::Coin);
    EXPECT_EQ(entries[0]->value, 1000);
    EXPECT_EQ(entries[1]->type, BoosterType::Gem);
    EXPECT_EQ(entries[1]->value, 10);
    EXPECT_EQ(entries[2]->type, BoosterType::WheelTicket);
    EXPECT_EQ(entries[2]->value, 1);
}

TEST_F(UserBoostersTest, PayingCoinsCountsTheSpendAndAsksForNoSaveWhileGemsSave) {
    UserBoosters* wallet = UserBoosters::Instance();
    // The balance equals the price, so this covers the boundary: paying the last coin is allowed
    // and leaves 0.
    wallet->SetValueBooster(BoosterType::Coin, 5);
    // Setting the balance raises its own event, which must not be counted as part of the payment.
    ClearRecords();

    EXPECT_TRUE(wallet->UseBooster(BoosterType::Coin, 5));
    EXPECT_EQ(Held(BoosterType::Coin), 0);
    ASSERT_EQ(walletEvents.size(), 1u);
    EXPECT_EQ(walletEvents[0].value, 0);
    EXPECT_EQ(missions, (std::vector<MissionStep>{{MissionType::USING_COIN, 5}}));
    // Coins ask for no save even though the balance changed. The gem and ticket payments below
    // each ask for one.
    EXPECT_EQ(saves, 0);

    ClearRecords();
    // The overload that takes an entry follows the same path: 10 - 3 = 7.
    EXPECT_TRUE(wallet->UseBooster(BoosterCommodity(BoosterType::Gem, 3)));
    EXPECT_EQ(Held(BoosterType::Gem), 7);
    EXPECT_EQ(missions, (std::vector<MissionStep>{{MissionType::USING_GEM, 3}}));
    EXPECT_EQ(saves, 1);

    ClearRecords();
    // Tickets have no spending mission, so the mission list stays empty although the payment is
    // saved like the gems.
    EXPECT_TRUE(wallet->UseBooster(BoosterType::WheelTicket, 1));
    EXPECT_TRUE(missions.empty());
    EXPECT_EQ(saves, 1);
}

TEST_F(UserBoostersTest, AShortPaymentChangesNothing) {
    UserBoosters* wallet = UserBoosters::Instance();
    ClearRecords();
    // The price is compared with its fraction. Cut down to a whole number, 10.5 would be 10 and
    // the payment would wrongly go through.
    EXPECT_FALSE(wallet->UseBooster(BoosterType::Gem, 10.5));
    EXPECT_EQ(Held(BoosterType::Gem), 10);
    EXPECT_TRUE(walletEvents.empty());
    EXPECT_TRUE(missions.empty());
    EXPECT_EQ(saves, 0);
}

TEST_F(UserBoostersTest, KindsNeverHeldAreCreatedWithZeroOnFirstAsk) {
    UserBoosters* wallet = UserBoosters::Instance();
    ClearRecords();
    // Paying nothing still needs an entry, so the wallet creates one with value 0 and then pays 0
    // from it. Each step raises an event.
    EXPECT_TRUE(wallet->UseBooster(BoosterType::Helicopter, 0));
    EXPECT_EQ(Held(BoosterType::Helicopter), 0);
    EXPECT_EQ(walletEvents.size(), 2u) << "the creation, then the payment";

    ClearRecords();
    // Asking is not a pure read: each of the two unknown kinds gets an entry, an event and a save
    // request. The answers then follow from 0 >= 0 and 0 >= 1.
    EXPECT_TRUE(wallet->IsHasBooster(BoosterType::SortCar, 0));
    EXPECT_FALSE(wallet->IsHasBooster(BoosterType::SortPassenger, 1));
    EXPECT_EQ(walletEvents.size(), 2u);
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(wallet->IsHasBoosterValue(BoosterCommodity(BoosterType::SortCar, 0.5)));

    BoosterCommodity* none = nullptr;
    // In contrast to the calls above, this lookup creates nothing and leaves the pointer null for
    // a kind that is not held.
    EXPECT_FALSE(wallet->TryGetBoosterCommodityByType(BoosterType::STAR_TICKET, none));
    EXPECT_EQ(none, nullptr);
    // The addresses are compared to show that AddBooster hands back the entry already in the
    // wallet and not a second one of the same kind.
    EXPECT_EQ(&wallet->AddBooster(BoosterType::Coin, 500), &wallet->GetBoosterCommodity(BoosterType::Coin));
    EXPECT_EQ(Held(BoosterType::Coin), 1000) << "AddBooster never applies its amount";

    // A coin entry made on first ask is announced like any other but asks for no save.
    std::erase_if(*wallet->boosters,
                  [](const auto& held) { return held && held->type == BoosterType::Coin; });
    ClearRecords();
    EXPECT_EQ(wallet->GetBoosterCommodity(BoosterType::Coin).value, 0);
    EXPECT_EQ(walletEvents.size(), 1u);
    EXPECT_EQ(saves, 0);
}

TEST_F(UserBoostersTest, TheRewardPathTruncatesAndCountsWhatItGrants) {
    UserBoosters* wallet = UserBoosters::Instance();
    ClearRecords();
    // The amount is cut to a whole number before it is added: 2.7 becomes 2, the balance is 12,
    // and the mission counts the same 2.
    wallet->AddValueBooster(BoosterCommodity(BoosterType::Gem, 2.7));
    EXPECT_EQ(Held(BoosterType::Gem), 12);
    EXPECT_EQ(missions, (std::vector<MissionStep>{{MissionType::COLLECT_GEM, 2}}));
    EXPECT_EQ(saves, 1);

    ClearRecords();
    wallet->AddValueBooster(BoosterCommodity(BoosterType::Coin, 100));
    EXPECT_EQ(Held(BoosterType::Coin), 1100);
    EXPECT_EQ(missions, (std::vector<MissionStep>{{MissionType::COINS_EARN, 100}}));
    EXPECT_EQ(saves, 0);
    ASSERT_EQ(walletEvents.size(), 1u);
    EXPECT_EQ(walletEvents[0].type, BoosterType::Coin);
}

TEST_F(UserBoostersTest, AddingByKindNeverGoesBelowZeroAndCountsNothing) {
    UserBoosters* wallet = UserBoosters::Instance();
    wallet->SetValueBooster(BoosterType::Coin, 100);
    ClearRecords();
    // 100 - 300 stops at 0. This overload accepts a negative amount, unlike the one taking an
    // entry, and reports nothing to the missions, but it still raises the wallet event.
    wallet->AddValueBooster(BoosterType::Coin, -300);
    EXPECT_EQ(Held(BoosterType::Coin), 0);
    EXPECT_TRUE(missions.empty());
    EXPECT_EQ(walletEvents.size(), 1u);

    // Setting a value does not stop at 0 the way adding does.
    wallet->SetValueBooster(BoosterType::Gem, -4);  // the server's word is taken as it is
    EXPECT_EQ(Held(BoosterType::Gem), -4);
}

TEST_F(UserBoostersTest, NegativeAndNonFiniteAmountsAreRefusedWithAnError) {
    UserBoosters* wallet = UserBoosters::Instance();
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // -0.5 is in the list because cutting it to a whole number would give 0 and hide the sign, so
    // the check has to look at the original amount.
    for (double amount : {-5.0, -0.5, nan, inf, -inf}) {
        SCOPED_TRACE(amount);
        ClearRecords();
        EXPECT_FALSE(wallet->UseBooster(BoosterType::Gem, amount));
        wallet->AddValueBooster(BoosterCommodity(BoosterType::Gem, amount));
        EXPECT_EQ(Held(BoosterType::Gem), 10);
        EXPECT_TRUE(missions.empty());
        EXPECT_TRUE(walletEvents.empty());
        EXPECT_EQ(saves, 0);
        // One error comes from the payment and one from the reward, and both are counted within
        // the same pass because ClearRecords runs at its start.
        EXPECT_EQ(log().Texts(engine::LogLevel::Error).size(), 2u);
        EXPECT_TRUE(log().ContainsSubstring("Gem"));
    }
    ClearRecords();
    // A value that is not a number is refused by the setter as well, so the fresh profile's 1000
    // coins remain.
    wallet->SetValueBooster(BoosterType::Coin, nan);
    EXPECT_EQ(Held(BoosterType::Coin), 1000);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(UserBoostersTest, HugeAmountsAreClampedToWholeNumbersThatFit) {
    UserBoosters* wallet = UserBoosters::Instance();
    ClearRecords();
    // The balance is a double and can hold 1e30, but missions and GetValue use 64-bit integers.
    // Converting a double beyond that range is undefined in C++, so it has to be clamped first.
    wallet->AddValueBooster(BoosterCommodity(BoosterType::Coin, 1e30));
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0].value, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(wallet->GetBoosterCommodity(BoosterType::Coin).GetValue(), std::numeric_limits<int64_t>::max());

    wallet->SetValueBooster(BoosterType::Coin, 1e30);
    EXPECT_TRUE(wallet->UseBooster(BoosterType::Coin, 1e25));
    EXPECT_EQ(missions.back(), (MissionStep{MissionType::USING_COIN, std::numeric_limits<int64_t>::max()}));
    // The lower end clamps in the same way, and a value that is not a number reads as 0.
    EXPECT_EQ(BoosterCommodity(BoosterType::Gem, -1e300).GetValue(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(BoosterCommodity(BoosterType::Gem, std::nan("")).GetValue(), 0);
}

TEST(BoosterCommodity, EntryOperationsAndTexts) {
    // The entry keeps 3.9 while GetValue and the texts show 3. CanUse and Use work with the stored
    // 3.9, so 3.9 can be paid and 4 cannot.
    BoosterCommodity entry(BoosterType::STAR_TICKET, 3.9);
    EXPECT_EQ(entry.GetValue(), 3);
    EXPECT_EQ(entry.ToString(), "STAR_TICKET: 3");
    EXPECT_EQ(entry.GetSpriteIcon(), "<sprite name=star_ticket>");
    EXPECT_EQ(BoosterCommodity::GetSpriteBoosterIcon(BoosterType::Coin), "<sprite name=coin>");
    EXPECT_EQ(entry.GetScaleSpriteIcon(1.5f), "<size=1.5><sprite name=star_ticket></size>");
    EXPECT_TRUE(entry.CanUse(3.9));
    EXPECT_FALSE(entry.Use(4));
    EXPECT_EQ(entry.Value(), 3.9);
    EXPECT_TRUE(entry.Use(3.9));
    EXPECT_EQ(entry.Value(), 0);
    // Adding to an entry stops at 0 too, so taking 2 from an empty entry leaves it empty.
    entry.Add(-2);
    EXPECT_EQ(entry.Value(), 0);
    BoosterCommodity empty;
    EXPECT_EQ(empty.type, BoosterType::Coin);
    EXPECT_EQ(empty.value, 0);
}

TEST_F(UserBoostersTest, EntryNamesComeFromTheCatalogue) {
    EXPECT_EQ(UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Gem).GetBoosterName(), "Gems");
    EXPECT_EQ(BoosterCommodity(BoosterType::IAP, 1).GetBoosterName(), "")
        << "a kind without a display record";
}

TEST(UserBoosters, TextForm) {
    // Built without the fixture, so the wallet has no entries. The three texts tell an empty list,
    // a null entry and a missing list apart, and none of them may crash.
    auto wallet = UserBoosters::Create();
    EXPECT_EQ(wallet->ToString(), "Boosters: [ ]");
    wallet->boosters->push_back(std::make_unique<BoosterCommodity>(BoosterType::Gem, 2));
    wallet->boosters->push_back(nullptr);
    EXPECT_EQ(wallet->ToString(), "Boosters: [Gem: 2 ,NULL, ]");
    wallet->boosters.reset();
    EXPECT_EQ(wallet->ToString(), "Boosters: []NULL");
}

}  // namespace

namespace {

class WalletSaveTest : public savetest::SaveFolderTest {};

TEST_F(WalletSaveTest, TheSecondStartReadsTheFreshWalletBackInOrder) {
    {
        // The inner scope ends the first run before the second is built, so the two do not exist
        // side by side on the same folder.
        savetest::SaveRun first;
        first.UntilFirstWrite();
        // A coin change asks for no write of its own; it reaches the file with the next one.
        UserBoosters::Instance()->AddValueBooster(BoosterType::Coin, 25);
        // A kind not held yet goes to the end of the list, which is why it is the fourth entry
        // after the reload.
        UserBoosters::Instance()->AddValueBooster(BoosterType::SortCar, 2);
        // Gives the requested write a frame to run in before the first game closes.
        first.kit.Frames(1);
    }
    savetest::SaveRun second;
    second.UntilFirstWrite();
    const auto& entries = *UserBoosters::Instance()->boosters;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0]->type, BoosterType::Coin);
    EXPECT_EQ(entries[0]->value, 1025);
    EXPECT_EQ(entries[1]->type, BoosterType::Gem);
    EXPECT_EQ(entries[1]->value, 10);
    EXPECT_EQ(entries[2]->type, BoosterType::WheelTicket);
    EXPECT_EQ(entries[2]->value, 1);
    EXPECT_EQ(entries[3]->type, BoosterType::SortCar);
    EXPECT_EQ(entries[3]->value, 2);
}

}  // namespace
