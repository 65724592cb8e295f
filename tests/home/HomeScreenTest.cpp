// The home screen's rules: the level map's window and its row contents, the pop-up chooser's
// gates and queue order, the pop-up actions' timing rules, the level track's queries and the
// walk-throughs its unlocks queue, and the store page's and shop tab's behaviour.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/FeatureSeams.h"
#include "data/LevelConfigs.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserPackageDatas.h"
#include "data/UserStoreDatas.h"
#include "data/UserWheelDatas.h"
#include "gameplay/GameLevelConfigs.h"
#include "gameplay/JoinGameManager.h"
#include "home/DoActionManager.h"
#include "home/HomeButtonIcon.h"
#include "home/HomeFeatureSeams.h"
#include "home/HomeLevelUnlocks.h"
#include "home/HomePageManager.h"
#include "home/HomePopupActions.h"
#include "home/LevelMapLayout.h"
#include "home/LevelRewardDialogs.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollSnap.h"
#include "settings/RatingDialogs.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"
#include "tests/data/EconomyResources.h"
#include "tests/data/SaveRun.h"

namespace {

// ---------------------------------------------------------------- pure rules

struct WindowCase {
    // The current level, the number of rows wanted and the last level of the catalogue, in the
    // order in which ComputeWindow takes them.
    int level, amount, max;
    LevelMapLayout::Window expected;
};

TEST(LevelMapWindow, KeepsThreeLevelsBelowAndStopsAtTheCatalogueEnd) {
    // The first two expected numbers are the window's ends. Level 5 with ten rows starts at 5 - 3
    // = 2 and ends at 11, ten rows counting both. Level 98 would run from 95 to 104, past the last
    // level, so the window becomes 90 to 100. Near the start the lower end is held at 0.
    const WindowCase cases[] = {
        {1, 10, 100, {0, 10, 0, 7, 180, 0}},      // the first level: room below the path
        {5, 10, 100, {2, 11, 0, 7, 0, 0}},        //
        {3, 10, 100, {0, 9, 0, 7, 0, 0}},         // R - B = 0
        {98, 10, 100, {90, 100, 145, 7, 0, 0}},   // a = 105 > M
        {101, 10, 100, {90, 100, 580, 7, 0, 0}},  // every level cleared
        {5, 50, 100, {2, 51, 0, 7, 0, 0}},        // the developer's full window
        {0, 10, 100, {0, 10, 0, 7, 180, 0}},      // before any level
    };
    for (const WindowCase& c : cases)
        EXPECT_EQ(LevelMapLayout::ComputeWindow(c.level, c.amount, c.max), c.expected) << "level " << c.level;
}

TEST(HomePopupRules, ThePiggyBanksGemsFlyLongerForMoreGemsUpToTwoSeconds) {
    // One second plus a tenth for each gem, held at two seconds: 5 gems give 1.5, 9 give 1.9, and
    // both 10 and 250 give 2.0.
    const std::pair<double, float> cases[] = {{0, 1.0f}, {5, 1.5f}, {9, 1.9f}, {10, 2.0f}, {250, 2.0f}};
    for (auto [gems, seconds] : cases)
        EXPECT_FLOAT_EQ(DoAnimatePiggyBank::FlightSeconds(gems), seconds) << gems;
}

TEST(HomePopupRules, TheBoosterTutorialPausesOnFifthsThirdsAndHardLevelsFromLevelFive) {
    using D = LevelDifficulty;
    // From level 5 on, a multiple of five or three pauses whatever its difficulty, and HARD pauses
    // on other levels too. Level 7 shows the difference: EASY goes on, HARD pauses. HARD at level
    // 3 is too early, and VERY_HARD at level 8 does not count as HARD.
    const struct {
        int level;
        D difficulty;
        bool pauses;
    } cases[] = {{3, D::HARD, false}, {4, D::EASY, false},     {5, D::EASY, true},  {6, D::EASY, true},
                 {9, D::EASY, true},  {10, D::EASY, true},     {12, D::EASY, true}, {7, D::EASY, false},
                 {7, D::HARD, true},  {8, D::VERY_HARD, false}};
    for (const auto& c : cases)
        EXPECT_EQ(DoIngameBoosterTutorial::PausesFirst(c.level, c.difficulty), c.pauses) << c.level;
}

TEST(LevelProgressLayout, TheRowConstraintWinsAndCurvesAreReadBetweenTheirPoints) {
    using Axes = LevelProgressLayoutGroup::Axes;
    EXPECT_EQ(LevelProgressLayoutGroup::ItemsPerAxis(10, 1, 0), (Axes{1, 10}));
    // Ten items over 3 rows need 4 places in each, since 10 / 3 is rounded up.
    EXPECT_EQ(LevelProgressLayoutGroup::ItemsPerAxis(10, 3, 0), (Axes{3, 4}));
    EXPECT_EQ(LevelProgressLayoutGroup::ItemsPerAxis(10, 3, 4), (Axes{3, 4}));
    // With 1 as the first limit and 2 as the second, the second decides: seven items two to a row
    // take 4 rows, the last one half full.
    EXPECT_EQ(LevelProgressLayoutGroup::ItemsPerAxis(7, 1, 2), (Axes{4, 2}));
    // Points are position and scale. At 0.5 the value lies halfway between 1 and 0.8, so 0.9; at 2
    // it lies halfway between 0.8 and 0.6, so 0.7. Outside the points the nearest end holds, and
    // an empty curve gives a scale of 1.
    const std::vector<engine::Vector2> curve{{0, 1}, {1, 0.8f}, {3, 0.6f}};
    EXPECT_FLOAT_EQ(LevelProgressLayoutGroup::EvaluateCurve(curve, -1), 1.0f);
    EXPECT_FLOAT_EQ(LevelProgressLayoutGroup::EvaluateCurve(curve, 0.5f), 0.9f);
    EXPECT_FLOAT_EQ(LevelProgressLayoutGroup::EvaluateCurve(curve, 2), 0.7f);
    EXPECT_FLOAT_EQ(LevelProgressLayoutGroup::EvaluateCurve(curve, 9), 0.6f);
    EXPECT_FLOAT_EQ(LevelProgressLayoutGroup::EvaluateCurve({}, 2), 1.0f);

    LevelProgressLayoutGroup group;
    group.m_ItemScaleCurve_16_9 = {{0, 1}};
    group.m_ItemScaleCurve_18_9 = {{0, 2}};
    group.m_ItemScaleCurve_TopAds_16_9 = {{0, 3}};
    group.m_ItemScaleCurve_TopAds_18_9 = {{0, 4}};
    // The addresses are compared, so CurveFor must return the member itself and not a copy. The
    // flag chooses between the plain curves and the TopAds ones. A ratio at or very near 2 takes
    // the 18_9 curve; others, even the wider 2.2, take 16_9.
    EXPECT_EQ(&group.CurveFor(16.0f / 9.0f, true), &group.m_ItemScaleCurve_16_9);
    EXPECT_EQ(&group.CurveFor(2.005f, true), &group.m_ItemScaleCurve_18_9);
    EXPECT_EQ(&group.CurveFor(2.0f, false), &group.m_ItemScaleCurve_TopAds_18_9);
    EXPECT_EQ(&group.CurveFor(2.2f, false), &group.m_ItemScaleCurve_TopAds_16_9);
}

// ---------------------------------------------------------------- level track queries

LevelConfig Step(int step, std::vector<UnlockLevelConfig> unlocks = {}) {
    LevelConfig config;
    config.step = step;
    config.goalValue = 1;
    config.featureUnlocks = std::move(unlocks);
    return config;
}

// Builds one unlock entry from the two fields that the track queries compare, type and id.
UnlockLevelConfig Unlock(LevelUnlockType type, int id) {
    UnlockLevelConfig entry;
    entry.type = type;
    entry.id = id;
    return entry;
}

TEST(LevelTrackQueries, TheFirstStepHoldingAnUnlockAnswersAndBoostersCountFromOne) {
    LevelConfigs track;
    track.levels = {Step(0), Step(1, {Unlock(LevelUnlockType::FEATURE, 4)}),
                    Step(2, {Unlock(LevelUnlockType::GAME_BOOSTER, 3), Unlock(LevelUnlockType::FEATURE, 4)}),
                    Step(3, {Unlock(LevelUnlockType::EVENT, 3)})};
    EXPECT_EQ(track.GetLevelUnlockFeature(4), 1);  // the first of two steps unlocking it
    EXPECT_EQ(track.GetLevelUnlockFeature(2), -1);
    // Step 2 also holds an entry with id 3, but of another type. The answer 3 shows that type and
    // id must both match.
    EXPECT_EQ(track.GetLevelUnlock(LevelUnlockType::EVENT, 3), 3);
    // The booster query adds one to the step: booster 3 sits in step 2 and answers 3. For a
    // booster found in no step it answers 0, where the feature query above answers -1.
    EXPECT_EQ(track.GetLevelUnlockGameBooster(3), 3);
    EXPECT_EQ(track.GetLevelUnlockGameBooster(4), 0);
    EXPECT_FALSE(track.levels[0].IsHaveUnlock());
    // A step without unlocks does not match even the empty pair of NONE and 0.
    EXPECT_FALSE(track.levels[0].IsContainUnlock(LevelUnlockType::NONE, 0));
    EXPECT_TRUE(track.levels[2].IsContainUnlock(LevelUnlockType::GAME_BOOSTER, 3));
    EXPECT_FALSE(track.levels[2].IsContainUnlock(LevelUnlockType::GAME_BOOSTER, 4));
    const LevelConfig* found = nullptr;
    EXPECT_TRUE(track.TryGetLevelConfigByStep(3, found));
    // The result points into the track's own list, so it is valid only while that list is not
    // changed or freed.
    EXPECT_EQ(found, &track.levels[3]);
    EXPECT_FALSE(track.TryGetLevelConfigByStep(9, found));
    // A failed search clears the pointer, although it still held step 3 from the call before.
    // Callers cannot go on with an old result by mistake.
    EXPECT_EQ(found, nullptr);
}

// ---------------------------------------------------------------- with the player's data

class HomeDataTest : public savetest::SaveFolderTest {
protected:
    HomeDataTest() {
        run.UntilFirstWrite();
        engine::GameObject::Create("DoActionManager")->AddComponent<DoActionManager>();
        HomeLevelUnlocks::Install();
        HomeFeatureSeams::Get().makeUnlockAction = [this](const std::string& name) {
            made.push_back(name);
            return std::make_shared<Named>(name);
        };
    }
    // Takes back the Install of the constructor, so that the unlock handling does not stay in
    // place for the next test.
    ~HomeDataTest() override { HomeLevelUnlocks::Uninstall(); }

