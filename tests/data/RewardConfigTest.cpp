// The reward model: claiming through the kind registry with its income report, the list
// operations every reward pop-up uses, and how the wallet reward is named and drawn.
#include <gtest/gtest.h>

#include "data/RewardBooster.h"
#include "data/RewardConfig.h"
#include "shell/GameUtils.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using economytest::EconomyTest;
using economytest::Income;
using economytest::MissionStep;

// The id carries the BoosterType number, 0 for Coin and 1 for Gem as the expected rows below show.
// The last argument is bonusRate, left at 0 because these tests compare amounts only.
RewardConfig Coins(int64_t n) {
    return RewardConfig(RewardType::Booster, static_cast<int32_t>(BoosterType::Coin), n, 0);
}
RewardConfig Gems(int64_t n) {
    return RewardConfig(RewardType::Booster, static_cast<int32_t>(BoosterType::Gem), n, 0);
}

// The part of a record that identifies a reward and its amount. bonusRate is left out, so two
// lists compare equal when kinds, ids, values and order match.
struct Row {
    RewardType type;
    int32_t id;
    int64_t value;
    bool operator==(const Row&) const = default;
};
std::vector<Row> Rows(const RewardList& list) {
    std::vector<Row> rows;
    for (const RewardConfig& r : list) rows.push_back({r.type, r.id, r.value});
    return rows;
}

class RewardConfigTest : public EconomyTest {};

TEST_F(RewardConfigTest, ACoinRewardGrantsCountsAndReportsWithoutASave) {
    // ClearRecords drops what the set-up recorded, so the counts below belong to the claim alone.
    // It leaves the balances as they are: 1000 coins and 10 gems.
    ClearRecords();
    const RewardConfig reward = Coins(100);
    EXPECT_FALSE(reward.ClaimReward("Popup_Win_Normal").has_value());
    EXPECT_EQ(Held(BoosterType::Coin), 1100);
    ASSERT_EQ(walletEvents.size(), 1u);
    // The wallet event carries the new balance, 1000 + 100, while the mission step and the income
    // report carry the amount granted.
    EXPECT_EQ(walletEvents[0].value, 1100);
    EXPECT_EQ(missions, (std::vector<MissionStep>{{MissionType::COINS_EARN, 100}}));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(incomes, (std::vector<Income>{{"Popup_Win_Normal", "Booster", "Coin", 100}}));
    EXPECT_TRUE(reward.Reward()->IsCompleteReward());

    // A record holds no claimed mark: a second claim grants and reports again.
    reward.ClaimReward("Popup_Win_Normal");
    EXPECT_EQ(Held(BoosterType::Coin), 1200);
    EXPECT_EQ(incomes.size(), 2u);
}

TEST_F(RewardConfigTest, AGemRewardAsksForASave) {
    ClearRecords();
    Gems(5).ClaimReward("Chest");
    EXPECT_EQ(Held(BoosterType::Gem), 15);
    EXPECT_EQ(missions, (std::vector<MissionStep>{{MissionType::COLLECT_GEM, 5}}));
    // Gems ask for a save on each claim and coins do not, as the coin test expects 0 saves for the
    // same path.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(incomes, (std::vector<Income>{{"Chest", "Booster", "Gem", 5}}));
}

TEST_F(RewardConfigTest, ANegativeRewardIsRefusedAndReportsNothing) {
    ClearRecords();
    // The refusal comes before any side effect: the balance stays at 1000, no mission step counts,
    // no income is reported, and one error is logged. A report sent before the grant was accepted
    // would break this.
    Coins(-50).ClaimReward("Chest");
    EXPECT_EQ(Held(BoosterType::Coin), 1000);
    EXPECT_TRUE(incomes.empty());
    EXPECT_TRUE(missions.empty());
    EXPECT_EQ(log().Texts(engine::LogLevel::Error).size(), 1u);
}

