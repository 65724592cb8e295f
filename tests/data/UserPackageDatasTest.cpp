// The saved offer packages over the shipped package catalogue: the fresh profile's rotary offer,
// expiry and replacement at the next start, step claims with their badge, the timed ladder's
// wait, and the catalogue's draws.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "data/PackageConfigs.h"
#include "data/UserPackageDatas.h"
#include "platform/core/Clock.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"

namespace {

using savetest::SaveRun;

// Checks the player's saved offers against the shipped catalogue: how they are added, expire, are
// claimed step by step and wait between steps. OpenGame does the expiry work, so a test moves the
// clock and then opens the game again. Claims answer through a callback, which the fixture turns
// into a plain number. Package pointers are owned by UserPackageDatas and a restart can replace
// the objects, so tests look them up again after it.
class UserPackageDatasTest : public savetest::SaveFolderTest {
protected:
    UserPackageDatasTest() {
        run.UntilFirstWrite();
        packages = UserPackageDatas::Instance();
        catalogue = PackageConfigs::Instance();
    }

    // The pointers are borrowed from the saved data, so call this again after a NextStart instead
    // of keeping an old result.
    std::vector<UserPackageData*> OfType(PackageType type) {
        std::vector<UserPackageData*> out;
        for (UserPackageData* p : packages->GetAllPackages())
            if (p->packageType == type) out.push_back(p);
        return out;
    }
    void NextStart(double days) {
        // Clock::Advance takes seconds, and a day has 86400. Moving the clock alone replaces
        // nothing; the OpenGame that follows does.
        engine::Clock::Advance(days * 86400);
        packages->OpenGame();
    }
    // The claim's answer: the package's id, or -1 for none.
    int Claim(int32_t id, int32_t step) {
        // Starts at -2 so that a callback that never ran can be told apart from one that ran with
        // null, which gives -1.
        int heard = -2;
        packages->ClaimPackageStep(id, step, [&](UserPackageData* p) { heard = p ? p->packageId : -1; });
        return heard;
    }