    // A walk-through stand-in that carries its class name.
    struct Named : IDoAction {
        // Has no DoAction of its own and so inherits the base one; the tests look at its name and
        // its place in the queue.
        explicit Named(std::string n) : name(std::move(n)) {}
        std::string name;
    };

    // The queue's entries by name: a walk-through's class name, or the pop-up's class.
    std::vector<std::string> Queue() const {
        // Reads the waiting entries without starting the runner, so a test sees the exact order
        // the chooser produced. The class is found by casting; a pop-up class not listed below
        // comes out as "?", so a new one needs its own branch here.
        std::vector<std::string> names;
        for (const auto& action : DoActionManager::Instance()->doSomething) {
            if (auto* named = dynamic_cast<Named*>(action.get()))
                names.push_back(named->name);
            else if (dynamic_cast<DoLevelProgressOpenAnim*>(action.get()))
                names.push_back("DoLevelProgressOpenAnim");
            else if (dynamic_cast<DoShowStoreNoAds*>(action.get()))
                names.push_back("DoShowStoreNoAds");
            else if (dynamic_cast<DoShowStorePackage*>(action.get()))
                names.push_back("DoShowStorePackage");
            else if (dynamic_cast<DoShowDailyReward*>(action.get()))
                names.push_back("DoShowDailyReward");
            else if (dynamic_cast<DoShowRate*>(action.get()))
                names.push_back("DoShowRate");
            else if (dynamic_cast<DoShowOfferPackage*>(action.get()))
                names.push_back("DoShowOfferPackage");
            else if (dynamic_cast<DoShowAdsBonus*>(action.get()))
                names.push_back("DoShowAdsBonus");
            else if (dynamic_cast<DoNotifyRushHourEvent*>(action.get()))
                names.push_back("DoNotifyRushHourEvent");
            else
                names.push_back("?");
        }
        return names;
    }
    // Drops the waiting entries without running them. Tests that make a second visit need this,
    // because leftover entries count as waiting and can shut out new pop-ups.
    void ClearQueue() { DoActionManager::Instance()->doSomething.clear(); }

