// Every reward kind claimed once on a running fresh profile: what it changed, the mission steps
// it counted, its income report, its value text and name, and that none lacks a class.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "data/FeatureConfigs.h"
#include "data/RewardKinds.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserCardsDatas.h"
#include "data/UserChestPointDatas.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserGameDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserPiggyBankData.h"
#include "data/UserProfileDatas.h"
#include "data/UserRankingDatas.h"
#include "data/UserStoreDatas.h"
#include "data/UserVIPDatas.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using economytest::Income;
using economytest::MissionStep;

// A number that any change of the kind's part moves.
using Probe = std::function<double()>;

// One row of the table: a record to claim and what the claim must leave behind. The probe runs
// right before and right after the claim, so a row depends on the difference and not on what
// earlier rows left in the profile.
struct KindCase {
    RewardConfig record;
    Probe probe;
    double change;  // probe after minus before; NAN: only "changed"
    // Empty means that the claim must report nothing under the table's own placement.
    std::optional<Income> report;
    // Compared as a whole and in order, except for the Bag row.
    std::vector<MissionStep> missions;
    std::string value;
    std::string name;
};

// The star rank value as a plain number, so a grant of 3 shows as a change of 3.
double Stars() {
    UserRankingData* entry = nullptr;
    UserRankingDatas::Instance()->TryGetRankingDataByKey(RankingID::StarLevelRank, entry);
    return static_cast<double>(entry->value);
}
// Step and points are folded into one number, for example step 2 with 30 points gives 2000030. A
// grant that fills a step may lower the points, yet the number still moves. The size of the move
// depends on the step goals, so rows using this expect only a change.
double PassPoints() {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    return static_cast<double>(pass->currentStep) * 1e6 + static_cast<double>(pass->currentValue);
}

class RewardKindsTest : public economytest::EconomyTest {};