TEST_F(RewardConfigTest, AKindWithoutItsClassLogsItsNameAndGrantsNothing) {
    ClearRecords();
    // Every RewardType member has its class now; a value outside the enumeration (a newer
    // designer file, a corrupted record) is the kind without one.
    const RewardConfig unknown(static_cast<RewardType>(77), 0, 30, 0);
    // Reward() gives null for a kind with no class, so each forwarding method of the record has to
    // cope with null itself and fall back to an empty text, a null icon or no action.
    EXPECT_EQ(unknown.Reward(), nullptr);
    EXPECT_FALSE(unknown.ClaimReward("Chest").has_value());
    EXPECT_EQ(unknown.GetNameReward(), "");
    EXPECT_EQ(unknown.GetRewardValue(), "");
    EXPECT_EQ(unknown.GetSpriteIconReward(), nullptr);
    unknown.ShowDetail();
    // The value has no enumerator name, so the log must show the number for the bad record to be
    // traceable.
    EXPECT_TRUE(log().ContainsSubstring("77"));
    EXPECT_TRUE(incomes.empty());

    // Shown as it is; the rest of the list is still granted.
    const RewardList shownList = RewardConfig::GetUIFinalListReward(RewardList{Coins(100), unknown}, "Chest");
    EXPECT_EQ(Rows(shownList),
              (std::vector<Row>{{RewardType::Booster, 0, 100}, {static_cast<RewardType>(77), 0, 30}}));
    EXPECT_EQ(Held(BoosterType::Coin), 1100);
}

TEST_F(RewardConfigTest, ClaimingForDisplayKeepsTheOrder) {
    ClearRecords();
    // The two equal coin records stay separate: the shown list keeps three rows, three incomes are
    // reported, and the balance is 1000 + 10 + 10 = 1020. Merging is the job of
    // CombineListRewards.
    const RewardList list = {Gems(1), Coins(10), Coins(10)};
    EXPECT_EQ(Rows(RewardConfig::GetUIFinalListReward(list, "RewardsStepRoot")), Rows(list));
    EXPECT_EQ(Held(BoosterType::Coin), 1020);
    EXPECT_EQ(incomes.size(), 3u);
    // The overload for a single record claims it and wraps it in a list of one.
    EXPECT_EQ(Rows(RewardConfig::GetUIFinalListReward(Gems(2), "x")),
              (std::vector<Row>{{RewardType::Booster, 1, 2}}));
    EXPECT_TRUE(RewardConfig::GetUIFinalListReward(RewardList{}, "x").empty());
}

TEST(RewardConfigLists, MergingSumsEqualKindsAndLeavesTheInputsAlone) {
    // Equal kinds merge within one list as well as across the two: coins 10 + 5 = 15, gems 1 + 2 =
    // 3. Each sum stands where its kind first appeared.
    const RewardList a = {Coins(10), Gems(1), Coins(5)};
    const RewardList b = {Gems(2)};
    EXPECT_EQ(Rows(RewardConfig::CombineListRewards(a, b)),
              (std::vector<Row>{{RewardType::Booster, 0, 15}, {RewardType::Booster, 1, 3}}));
    EXPECT_EQ(a[0].value, 10) << "a cached designer list must not grow at every merge";
    EXPECT_EQ(a[1].value, 1);
    // Passing the same list twice must work too: coins (10 + 5) * 2 = 30 and gems 1 * 2 = 2.
    EXPECT_EQ(Rows(RewardConfig::CombineListRewards(a, a)),
              (std::vector<Row>{{RewardType::Booster, 0, 30}, {RewardType::Booster, 1, 2}}));
    EXPECT_EQ(Rows(RewardConfig::CombineListRewards({}, b)), Rows(b));

    // The same id of another kind is another reward; sums saturate.
    const RewardList bag = {RewardConfig(RewardType::Bag, 0, 1, 0), Coins(INT64_MAX)};
    EXPECT_EQ(Rows(RewardConfig::CombineListRewards(bag, {Coins(1)})),
              (std::vector<Row>{{RewardType::Bag, 0, 1}, {RewardType::Booster, 0, INT64_MAX}}));
}

TEST(RewardConfigLists, FilteredCopies) {
    const RewardList list = {RewardConfig(RewardType::Bag, 3, 1, 0), Coins(7)};
    // Each filter returns a new list. The first drops the Bag record, while the second finds
    // nothing to remove here and keeps both rows in order.
    EXPECT_EQ(Rows(RewardConfig::GetRewardIgnoreBag(list)), (std::vector<Row>{{RewardType::Booster, 0, 7}}));
    EXPECT_EQ(Rows(RewardConfig::GetRewardIgnoreStatItems(list)), Rows(list));
}