    // The draws the chooser makes, in order (monetization, offer package, ads bonus).
    void Draws(std::vector<float> values) {
        // The list is shared through a pointer so that copies of the function below use up the
        // same draws and do not each start from the first.
        auto left = std::make_shared<std::vector<float>>(std::move(values));
        HomePageManager::drawUniform = [left] {
            // Once the list is used up, the draw is higher than the 0.9 with which the rating test
            // picks nothing, so a draw a test did not plan does not add a pop-up. The f suffix is
            // needed: both returns must have the same type for the lambda to compile.
            if (left->empty()) return 0.99f;
            const float v = left->front();
            left->erase(left->begin());
            return v;
        };
    }

    // Each call creates a new component, and with it a fresh rating count in askRateHome. Tests
    // that count over several visits therefore keep one chooser.
    HomePageManager* Chooser() { return engine::GameObject::Create("Home")->AddComponent<HomePageManager>(); }

    // Members are built in the order they stand and destroyed in reverse, so the resources are in
    // place before the save run starts and stay until it has ended.
    economytest::ShippedResources resources;
    savetest::SaveRun run;
    std::vector<std::string> made;
};

TEST_F(HomeDataTest, TheShopUnlockQueuesItsFourWalkThroughsInOrder) {
    auto track = LevelConfigs::Instance();
    ASSERT_TRUE(track);
    track->levels[2].DoAction();  // the shipped shop level
    // The unlock is written to the player's data at once. The queued actions are the walk-throughs
    // that follow it and have not run yet.
    EXPECT_TRUE(UserStoreDatas::Instance()->isUnlock);
    EXPECT_EQ(Queue(),
              (std::vector<std::string>{"DoUnlockShop", "DoClickStoreItem", "DoOpenBag", "DoChangeTabHome"}));
}

TEST_F(HomeDataTest, ARepeatedEntryInOneStepRunsOnce) {
    // One known feature listed twice, one id without a walk-through and one empty entry. They
    // leave a single action in the queue, and the entries without an effect do not stop the step.
    LevelConfig config = Step(3, {Unlock(LevelUnlockType::FEATURE, 2), Unlock(LevelUnlockType::FEATURE, 2),
                                  Unlock(LevelUnlockType::FEATURE, 99), Unlock(LevelUnlockType::NONE, 0)});
    config.DoAction();
    EXPECT_TRUE(UserWheelDatas::Instance()->isUnlock);
    EXPECT_EQ(Queue(), (std::vector<std::string>{"DoUnlockWheel"}));
}

TEST_F(HomeDataTest, TheBattlePassUnlockQueuesTheNewSeasonPairOnceThenItsWalkThrough) {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    // The flag tells whether the new-season pair has been queued before. It must start out false,
    // or the first step below would queue the walk-through alone.
    ASSERT_FALSE(pass->ShowNewPassDialog());
    Step(4, {Unlock(LevelUnlockType::FEATURE, 4)}).DoAction();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"DoNewBattlePassNewSession", "DoBattlePassDetailDialog",
                                                 "DoUnlockBattlePass"}));
    EXPECT_TRUE(pass->ShowNewPassDialog());
    ClearQueue();
    // The same unlock a second time: the flag is set now, so the pair is left out while the
    // walk-through is queued again.
    Step(4, {Unlock(LevelUnlockType::FEATURE, 4)}).DoAction();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"DoUnlockBattlePass"}));
}