    economytest::ShippedResources resources;
    SaveRun run;
    UserPackageDatas* packages = nullptr;
    std::shared_ptr<PackageConfigs> catalogue;
};

TEST_F(UserPackageDatasTest, AFreshProfileHoldsOneRotaryOfferFromTodaysMidnightWithItsBadge) {
    const std::vector<UserPackageData*> rotary = OfType(PackageType::Rotary);
    ASSERT_EQ(rotary.size(), 1u);
    EXPECT_EQ(packages->GetAllPackages().size(), 1u);
    // The life of the offer is counted from the start of the day, not from the moment the profile
    // was made.
    EXPECT_EQ(rotary[0]->timeCreate, engine::Clock::LocalMidnightFileTime());
    EXPECT_TRUE(rotary[0]->canShowNoti);  // its step 0 is free
    EXPECT_TRUE(rotary[0]->IsNotClaimAny());
    EXPECT_GT(rotary[0]->GetTimeRemain(), 0);
}

TEST_F(UserPackageDatasTest, AnExpiredDailyIsReplacedAtTheNextStartAndAnOfferStaysWhateverItsAge) {
    ASSERT_NE(packages->AddPackageByConfig(*catalogue->GetPackageByTypeAndID(PackageType::Daily, 1)),
              nullptr);
    ASSERT_NE(packages->AddPackageByConfig(*catalogue->GetPackageByTypeAndID(PackageType::Offer, 0)),
              nullptr);
    const int64_t firstDay = OfType(PackageType::Daily)[0]->timeCreate;
    // Two days are more than the daily period of one and less than the rotary period of three, so
    // only the daily package is due.
    NextStart(2);  // the daily period (one day) ran out; the rotary one (three days) did not
    ASSERT_EQ(OfType(PackageType::Daily).size(), 1u);
    // File times count units of 100 nanoseconds, so a day is 86,400 x 10,000,000 =
    // 864,000,000,000. The replacement is dated exactly two days later, so it starts at a midnight
    // too.
    EXPECT_EQ(OfType(PackageType::Daily)[0]->timeCreate, firstDay + 2 * 864'000'000'000LL);
    ASSERT_EQ(OfType(PackageType::Offer).size(), 1u);
    // A remaining time of -1 marks a package that does not expire, so it must not be read as time
    // already run out.
    EXPECT_EQ(OfType(PackageType::Offer)[0]->GetTimeRemain(), -1);
    const int64_t rotaryDay = OfType(PackageType::Rotary)[0]->timeCreate;
    // Four days have now passed in all, which is more than the rotary period of three.
    NextStart(2);  // now the rotary offer is out too: replaced once, not twice
    ASSERT_EQ(OfType(PackageType::Rotary).size(), 1u);
    EXPECT_GT(OfType(PackageType::Rotary)[0]->timeCreate, rotaryDay);
    EXPECT_EQ(OfType(PackageType::Offer).size(), 1u);
}

TEST_F(UserPackageDatasTest, AStepIsClaimedOnceAndTheBadgeFollowsTheNextStepsPrice) {
    // Steps of the offer ladder: free, coins, real money, an ad.
    UserPackageData* offer =
        packages->AddPackageByConfig(*catalogue->GetPackageByTypeAndID(PackageType::Offer, 0));
    ASSERT_NE(offer, nullptr);
    std::vector<std::pair<int, int>> events;
    // The callback writes to a local vector by reference, so it is unassigned at the end of the
    // test.
    UserPackageDatas::AssignPackageItemClaimedCallback(
        engine::EventKey::Tag(this), [&](int32_t id, int32_t step) { events.emplace_back(id, step); });
    // The second 0 is the answer, which is the package's id and not the step.
    EXPECT_EQ(Claim(0, 0), 0);
    EXPECT_TRUE(offer->canShowNoti);  // next: coins
    // Claiming the same step again answers with no package and, as the next check shows, raises no
    // second event.
    EXPECT_EQ(Claim(0, 0), -1);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(Claim(0, 1), 0);
    EXPECT_FALSE(offer->canShowNoti);  // next: real money
    EXPECT_EQ(Claim(0, 2), 0);
    // The next step costs an ad, and the badge comes back. Across the ladder it shows for a free,
    // coin or ad step, but not for real money or when nothing is left.
    EXPECT_TRUE(offer->canShowNoti);
    EXPECT_EQ(Claim(0, 3), 0);
    EXPECT_FALSE(offer->canShowNoti);  // every step taken
    EXPECT_TRUE(offer->IsClaimedAll());
    EXPECT_EQ(offer->LastClaimedStep(), 3);
    EXPECT_EQ(Claim(77, 0), -1);  // no such package
    UserPackageDatas::UnAssignPackageItemClaimedCallback(engine::EventKey::Tag(this));
}

TEST_F(UserPackageDatasTest, AnAddByIdCarriesTheKindNumberAndBlocksThatKindsConfig) {
    UserPackageData* byId = packages->AddPackageById(static_cast<int32_t>(PackageType::Weekly));
    ASSERT_NE(byId, nullptr);
    // A package added by its number alone is stored as an Offer, whatever kind that number stands
    // for.
    EXPECT_EQ(byId->packageType, PackageType::Offer);
    EXPECT_EQ(packages->AddPackageById(2), nullptr);
    // The Weekly config with id 2 is refused although the stored entry has another type, so
    // looking at the type alone would not explain the null.
    EXPECT_EQ(packages->AddPackageByConfig(*catalogue->GetPackageByTypeAndID(PackageType::Weekly, 2)),
              nullptr);
}

TEST_F(UserPackageDatasTest, ATimedLadderWaitsAfterEachClaimAndItsPassIsBoughtOnlyWhenHeld) {
    const InfiniteRotaryPackageConfig* config = catalogue->GetInfinitePackageByID(40);
    ASSERT_NE(config, nullptr);
    // The timed package is put straight into the saved list, so the test does not depend on when
    // the game would offer it.
    packages->infinitePackageDatas->push_back(
        std::make_unique<UserInfiniteRotaryPackageData>(*config, engine::Clock::Now()));
    UserInfiniteRotaryPackageData* timed = nullptr;
    ASSERT_TRUE(packages->IsHasInfiniteOffer(timed));
    // A last step dated at zero lies far in the past, so the first claim has no wait.
    timed->timeStartLastStep = 0;
    EXPECT_EQ(timed->TimeWaitRemainForClaimingReward(), 0);
    EXPECT_EQ(Claim(40, 0), 40);
    // The claim of step 0 restarts the timer, and the wait is that of the step to come: 600
    // seconds, then 500 once 100 have passed.
    EXPECT_DOUBLE_EQ(timed->TimeWaitRemainForClaimingReward(), 600);  // step 1's wait
    engine::Clock::Advance(100);
    EXPECT_DOUBLE_EQ(timed->TimeWaitRemainForClaimingReward(), 500);
    int skipped = -2;
    packages->SkipPackageStep(40, 1, [&](UserPackageData* p) { skipped = p ? p->packageId : -1; });
    EXPECT_EQ(skipped, 40);
    // A skipped premium step is kept in a list of its own; the catalogue test below confirms that
    // step 1 is premium.
    EXPECT_EQ(*timed->premiumStepsSkipped, std::vector<int32_t>{1});
    packages->SkipWaitingPackageStep(40, 2, [](UserPackageData*) {});
    EXPECT_EQ(timed->TimeWaitRemainForClaimingReward(), 0);

    engine::LogCapture log;
    // Buying a package that is not held returns false and logs its id, so the purchase cannot
    // create one.
    EXPECT_FALSE(packages->PurchaseInfiniteRotaryPackageData(99));
    EXPECT_TRUE(log.Contains("NOT FOUND PACKAGE 99"));
    EXPECT_TRUE(packages->PurchaseInfiniteRotaryPackageData(40));
    EXPECT_TRUE(timed->IsPurchased());
    NextStart(3);  // its two-day life is over: dropped, nothing made in its place
    // The list owns its packages, so the pointer held until now must not be followed after the
    // drop. Here the variable only serves as the output argument.
    EXPECT_FALSE(packages->IsHasInfiniteOffer(timed));
    EXPECT_TRUE(packages->infinitePackageDatas->empty());
}

TEST_F(UserPackageDatasTest, TheCatalogueContinuesAfterTheSecondAndExcludesAnId) {
    auto next = [&](int32_t id) {
        return catalogue->GetContinuePackageByTypeAndEXCLUDEID(PackageType::Rotary, id)->id;
    };
    // The rotary ids are 10, 11 and 12. After the last one the order goes back to 11, not 10, so
    // the first package is not repeated; an id outside the list starts at 10.
    EXPECT_EQ(next(10), 11);
    EXPECT_EQ(next(11), 12);
    EXPECT_EQ(next(12), 11);
    EXPECT_EQ(next(99), 10);
    // Sixty draws are gathered in a set, which must hold both allowed ids and not 11. With even
    // odds, the chance of missing one of the two is about 1 in 2 to the power 59.
    std::set<int32_t> drawn;
    for (int i = 0; i < 60; ++i)
        drawn.insert(catalogue->GetRandomPackageByTypeAndEXCLUDEID(PackageType::Rotary, 11)->id);
    EXPECT_EQ(drawn, (std::set<int32_t>{10, 12}));
    EXPECT_EQ(catalogue->GetPackageByTypeAndID(PackageType::Monthly, 3)->PackageName(), "Monthly");
    const InfiniteRotaryPackageConfig* timed = catalogue->GetInfinitePackageByID(40);
    EXPECT_FALSE(timed->GetInfiniteItemByStep(0)->IsPremiumItem());
    EXPECT_TRUE(timed->GetInfiniteItemByStep(1)->IsPremiumItem());
    // A type without packages gives null, so callers have to check the result before using it.
    EXPECT_EQ(catalogue->GetRandomPackageOfType(PackageType::None), nullptr);
}

}  // namespace