TEST(RewardConfigRecord, ACopyTakesTheFieldsAndMakesItsOwnBehaviour) {
    const RewardConfig original(RewardType::Booster, 1, 9, 150);
    // Reward() is callable on a const record, makes the behaviour on the first call and returns
    // that same object afterwards. The behaviour points back to its record through config.
    RewardAction* first = original.Reward();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, original.Reward()) << "made once per record";
    EXPECT_EQ(first->config, &original);

    const RewardConfig copy(original);
    EXPECT_EQ(copy.bonusRate, 150);
    ASSERT_NE(copy.Reward(), nullptr);
    // Sharing the pointer between copies would leave the copy's behaviour reading the original's
    // fields, so a copy starts without one and makes its own.
    EXPECT_NE(copy.Reward(), first);
    EXPECT_EQ(copy.Reward()->config, &copy);

    RewardList moved;
    moved.push_back(original);
    moved.reserve(16);  // reallocation moves the records; each keeps a behaviour bound to itself
    EXPECT_EQ(moved[0].Reward()->config, &moved[0]);
}

TEST_F(RewardConfigTest, TheWalletRewardsNamesValuesAndIcons) {
    const RewardConfig gems = Gems(1500);
    EXPECT_EQ(gems.GetNameReward(), "Gems");
    // The display name "Gems" differs from the name without language, "Gem", which is also the
    // text the income report uses.
    EXPECT_EQ(gems.GetNameRewardNoLanguage(), "Gem");
    EXPECT_EQ(gems.GetRewardValue(), "x" + GameUtils::ToIddleUnitString(int64_t{1500}));
    EXPECT_EQ(gems.Reward()->GetRewardRichText(), "<sprite name=gem>");
    EXPECT_NE(gems.GetSpriteIconReward(), nullptr);
    EXPECT_EQ(gems.GetSpritetBG(), nullptr);
    // booster() gives the record's id and value back in typed form, so id 1 reads as
    // BoosterType::Gem with the value 1500.
    auto* booster = dynamic_cast<RewardBooster*>(gems.Reward());
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->booster().type, BoosterType::Gem);
    EXPECT_EQ(booster->booster().value, 1500);

    gems.ShowDetail();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(std::get<0>(details[0]), "Gems");
    EXPECT_TRUE(std::get<1>(details[0]));
    EXPECT_EQ(std::get<2>(details[0]), "Rare gems for special offers.");

    // A kind the catalogue has no record for: no icon, no detail.
    const RewardConfig iap(RewardType::Booster, static_cast<int32_t>(BoosterType::IAP), 1, 0);
    EXPECT_EQ(iap.GetSpriteIconReward(), nullptr);
    iap.ShowDetail();
    // The count is still 1 from the gem detail above, so the second ShowDetail opened nothing.
    EXPECT_EQ(details.size(), 1u);
}

TEST(RewardActionBase, WithoutARecordTheTextsAreEmpty) {
    // The base class is used directly, before Init has bound a record. It must answer with empty
    // texts and claim nothing instead of reading through a null config.
    RewardAction action;
    EXPECT_EQ(action.GetRewardValue(), "");
    EXPECT_EQ(action.GetRewardName_NoLanguage(), "");
    EXPECT_FALSE(action.OnClaim("x").has_value());
    const RewardConfig record(RewardType::Exp, 0, 2500, 0);
    // Once bound, the base takes the kind's own name and the shortened number, without the "x"
    // that the booster puts in front. Display name and rich text stay empty in the base.
    action.Init(record);
    EXPECT_EQ(action.GetRewardName_NoLanguage(), "Exp");
    EXPECT_EQ(action.GetRewardValue(), GameUtils::ToIddleUnitString(int64_t{2500}));
    EXPECT_EQ(action.GetRewardName(), "");
    EXPECT_EQ(action.GetRewardRichText(), "");
}

}  // namespace