TEST_F(HomeDataTest, ARoomUnlockQueuesItsWalkThroughAndCountsOneRoomStep) {
    std::vector<std::pair<MissionType, int64_t>> steps;
    // Records the mission steps passed to the first callback; the second is given an empty body
    // because this test does not look at it.
    MissionRouter::Install([&](MissionType type, int64_t value) { steps.emplace_back(type, value); },
                           [](MissionType, int64_t) {});
    Step(5, {Unlock(LevelUnlockType::ROOM, 1), Unlock(LevelUnlockType::EVENT, 3),
             Unlock(LevelUnlockType::GAME_BOOSTER, 2)})
        .DoAction();
    // The recorder refers to the local list, so it must be taken out before the test returns. A
    // later mission step would otherwise write into a list that is gone.
    MissionRouter::Install(nullptr, nullptr);
    EXPECT_EQ(Queue(), (std::vector<std::string>{"DoUnlockRoom"}));
    // Three unlocks produce one mission step: the event and the booster neither count as a room
    // nor queue a walk-through.
    EXPECT_EQ(steps, (std::vector<std::pair<MissionType, int64_t>>{{MissionType::UNLOCK_ROOM, 1}}));
}

TEST_F(HomeDataTest, AWalkThroughNotBuiltIsSkippedAndTheRestQueue) {
    // Replaces the fixture's factory with one that has nothing to give for one of the shop's four
    // names. The null is left out of the queue, so three actions wait.
    HomeFeatureSeams::Get().makeUnlockAction = [](const std::string& name) -> std::shared_ptr<IDoAction> {
        return name == "DoOpenBag" ? nullptr : std::make_shared<IDoAction>();
    };
    LevelConfigs::Instance()->levels[2].DoAction();
    EXPECT_EQ(DoActionManager::AmountActionPending(), 3);
}

TEST_F(HomeDataTest, BelowLevelThreeOnlyTheRushHourIconIsToggled) {
    int toggles = 0;
    HomeFeatureSeams::Get().rushHourToggleEventIcon = [&] { ++toggles; };
    HomePageManager* chooser = Chooser();
    // The shown level counts from 1, so a shown 3 is position 2, the last one below level three.
    // Each of the three visits toggles the icon once.
    for (int shown : {1, 2, 3}) {
        UserLevelDatas::Instance()->SetCurrentLevelUi(shown);
        chooser->AddActionShowInHome();
    }
    EXPECT_EQ(toggles, 3);
    EXPECT_TRUE(Queue().empty());
}

TEST_F(HomeDataTest, UpToTheLevelAfterTheBattlePassOnlyTheMapOpens) {
    // The shipped pass unlocks at position 4: players at levels 3 to 5 (from 0) get the map only.
    HomePageManager* chooser = Chooser();
    // Draws this low would bring pop-ups if the chooser got as far as drawing. The queue below
    // stays at the map alone, so the level gate comes first.
    Draws({0.1f, 0.1f, 0.1f});
    // A shown 6 is position 5, one after the pass unlocks at 4, and so the last level that gets
    // the map only.
    UserLevelDatas::Instance()->SetCurrentLevelUi(6);
    chooser->AddActionShowInHome();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"DoLevelProgressOpenAnim"}));
}

TEST_F(HomeDataTest, AVisitQueuesTheUnlocksTheMapThePicksAndTheRushHourNoticeInOrder) {
    HomeFeatureSeams::Get().dailyRewardCanClaim = [] { return true; };
    HomePageManager* chooser = Chooser();
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);
    // One unlock already waits when the visit begins. It keeps its place at the front and still
    // leaves room for pop-ups, unlike the two in the next test.
    DoActionManager::AddAction(std::make_shared<Named>("unlock"));
    // The first draw decides on monetization, and 0.3 is low enough to pick it.
    Draws({0.3f});
    chooser->AddActionShowInHome();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"unlock", "DoLevelProgressOpenAnim", "DoShowStoreNoAds",
                                                 "DoShowDailyReward", "DoNotifyRushHourEvent"}));
    EXPECT_EQ(chooser->askRateHome, 0) << "a claimable daily reward ends the pick before the rating";

    ClearQueue();
    // With ads removed, the same draw offers the store package in place of the no-ads offer.
    UserStoreDatas::Instance()->isRemoveAds = true;
    Draws({0.3f});
    chooser->AddActionShowInHome();
    // The queue was cleared, so no unlock stands in front: the map is at index 0 and the pick at
    // index 1.
    EXPECT_EQ(Queue()[1], "DoShowStorePackage");
}

TEST_F(HomeDataTest, TwoWaitingUnlocksLeaveNoRoomForPopUps) {
    HomePageManager* chooser = Chooser();
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);
    DoActionManager::AddAction(std::make_shared<Named>("a"));
    DoActionManager::AddAction(std::make_shared<Named>("b"));
    // All three draws are low, so it is the two waiting unlocks and not chance that keep the
    // pop-ups out. The rush-hour notice is left out as well.
    Draws({0.1f, 0.1f, 0.1f});
    chooser->AddActionShowInHome();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"a", "b", "DoLevelProgressOpenAnim"}));
}