TEST_F(RewardKindsTest, EveryKindGrantsIntoItsPartReportsItsIncomeAndShowsItsValue) {
    // Done once for the whole table, because the BattlePass, TICKET_INGAME and Double_PassPoint
    // rows are all measured on the pass.
    UserBattlePassDatas::Instance()->Unlock(true);
    BagHandler::Reset();
    const auto where = std::string("Table");
    // NaN marks a row whose exact change is not fixed. It compares unequal even to itself, so the
    // loop has to detect it with std::isnan and not with ==.
    const double anyChange = std::nan("");
    // The rows run in order on one profile, and their effects add up. A new row should measure a
    // difference and not assume a fresh state.
    std::vector<KindCase> cases = {
        {{RewardType::Booster, 0, 100, 0},
         [] { return Held(BoosterType::Coin); },
         100,
         Income{where, "Booster", "Coin", 100},
         {{MissionType::COINS_EARN, 100}},
         "x100",
         "Coins"},
        {{RewardType::Bag, 1, 2, 0},
         [this] { return static_cast<double>(shown.size()); },
         2,
         Income{where, "Bag", "1", 2},
         {},
         "x2",
         "Wooden Bag"},
        {{RewardType::Exp, 0, 1, 0},
         [] {
             // The level weighs 1000, so a level-up that resets the experience still changes the
             // number.
             return UserLevelDatas::Instance()->CurrentLevel() * 1000.0 +
                    UserLevelDatas::Instance()->CurrentExp();
         },
         anyChange,
         Income{where, "Exp", "Exp", 1},
         {},
         "1",
         ""},
        {{RewardType::BattlePass, 0, 30, 0},
         PassPoints,
         anyChange,
         Income{where, "PassPts", "PassPts", 30},
         {},
         "x30",
         "PassXP"},
        {{RewardType::CardTier, 1, 3, 0}, [] { return 0.0; }, 0, std::nullopt, {}, "x3", "Rare"},
        {{RewardType::Avatar, 110, 1, 0},
         [] { return UserProfileDatas::Instance()->GetAvatarNFrameDataById(110) ? 1.0 : 0.0; },
         1,
         Income{where, "Avatar", "110", 1},
         {{MissionType::COLLECT_AVATAR, 1}},
         "1",
         ""},
        {{RewardType::Avatar_Frame, 303, 1, 0},
         [] { return UserProfileDatas::Instance()->GetAvatarNFrameDataById(303) ? 1.0 : 0.0; },
         1,
         Income{where, "AvatarFr", "303", 1},
         {{MissionType::COLLECT_FRAME, 1}},
         "1",
         ""},
        {{RewardType::No_Ads, 0, 1, 0},
         [] { return UserStoreDatas::Instance()->IsRemoveAds() ? 1.0 : 0.0; },
         1,
         Income{where, "NoAds", "NoAds", 0},
         {},
         "1",
         ""},
        {{RewardType::Piggy_Bank, 0, 50, 0},
         [] {
             // Two effects in one number: 50 gems added plus 1000 for one queued animation make
             // the expected 1050. Two queued animations would give 2050, and a missing one 50.
             return UserPiggyBankData::Instance()->CurrentGem() + 1000.0 * PiggyBankAnimationQueue::Count();
         },
         1050,
         std::nullopt,
         {},
         "x50",
         ""},
        {{RewardType::Point_Chest, 0, 40, 0},
         [] { return static_cast<double>(UserChestPointDatas::Instance()->CurrentValue()); },
         anyChange,
         std::nullopt,
         {},
         "40",
         ""},
        {{RewardType::CardSpecific, 100, 3, 0},
         [] {
             // The card may not be in the collection before the claim. TryGetCard then returns
             // false, the pointer is not read and the amount counts as 0.
             UserCardData* card = nullptr;
             return UserCardsDatas::Instance()->TryGetCard(100, card)
                        ? static_cast<double>(card->_amountOwned)
                        : 0.0;
         },
         3,
         Income{where, "Card", "100", 3},
         {},
         "3",
         ""},
        {{RewardType::VIP_Point, 0, 20, 0},
         [] {
             // Level and points are combined as for the pass, so points that roll over into a new
             // level still show as a change.
             return UserVIPDatas::Instance()->CurrentVIPLevel() * 1e6 + UserVIPDatas::Instance()->CurrentVP();
         },
         anyChange,
         Income{where, "VIP", "VIP", 20},
         {},
         "20",
         ""},
        {{RewardType::Event_Point, 0, 5, 0}, [] { return 0.0; }, 0, std::nullopt, {}, "5", ""},
        {{RewardType::LIVE, 0, 2, 0},
         [] { return static_cast<double>(UserLiveDatas::Instance()->currentLive); },
         2,
         Income{where, "Live", "Live", 2},
         {},
         "x2",
         ""},
        {{RewardType::LIVE_UNLIMITED, 0, 600, 0},
         [] { return UserLiveDatas::Instance()->TimeRemain() > 0 ? 1.0 : 0.0; },
         1,
         Income{where, "UnlimitLive", "UnlimitLive", 600},
         {},
         "+10min",
         ""},
        {{RewardType::TICKET_INGAME, 0, 10, 0},
         PassPoints,
         anyChange,
         Income{where, "CarTicket", "CarTicket", 10},
         {},
         "10",
         ""},
        {{RewardType::Double_PassPoint, 0, 600, 0},
         [] { return static_cast<double>(UserBattlePassDatas::Instance()->totalTimeX2PassPoint); },
         anyChange,
         std::nullopt,
         {},
         "+10m",
         ""},
        {{RewardType::Ranking_Point, 1, 3, 0},
         Stars,
         3,
         Income{where, "RankPoint", "StarLevelRank", 3},
         {},
         "3",
         ""},
        {{RewardType::Ranking_Point, 0, 2, 0},
         [] {
             // The 100 stands for today turning into a won day. The expected 101 is therefore that
             // switch plus one point, while the income report carries the record's value of 2.
             return UserDailyModeDatas::Instance()->TotalPoint() +
                    (UserDailyModeDatas::Instance()->IsWonToday() ? 100.0 : 0.0);
         },
         101,
         Income{where, "RankPoint", "MonthDailyRank", 2},
         {},
         "2",
         ""},
        {{RewardType::Daily_Challenge, 0, 1, 0}, [] { return 0.0; }, 0, std::nullopt, {}, "1", ""},
    };
    // Collects the kinds seen, so that the count after the loop can tell a removed row from a
    // second row of the same kind.
    std::set<RewardType> covered;
    for (KindCase& c : cases) {
        const std::string kind(engine::EnumName(c.record.type));
        // Names the kind in any failure below, since all rows share the same assertion lines.
        SCOPED_TRACE(kind);
        covered.insert(c.record.type);
        // This must come before the first probe: the Bag row counts the entries of shown, and
        // clearing them between the two probes would falsify its difference.
        ClearRecords();
        const double before = c.probe();
        // Claims through the list path that the pop-ups use, so the row covers the grant, the
        // report and the shown list in one call.
        RewardList shownList = RewardConfig::GetUIFinalListReward(RewardList{c.record}, where);
        const double after = c.probe();
        if (std::isnan(c.change))
            EXPECT_NE(after, before);
        else
            EXPECT_DOUBLE_EQ(after - before, c.change);
        // A bag's contents report on their own, under the bag's placement "Chest".
        std::vector<Income> own;
        // Keeps only the reports under the table's placement, so a bag still counts as one report
        // however many rewards came out of it.
        for (const Income& income : incomes)
            if (income.where == where) own.push_back(income);
        if (c.report) {
            // Must be an ASSERT, because own[0] on the next line would be out of range for an
            // empty list.
            ASSERT_EQ(own.size(), 1u);
            EXPECT_EQ(own[0], *c.report);
        } else {
            EXPECT_TRUE(own.empty());
        }
        // The mission steps of a bag depend on what it contained, so they are not compared.
        if (c.record.type != RewardType::Bag) EXPECT_EQ(missions, c.missions);
        EXPECT_EQ(c.record.GetRewardValue(), c.value);
        EXPECT_EQ(c.record.GetNameReward(), c.name);
        // Checked after the claim and both texts, so a missing class would show up whichever of
        // them asked for it.
        EXPECT_FALSE(log().ContainsSubstring("No reward class"));
        // A tier record is replaced in the shown list by two sample cards; every other kind in the
        // table is shown as one record.
        EXPECT_EQ(shownList.size(), c.record.type == RewardType::CardTier ? 2u : 1u);
    }
    // The table has 20 rows, but Ranking_Point appears twice, with ids 1 and 0, which leaves 19
    // kinds. A row for a new kind raises this number.
    EXPECT_EQ(covered.size(), 19u);
}