TEST_F(HomeDataTest, TheRatingIsOfferedOnEverySecondPickOfTheRun) {
    HomePageManager* chooser = Chooser();
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);
    std::vector<bool> rated;
    for (int visit = 0; visit < 6; ++visit) {
        // Set again on each visit, because a visit uses up its draws.
        Draws({0.9f, 0.9f, 0.9f});  // no monetization, no offer, no ads bonus
        chooser->AddActionShowInHome();
        const auto queue = Queue();
        rated.push_back(std::find(queue.begin(), queue.end(), "DoShowRate") != queue.end());
        // Without this, the entries of earlier visits would count as waiting and a rating from an
        // earlier visit would be found again.
        ClearQueue();
    }
    // The chooser's own count lets every second pick through: visits 2, 4 and 6 of the six.
    EXPECT_EQ(rated, (std::vector<bool>{false, true, false, true, false, true}));
    EXPECT_EQ(RateGameDialog::AskedTime(), 6) << "the rating rule is asked on every pick";
}

TEST_F(HomeDataTest, TheOfferPackageNeedsANoticeAndTheAdsBonusItsDraw) {
    HomePageManager* chooser = Chooser();
    UserLevelDatas::Instance()->SetCurrentLevelUi(12);
    // A fresh profile's offer packages come with their notices; this player has seen them all.
    if (UserPackageDatas* packages = UserPackageDatas::Instance()) {
        // Either list may be absent and may hold empty entries, so both are checked before the
        // notice is switched off.
        if (packages->packageDatas)
            for (auto& entry : *packages->packageDatas)
                if (entry) entry->canShowNoti = false;
        if (packages->infinitePackageDatas)
            for (auto& entry : *packages->infinitePackageDatas)
                if (entry) entry->canShowNoti = false;
    }
    // The first draw is too high for monetization. The second picks an offer, which is dropped for
    // want of a notice, and the third, at 0.5, is low enough for the ads bonus. The 0.9 of the
    // rating test was not.
    Draws({0.9f, 0.1f, 0.5f});  // an offer drawn, but no package has a notice: the ads bonus
    chooser->AddActionShowInHome();
    EXPECT_EQ(Queue(), (std::vector<std::string>{"DoLevelProgressOpenAnim", "DoShowAdsBonus",
                                                 "DoNotifyRushHourEvent"}));
}

// ---------------------------------------------------------------- store page and shop tab

TEST_F(HomeDataTest, TheStorePageScrollsOnlyToCoinsAndSkipAdsItems) {
    std::vector<std::string> moves;
    HomeFeatureSeams::Get().storeMoveToCoin = [&] { moves.push_back("coin"); };
    HomeFeatureSeams::Get().storeMoveToSkipit = [&] { moves.push_back("skipit"); };
    int rebuilds = 0;
    HomeFeatureSeams::Get().storeDelayRebuildLayout = [&] { ++rebuilds; };
    auto* page = engine::GameObject::Create("Store")->AddComponent<StorePage>();
    page->MoveToShop(BoosterType::Gem);
    page->MoveToShop(BoosterType::WheelTicket);
    page->MoveToShop(BoosterType::SkipadsTicket);
    page->MoveToShop(BoosterType::Coin);
    CostConfig ad;
    ad.type = CostType::ADS;
    page->MoveToShop(ad);
    CostConfig coins;
    coins.type = CostType::BOOSTER;
    page->MoveToShop(coins);
    // Six requests lead to three moves. Gems and wheel tickets have no place to scroll to and
    // leave the page where it is, and the two cost requests together add one move to the coins.
    EXPECT_EQ(moves, (std::vector<std::string>{"skipit", "coin", "coin"}));
    page->RebuildLayout();
    page->RebuildLayout();
    // The second request does nothing: the page remembers that its layout has been rebuilt.
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(HomeDataTest, TheShopTabAnimatesItsUnlockOnceWithTheInputBlockedUntilItEnds) {
    engine::GameObject* tab = engine::GameObject::Create("TabShop");
    auto* lock = engine::GameObject::Create("Lock", tab)->AddComponent<engine::Image>();
    auto* anim = tab->AddComponent<UnlockAnimation>();
    anim->imgLock = lock;
    auto* shop = tab->AddComponent<ShopButtonIcon>();
    shop->unlockAnim = anim;
    // The same object serves as the animated lock and as the panel, so when the animation has
    // finished the tab no longer shows a lock.
    shop->panelLock = lock->gameObject();
    int called = 0;
    EXPECT_FALSE(shop->CheckShowUnlock([&] { ++called; })) << "the store is still locked";
    // The profile must say unlocked before the tab animates. The call above was refused without
    // running its callback.
    UserStoreDatas::Instance()->UnlockStore(true);
    EXPECT_TRUE(shop->CheckShowUnlock([&] { ++called; }));
    EXPECT_TRUE(BlockerEveryThing::IsBlocking());
    // One second falls within the shake, so the callback has not run and the input is still held.
    run.kit.Seconds(1.0);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(BlockerEveryThing::IsBlocking());
    // With the second before it this makes 4.6 s, past the 3.5 s that shake and growth take
    // together. The callback has then run once and the input is free.
    run.kit.Seconds(3.6);  // the shake (1.5 s) and the growth (2 s)
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(BlockerEveryThing::IsBlocking());
    EXPECT_TRUE(UserStoreDatas::Instance()->isShowFxUnlock);
    EXPECT_FALSE(lock->gameObject()->activeSelf());
    // The profile now records that the effect was shown, and that flag, not the state of the tab,
    // refuses the second request.
    EXPECT_FALSE(shop->CheckShowUnlock([&] { ++called; })) << "the effect shows once per profile";
}

TEST_F(HomeDataTest, TheEventTabStaysLockedAndNeverAnimates) {
    engine::GameObject* tab = engine::GameObject::Create("TabEvent");
    auto* lock = engine::GameObject::Create("Lock", tab);
    // Hidden beforehand, so that the check below proves LoadDataDone turned the lock on.
    lock->SetActive(false);
    auto* events = tab->AddComponent<EventButtonIcon>();
    events->panelLock = lock;
    events->LoadDataDone();
    EXPECT_TRUE(lock->activeSelf());
    bool called = false;
    EXPECT_FALSE(events->CheckShowUnlock([&] { called = true; }));
    // Leaves time for an animation that would call back late, so that a delayed callback is caught
    // as well.
    run.kit.Seconds(3.0);
    EXPECT_FALSE(called);
}

// ---------------------------------------------------------------- level map rows

class LevelMapRowTest : public HomeDataTest {
protected:
    // Builds a row by hand with the parts ParseData fills in. The player stands at level 5, so in
    // the tests below level 7 lies ahead, 5 is the current one and 3 has been passed.
    LevelMapRowTest() {
        engine::GameObject* root = engine::GameObject::Create("Row");
        row = root->AddComponent<LevelMapItem>();
        row->txtLevel = engine::GameObject::Create("Number", root)->AddComponent<engine::Text>();
        row->imgLevelType = engine::GameObject::Create("Frame", root)->AddComponent<engine::Image>();
        row->iconLock = engine::GameObject::Create("Lock", root);
        row->imgHighlightFrame = engine::GameObject::Create("Highlight", root)->AddComponent<engine::Image>();
        row->langDifficulty =
            engine::GameObject::Create("Difficulty", root)->AddComponent<CLanguageLocalizeItem>();
        // Both badges hang under one group, which is switched as a whole. The tests check the
        // group too, because a badge that is on under a hidden group cannot be seen.
        engine::GameObject* group = engine::CreateUIObject("HardIcons", root);
        row->imgHardIcon = engine::GameObject::Create("Hard", group)->AddComponent<engine::Image>();
        row->imgVeryHardIcon = engine::GameObject::Create("VeryHard", group)->AddComponent<engine::Image>();
        UserLevelDatas::Instance()->SetCurrentLevelUi(5);
    }
    // Reads the object's own switch and ignores its parents, so true does not mean that the object
    // is visible on screen.
    bool Shown(engine::GameObject* object) const { return object->activeSelf(); }
    bool Shown(engine::Component* c) const { return c->gameObject()->activeSelf(); }
    std::string Frame() const { return row->imgLevelType->spritePath(); }

    LevelMapItem* row = nullptr;
};

TEST_F(LevelMapRowTest, AnEasyLevelAheadKeepsThePlainFrameAndItsLock) {
    GameLevelConfig easy{7, LevelDifficulty::EASY, ""};
    row->ParseData(&easy);
    EXPECT_EQ(row->txtLevel->text(), "7");
    EXPECT_TRUE(Shown(row->iconLock.Get()));
    EXPECT_FALSE(Shown(row->imgHighlightFrame.Get()));
    // An easy level ahead gets the plain frame. The easy frame appears once the level has been
    // passed, as level 3 shows further down.
    EXPECT_EQ(Frame(), "Sprites/Home/level_none");
    EXPECT_EQ(row->langDifficulty->mKey, "Common/DES_EASY");
    EXPECT_FALSE(Shown(row->imgHardIcon->transform()->parent()->gameObject()));
}

TEST_F(LevelMapRowTest, AHardLevelAheadShowsItsFrameLockAndBadge) {
    GameLevelConfig hard{7, LevelDifficulty::HARD, ""};
    row->ParseData(&hard);
    EXPECT_TRUE(Shown(row->iconLock.Get()));
    // Unlike an easy level, a hard one shows its own frame while it is still locked.
    EXPECT_EQ(Frame(), "Sprites/Home/level_hard");
    EXPECT_TRUE(Shown(row->imgHardIcon.Get()));
    EXPECT_FALSE(Shown(row->imgVeryHardIcon.Get()));
    EXPECT_TRUE(Shown(row->imgHardIcon->transform()->parent()->gameObject()));
}

TEST_F(LevelMapRowTest, TheCurrentLevelIsHighlightedAndOpenAndPassedEasyLevelsKeepTheirFrame) {
    GameLevelConfig current{5, LevelDifficulty::VERY_HARD, ""};
    row->ParseData(&current);
    EXPECT_TRUE(Shown(row->imgHighlightFrame.Get()));
    EXPECT_FALSE(Shown(row->iconLock.Get()));
    EXPECT_TRUE(Shown(row->imgVeryHardIcon.Get()));
    // The same row is filled a second time, as happens when rows are reused. The highlight of the
    // level before must be taken off, not just left unset.
    GameLevelConfig passed{3, LevelDifficulty::EASY, ""};
    row->ParseData(&passed);
    EXPECT_FALSE(Shown(row->imgHighlightFrame.Get()));
    EXPECT_EQ(Frame(), "Sprites/Home/level_easy");
    row->ParseData(nullptr);  // nothing to show: the row keeps what it had
    EXPECT_EQ(row->txtLevel->text(), "3");
}

// ---------------------------------------------------------------- pager

TEST_F(HomeDataTest, ThePagerAnnouncesEveryMoveAndBuildsTheStoreOnceButRefreshesEventsEachTime) {
    engine::GameObject* pager = engine::CreateUIObject("Pages");
    auto* scroll = pager->AddComponent<engine::ScrollRect>();
    auto* content = engine::CreateUIObject("Content", pager);
    // Five pages with the indices 0 to 4, enough for the highest index announced below.
    for (int i = 0; i < 5; ++i) engine::CreateUIObject("Page" + std::to_string(i), content);
    scroll->SetContent(dynamic_cast<engine::RectTransform*>(content->transform()));
    auto* snap = pager->AddComponent<engine::ScrollSnap>();
    HomePageManager* pages = Chooser();
    pages->scrollSnap = snap;
    pages->storePage = engine::GameObject::Create("Store")->AddComponent<StorePage>();
    int rebuilds = 0, refreshes = 0;
    HomeFeatureSeams::Get().storeDelayRebuildLayout = [&] { ++rebuilds; };
    HomeFeatureSeams::Get().eventPageParseData = [&] { ++refreshes; };
    std::vector<int> announced;
    // Records the page and then passes it on, so that the page manager hears of a move only
    // through the pager's event. Without the second line neither the store nor the event page
    // would be refreshed.
    snap->onPageChanged.AddListener([&](int page) {
        announced.push_back(page);
        pages->OnPageChange(page);
    });
    pages->MoveToHome();
    // A move to the page already shown is announced again, which is why the numbers below come in
    // pairs.
    pages->MoveToHome();
    pages->MoveToStore();
    pages->MoveToStore();
    pages->MoveToEventPage();
    pages->MoveToEventPage();
    pages->MoveToBattlePassPage();
    EXPECT_EQ(announced, (std::vector<int>{2, 2, 1, 1, 4, 4, 3}));
    // Two visits to the store lay it out once, while two visits to the event page read its data
    // twice.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(HomeDataTest, TheLevelUpDialogClosesOnlyASecondAfterItsShow) {
    auto* dialog = engine::GameObject::Create("LevelUp")->AddComponent<LevelUpDialogs>();
    dialog->OnCompleteShow();
    run.kit.Seconds(0.5);
    // Half a second after the show the click is ignored and does not count for later either.
    dialog->ClickContinue();
    EXPECT_FALSE(dialog->isCanCloseDialogs);
    run.kit.Seconds(0.6);
    // At 1.1 s the dialog may close. No second click is made: the flag is turned on by the passing
    // of time.
    EXPECT_TRUE(dialog->isCanCloseDialogs);
}

// ---------------------------------------------------------------- battle-pass and Play buttons

TEST_F(HomeDataTest, TheBattlePassButtonHidesWhileLockedAndReadsCompleteAfterTheLastStep) {
    engine::GameObject* root = engine::CreateUIObject("BattlePass");
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* button = root->AddComponent<BattlePassButtonIcon>();
    button->canvasGroup = group;
    engine::GameObject* bar = engine::CreateUIObject("Bar", root);
    auto* progress = bar->AddComponent<ProgressUI>();
    progress->txtProgress = engine::CreateUIObject("Text", bar)->AddComponent<engine::Text>();
    button->progressUI = progress;
    button->imgNextReward = engine::CreateUIObject("Reward", root)->AddComponent<engine::Image>();
    button->baseIconSpr = "Sprites/Home/tab_pass";
    button->OnHomeInit();
    // The locked button is made transparent and is also cut off from raycasts and interaction, so
    // that an invisible button cannot take a tap.
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable());

    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    pass->Unlock(true);
    ASSERT_TRUE(pass->isUnlock);
    pass->currentStep = 10000;  // past the season's last step
    // The button reads the profile again when this is called, so a changed unlock or step shows
    // after the next call.
    button->OnHomeInit();
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_EQ(progress->txtProgress->text(), "COMPLETE!");
    // No step is left to take a reward picture from, so the button falls back to its base icon.
    EXPECT_EQ(button->imgNextReward->spritePath(), "Sprites/Home/tab_pass");
    EXPECT_GT(button->timeRemain, 0);
}