TEST_F(RewardKindsTest, CardTierShowsTwoSampleCardsAndGrantsNothing) {
    RewardConfig tier(RewardType::CardTier, 2, 5, 0);
    // The value 5 is split over cards 100 and 101: half rounded down, 2, goes to the first and the
    // remaining 3 to the second, so no card is lost on an odd value.
    const RewardList shownList = RewardConfig::GetUIFinalListReward(RewardList{tier}, "Tier");
    ASSERT_EQ(shownList.size(), 2u);
    EXPECT_EQ(shownList[0].id, 100);
    EXPECT_EQ(shownList[0].value, 2);
    EXPECT_EQ(shownList[1].id, 101);
    EXPECT_EQ(shownList[1].value, 3);
    EXPECT_TRUE(
        log().Contains("This will generate a sample id 100 and 101. In the game, implement RNG system to get "
                       "actually cards "));
    UserCardData* card = nullptr;
    // The sample exists for display only. Card 100 is either absent from the collection or present
    // with nothing owned.
    EXPECT_FALSE(UserCardsDatas::Instance()->TryGetCard(100, card) && card->_amountOwned > 0);
    auto* kind = static_cast<RewardCardTier*>(tier.Reward());
    EXPECT_NE(kind->GetRewardColor(), engine::Color::white);
    // A tier outside the known ones falls back to white. The temporary record lives until the end
    // of the full expression, so its behaviour is still valid when the colour is read.
    EXPECT_EQ(
        static_cast<RewardCardTier*>(RewardConfig(RewardType::CardTier, 77, 1, 0).Reward())->GetRewardColor(),
        engine::Color::white);
}

TEST_F(RewardKindsTest, AnOwnedAvatarChangesNothingButStillReportsAndABadIdIsAppendedEachTime) {
    RewardConfig owned(RewardType::Avatar, 100, 1, 0);  // free: owned by the fresh profile
    const std::size_t held = UserProfileDatas::Instance()->avatarDatas->size();
    // Claiming an owned avatar adds no entry and counts no mission step, but the income is still
    // reported with the value 1.
    owned.ClaimReward("Again");
    EXPECT_EQ(UserProfileDatas::Instance()->avatarDatas->size(), held);
    EXPECT_TRUE(missions.empty());
    ASSERT_EQ(incomes.size(), 1u);
    EXPECT_EQ(incomes[0], (Income{"Again", "Avatar", "100", 1}));
    // Id 42 gets no check for an entry already held, so two claims append two entries and the size
    // becomes held + 2.
    RewardConfig low(RewardType::Avatar, 42, 1, 0);
    low.ClaimReward("Low");
    low.ClaimReward("Low");
    EXPECT_EQ(UserProfileDatas::Instance()->avatarDatas->size(), held + 2);
}

TEST_F(RewardKindsTest, BagOfValueZeroOpensNothingButReportsAndIconsComeFromTheCatalogues) {
    BagHandler::Reset();
    // Value is the number of bags to open, so 0 shows no pop-up. The claim still counts as
    // accepted and reports an income of 0.
    RewardConfig none(RewardType::Bag, 1, 0, 0);
    none.ClaimReward("Zero");
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(incomes.size(), 1u);
    EXPECT_EQ(incomes[0], (Income{"Zero", "Bag", "1", 0}));
    // The icon lookups need no claim: a record built on the spot finds its icon from kind and id
    // alone.
    EXPECT_NE(RewardConfig(RewardType::LIVE, 0, 1, 0).GetSpriteIconReward(), nullptr);
    EXPECT_NE(RewardConfig(RewardType::LIVE_UNLIMITED, 0, 1, 0).GetSpriteIconReward(), nullptr);
    EXPECT_NE(RewardConfig(RewardType::No_Ads, 0, 1, 0).GetSpriteIconReward(), nullptr);
    EXPECT_NE(RewardConfig(RewardType::Ranking_Point, 0, 1, 0).GetSpriteIconReward(), nullptr);
    EXPECT_NE(RewardConfig(RewardType::Avatar, 105, 1, 0).GetSpriteIconReward(), nullptr);
    EXPECT_NE(RewardConfig(RewardType::Avatar_Frame, 301, 1, 0).GetSpriteIconReward(), nullptr);
    EXPECT_NE(RewardConfig(RewardType::Piggy_Bank, 0, 1, 0).GetSpriteIconReward(), nullptr);
}

TEST_F(RewardKindsTest, DoublePassPointDetailShowsItsTerms) {
    // ShowDetail also works on a record that was never claimed, and opens one detail.
    RewardConfig(RewardType::Double_PassPoint, 0, 60, 0).ShowDetail();
    ASSERT_EQ(details.size(), 1u);
}

}  // namespace