TEST_F(HomeDataTest, ThePlayButtonShowsTheDifficultyIconOnlyForHardLevels) {
    auto catalogue = GameLevelConfigs::Instance();
    ASSERT_TRUE(catalogue);
    // Looks for the first shipped level of a difficulty, so the test does not depend on fixed
    // level numbers. It gives -1 when there is none, and the assertion in the loop stops on that.
    auto first = [&](LevelDifficulty d) {
        for (const GameLevelConfig& entry : catalogue->levels)
            if (entry.difficulty == d) return entry.level;
        return -1;
    };
    engine::GameObject* root = engine::CreateUIObject("Play");
    auto* look = root->AddComponent<ButtonPlayNormalGame>();
    look->_imgBtn = root->AddComponent<engine::Image>();
    look->_gIconHard = engine::CreateUIObject("Hard", root)->AddComponent<engine::Image>();
    const struct {
        LevelDifficulty difficulty;
        bool icon;
        const char* button;
    } cases[] = {{LevelDifficulty::EASY, false, "Sprites/Home/play_easy"},
                 {LevelDifficulty::MEDIUM, false, "Sprites/Home/play_medium"},
                 {LevelDifficulty::HARD, true, "Sprites/Home/play_hard"}};
    // One button goes through all the cases in turn, so the icon, off for the first two, must be
    // switched on by Refresh for the hard level.
    for (const auto& c : cases) {
        const int level = first(c.difficulty);
        ASSERT_GT(level, 0);
        look->Refresh(level);
        EXPECT_EQ(look->_gIconHard->gameObject()->activeSelf(), c.icon) << level;
        EXPECT_EQ(look->_imgBtn->spritePath(), c.button) << level;
    }
}

// ---------------------------------------------------------------- snapping

TEST(LevelMapSnap, TheNearestRowWithinReachIsTheTargetAndARowOnThePointCancelsTheSnap) {
    testkit::HeadlessApp kit;
    engine::GameObject* map = engine::CreateUIObject("Map");
    auto* mapRect = dynamic_cast<engine::RectTransform*>(map->transform());
    mapRect->SetSizeDelta({1000, 1000});
    engine::GameObject* content = engine::CreateUIObject("Content", map);
    auto* contentRect = dynamic_cast<engine::RectTransform*>(content->transform());
    contentRect->SetSizeDelta({1000, 2000});
    // The content lies 200 below the point, so a row's height against the point is its own y less
    // 200: 900 becomes 700, 300 becomes 100 and 200 becomes 0.
    contentRect->SetAnchoredPosition({0, -200});
    engine::GameObject* point = engine::CreateUIObject("SnapPoint", map);
    auto* snap = map->AddComponent<LevelMapSnapItem>();
    snap->m_viewport = contentRect;
    snap->m_snapPos = point->transform();
    auto row = [&](const char* name, float y) {
        engine::GameObject* r = engine::CreateUIObject(name, content);
        r->transform()->SetLocalPosition({0, y, 0});
        return r->transform();
    };
    row("Far", 900);                             // 700 from the point: beyond the snap offset
    engine::Transform* near = row("Near", 300);  // 100 above the point
    engine::Vector3 p;
    EXPECT_EQ(snap->FindSnapTarget(p), near);
    // The call also fills in the vector: for the near row, at 300 - 200, its y is 100.
    EXPECT_FLOAT_EQ(p.y, 100.0f);
    // Adds a row exactly at the point. The near row is still within reach, but the search now
    // gives null, so callers must expect null even when rows are close.
    row("OnPoint", 200);
    EXPECT_EQ(snap->FindSnapTarget(p), nullptr) << "a row already on the point: no snap at all";
}

// ---------------------------------------------------------------- Play

TEST_F(HomeDataTest, PlayJoinsTheLevelShownAfterItsWaitAndNotAtAllWhenThePageWentAway) {
    engine::GameObject::Create("JoinGameManager")->AddComponent<JoinGameManager>();
    std::vector<std::string> placements;
    // The handler sits in a static event under a key made from this test object, and the same key
    // is needed to take it out again.
    GameManager::OnButtonClicked.Add(engine::EventKey::Tag(this),
                                     [&](std::string where) { placements.push_back(where); });
    std::vector<int> joined;
    JoinGameManager::onStartGame.Add(engine::EventKey::Tag(this),
                                     [&](int level, LevelType, int) { joined.push_back(level); });
    auto* page = engine::GameObject::Create("HomePage")->AddComponent<HomePage>();
    UserLevelDatas::Instance()->SetCurrentLevelUi(7);
    page->Button_PlayGame();
    // The click is reported at once, before the wait that leads to the level begins to run.
    EXPECT_EQ(placements, std::vector<std::string>{"Play_Game_Normal"});
    run.kit.Seconds(0.2);
    EXPECT_TRUE(joined.empty());
    // Changes the level in the middle of the wait. After 0.2 s nothing has been joined, and by 0.4
    // s the join has come with the new level 8, not the 7 shown when the button was pressed.
    UserLevelDatas::Instance()->SetCurrentLevelUi(8);
    run.kit.Seconds(0.2);
    EXPECT_EQ(joined, std::vector<int>{8}) << "the level is read when the wait is over";

    page->Button_PlayGame();
    run.kit.Seconds(0.1);
    // The page is switched off within its wait, which ends the pending start. The half second that
    // follows is longer than the wait, so a join that still came would be counted.
    page->gameObject()->SetActive(false);
    run.kit.Seconds(0.5);
    EXPECT_EQ(joined.size(), 1u);
    // Both handlers refer to lists local to this test, so they must be gone before it returns.
    GameManager::OnButtonClicked.Remove(engine::EventKey::Tag(this));
    JoinGameManager::onStartGame.Remove(engine::EventKey::Tag(this));
}

}  // namespace
