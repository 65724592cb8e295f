// The progression screens' rules over a running data layer and the game's own assets: the pass
// cells and the one-time purchase of the golden track, the pass configuration's lookups, idle
// income's per-second sources and ad bonus, the ads-bonus snake, the piggy bank's buy levels,
// the avatar ownership and purchase rule, the grid's order, the wheel's and idle income's home
// buttons, and the walk-throughs that point at home buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/FeatureConfigs.h"
#include "data/HomeSceneSignals.h"
#include "data/UserAchievementDatas.h"
#include "data/UserBoosters.h"
#include "data/UserIdleIncomeDatas.h"
#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "data/UserWheelDatas.h"
#include "features/progression/AchievementScreens.h"
#include "features/progression/BattlePassScreens.h"
#include "features/progression/BattlePassWidgets.h"
#include "features/progression/DailyRewardScreens.h"
#include "features/progression/HomeSeasonActions.h"
#include "features/progression/LeaderBoardLayoutSeam.h"
#include "features/progression/ProfileScreens.h"
#include "features/progression/SavingsScreens.h"
#include "features/wheel/WheelIcon.h"
#include "home/DoActionManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"
#include "tests/data/EconomyTestKit.h"

namespace {

// Exercises the progression features one by one: handlers and configs are called directly, and
// widgets are built on bare objects with just the references a test needs. State is set through
// the user data singletons, then a button handler or a scene signal is triggered, and the test
// reads back the wallet, the records and what is shown. Configs, hooks and listeners that are
// shared by the process are put back at the end of the tests that change them, because they would
// otherwise carry over into later tests.
class ProgressionScreensTest : public economytest::EconomyTest {
protected:
    int64_t Coins() { return UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Coin).value; }
};

TEST_F(ProgressionScreensTest, PaidCellsOpenOnlyAfterTheGoldenTrackIsBoughtAndItIsChargedOnce) {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    pass->Unlock(true);
    pass->AddBattlePassPoint(150);  // step 1, 50 points in
    auto& steps = pass->GetBattlePassStep();
    ASSERT_GE(steps.size(), 3u);

    auto* object = engine::GameObject::Create("Cell");
    auto* cell = object->AddComponent<BattlePassItemUI>();
    // The cell gets a pointer into the pass's own step, so a claim made through the cell can be
    // read back from steps. The size check above keeps the indexes up to 2 valid.
    cell->ParseData(&*steps[0]->pro);
    EXPECT_FALSE(cell->IsCanClaimNow());  // locked
    cell->ParseData(&*steps[0]->free);
    EXPECT_TRUE(cell->IsCanClaimNow());
    cell->ParseData(&*steps[2]->free);
    EXPECT_FALSE(cell->IsCanClaimNow());  // above the current step

    auto* dialogObject = engine::GameObject::Create("Purchase");
    auto* purchase = dialogObject->AddComponent<BattlePassPurchaseDialog>();
    // The price is set by hand so that the charge is known: booster 0 is the coin that Coins()
    // counts.
    purchase->_price = CostConfig(CostType::BOOSTER, 0, 100);
    const int64_t before = Coins();
    purchase->ClickPurchase();
    EXPECT_TRUE(pass->IsPurchasePro());
    // The second press finds the track already bought, so the balance ends 100 lower and not 200.
    purchase->ClickPurchase();
    EXPECT_EQ(Coins(), before - 100);
    // The purchase opens the golden cells of the steps already reached, 0 and 1, in one go. Step 2
    // stays closed because its points are still missing, bought or not.
    for (int s = 0; s <= 1; ++s) {
        cell->ParseData(&*steps[static_cast<std::size_t>(s)]->pro);
        EXPECT_TRUE(cell->IsCanClaimNow()) << s;
    }
    cell->ParseData(&*steps[2]->pro);
    EXPECT_FALSE(cell->IsCanClaimNow());

    cell->ParseData(&*steps[0]->free);
    cell->ClickClaim();
    EXPECT_TRUE(steps[0]->free->IsClaimed());
    const std::size_t shownBefore = shown.size();
    cell->ClickClaim();  // claimed: nothing more
    EXPECT_EQ(shown.size(), shownBefore);
}

TEST_F(ProgressionScreensTest, PassLookupsFindTheFirstStepOfANumberAndTheNameDefaults) {
    BattlePassConfigs configs;
    // The key batllePass is spelled the way the parser reads it, so correcting it here would break
    // the test. Two steps share the number 1 to show that the first one, with goal 20, is found.
    // The empty list has to be written as json::array(), since empty braces would make a null.
    nlohmann::json json = {{"batllePass",
                            {{{"step", 0}, {"goalValue", 10}, {"freeConfigs", nlohmann::json::array()}},
                             {{"step", 1}, {"goalValue", 20}},
                             {{"step", 1}, {"goalValue", 30}}}}};
    from_json(json, configs);
    EXPECT_EQ(configs.passName, "Golden Pass");
    const BattlePassConfig* found = nullptr;
    ASSERT_TRUE(configs.TryGetBattlePassByStep(1, found));
    EXPECT_EQ(found->goalValue, 20);
    EXPECT_EQ(configs.GetBattlePassConfigByStep(7), nullptr);
    // An empty free list gives a null view, so a caller has to check the pointer before drawing
    // the reward.
    EXPECT_EQ(configs.batllePass[0].GetFreeRewardView(), nullptr);
    EXPECT_FALSE(configs.GetDailyRewardBonus());  // an empty bonus pool offers nothing
}

TEST_F(ProgressionScreensTest, IdleIncomeEarnsPerSecondWithTheCoinBoostAndRefusesABadRate) {
    IdleIncomeConfigs configs;
    from_json(nlohmann::json::parse(R"({"defaultMaxStackSecond": 28800, "rewards": [
        {"_rateChangeValuePerSecond": 0.5, "_reward": {"type": "Booster", "id": 0, "value": 0}},
        {"_rateChangeValuePerSecond": 0.0001, "_reward": {"type": "Booster", "id": 1, "value": 0}}],
        "_adsBuffMode": "DOUBLE"})"),
              configs);
    // Half a coin a second makes 1800 in an hour, and the boost of 0.25 lifts that to 2250. The
    // boost lives in the handler and not in the config, so it stays on until the reset below.
    PrivilegeBoostHandler::InformMeYourBoosts({{PrivilegeBoostingType::Coin_Idle_Income, 0.25f}});
    const RewardList hour = configs.GenerateRewardByTimeIdle(3600);
    ASSERT_EQ(hour.size(), 1u);  // 0.36 gems is no reward at all
    EXPECT_EQ(hour[0].value, 2250);
    // This has to come before the reset, because the text shows the boost in force: 0.5 a second
    // is 30 a minute, with 25% on top.
    EXPECT_NE(configs.GetConfig(RewardType::Booster, 0)->GetStringIncome().find("30/m +25%"),
              std::string::npos);
    PrivilegeBoostHandler::Reset();
    // hour keeps its boosted 2250 although the boost is gone by now. Watching the ad yields the
    // same amount again as a list of its own, and combining merges the two coin entries into one
    // of 4500.
    const RewardList doubled = RewardConfig::CombineListRewards(hour, configs.GenerateRewardByAdsWatch(hour));
    EXPECT_EQ(doubled[0].value, 4500);
    configs._adsBuffMode = IdleIncomeConfigs::IdleIncomeAdsBuffMode::NONE;
    EXPECT_TRUE(configs.GenerateRewardByAdsWatch(hour).empty());

    // A negative rate would take coins away as time passes, so this config earns nothing and the
    // refusal is logged.
    IdleIncomeConfigs bad;
    from_json(
        nlohmann::json::parse(
            R"({"rewards": [{"_rateChangeValuePerSecond": -1, "_reward": {"type": 0, "id": 0, "value": 0}}]})"),
        bad);
    EXPECT_TRUE(bad.GenerateRewardByTimeIdle(3600).empty());
    EXPECT_TRUE(log().ContainsSubstring("idle income stays closed"));
}

TEST_F(ProgressionScreensTest, SevenLadderCardsSnakeInRowsOfThree) {
    auto* root = engine::GameObject::Create("Ads");
    auto* proto = engine::GameObject::Create("Card");
    proto->transform()->SetParent(root->transform());
    auto* item = proto->AddComponent<AdsBonusItem>();
    // The arrows hang below the prototype card, so that each card made from it has three of its
    // own to switch.
    for (auto* arrow : {&item->arrowNext, &item->arrowDown, &item->arrowLeft}) {
        auto* child = engine::GameObject::Create("Arrow");
        child->transform()->SetParent(proto->transform());
        *arrow = engine::Ref<engine::GameObject>(child);
    }
    proto->SetActive(false);
    auto* dialog = root->AddComponent<AdsBonusDialogV2>();
    dialog->itemPf = engine::Ref<AdsBonusItem>(item);
    for (int i = 0; i < 7; ++i)
        dialog->adsBonusConfigs.push_back({i, RewardConfig(RewardType::Booster, 0, 10, 0), {}});
    // The direction turns with each row: 0 and 1 point onward, 2 points down, 3 and 4 point back,
    // 5 points down to 6. The configs are all in place before the first card is filled from its
    // index.
    for (int i = 0; i < 7; ++i) dialog->ParseItemData(i);
    // Nothing follows the seventh card. Its arrows are hidden after the loop, since filling a card
    // is what sets them.
    dialog->adsBonusItems.back()->HideArrows();
    // Takes the arrow as a pointer to member, so one helper can read whichever of the three is
    // asked for on a given card.
    auto on = [&](int i, engine::Ref<engine::GameObject> AdsBonusItem::*arrow) {
        return (dialog->adsBonusItems[static_cast<std::size_t>(i)].Get()->*arrow)->activeSelf();
    };
    for (int i : {2, 5}) EXPECT_TRUE(on(i, &AdsBonusItem::arrowDown)) << i;
    for (int i : {0, 1}) EXPECT_TRUE(on(i, &AdsBonusItem::arrowNext)) << i;
    for (int i : {3, 4}) EXPECT_TRUE(on(i, &AdsBonusItem::arrowLeft)) << i;
    for (auto arrow : {&AdsBonusItem::arrowNext, &AdsBonusItem::arrowDown, &AdsBonusItem::arrowLeft})
        EXPECT_FALSE(on(6, arrow));
}

TEST_F(ProgressionScreensTest, APiggyLevelGrantsItsAmountWithTheBonus) {
    PiggyBankConfig config;
    from_json(nlohmann::json::parse(R"({"duringTimeByDay": 7, "levelEarnes": [
        {"reward": {"type": "Booster", "id": 1, "value": 100}, "bonusPercent": 0},
        {"reward": {"type": "Booster", "id": 1, "value": 300}, "bonusPercent": 0.2},
        {"reward": {"type": "Booster", "id": 1, "value": 600}, "bonusPercent": 0}],
        "detail": ["A", "B"]})"),
              config);
    // The capacity is the amount of the top level. Level 1 holds 300 with a bonus of 0.2 and so
    // grants 360. Levels count from 0, so 3 is one past the end and answers with an empty reward
    // and a null cost instead of reading outside the list.
    EXPECT_EQ(config.GetBankCapacity(), 600);
    EXPECT_EQ(config.GetReward(1)->value, 360);
    EXPECT_FALSE(config.GetReward(3));
    EXPECT_EQ(config.GetCost(3), nullptr);
    EXPECT_EQ(config.GetDuringTotalSecound(), 7 * 86400);
    EXPECT_NE(config.GetDetail().find('\n'), std::string::npos);
}

TEST_F(ProgressionScreensTest, AvatarsFreeAreOwnedBoughtOnesArePaidOnceAndTheOneInUseIsNotReselected) {
    AvatarFrameConfig free;
    free.Id = 101;
    free.costConfig = CostConfig(CostType::FREE, 0, 0);
    // Another avatar has to be in use first, because choosing the current one is refused. The id
    // in use is kept as text, while the configs carry numbers.
    UserInfoDatas::Instance()->SetUserAvatarId("100");
    EXPECT_TRUE(UserProfileHandler::SelectThisAvatar(free));
    EXPECT_EQ(UserProfileHandler::CurrentAvatarID(), "101");
    EXPECT_FALSE(UserProfileHandler::SelectThisAvatar(free));  // in use already

    AvatarFrameConfig priced;
    priced.Id = 150;
    priced.costConfig = CostConfig(CostType::BOOSTER, 0, 200);
    const int64_t before = Coins();
    // One call pays, adds the record and puts the avatar on. The record isn't marked as new, since
    // the player has just chosen it.
    EXPECT_TRUE(UserProfileHandler::SelectThisAvatar(priced));
    EXPECT_EQ(Coins(), before - 200);
    const UserAvatarFrameData* record = UserProfileDatas::Instance()->GetAvatarNFrameDataById(150);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->isNew);
    EXPECT_EQ(UserProfileHandler::CurrentAvatarID(), "150");

    AvatarFrameConfig dear;
    dear.Id = 151;
    dear.costConfig = CostConfig(CostType::BOOSTER, 0, 1e12);
    // A price the wallet can't cover has to be refused before anything is written, so no record
    // for 151 may be left behind.
    EXPECT_FALSE(UserProfileHandler::SelectThisAvatar(dear));
    EXPECT_EQ(UserProfileDatas::Instance()->GetAvatarNFrameDataById(151), nullptr);
    // Tiers are stored from 0 and shown from 1.
    EXPECT_EQ(GetTierName(2), "TIER 3");
    const AvatarFrameConfigs* avatars =
        AvatarFrameConfigs::GetInstance(AvatarConfigType::AVATARCONFIG).get();
    const AvatarFrameConfig* none = nullptr;
    EXPECT_FALSE(avatars && avatars->TryGetAvatarFrameConfig(99, none));
}

TEST_F(ProgressionScreensTest, TheGridPutsOwnedEntriesFirstEachGroupByTier) {
    auto entry = [](int id, int tier, CostType cost) {
        AvatarFrameEntry e;
        e.config.Id = id;
        e.config._tier = tier;
        e.config.costConfig = CostConfig(cost, 0, cost == CostType::FREE ? 0 : 10);
        return e;
    };
    std::vector<AvatarFrameEntry> entries{entry(110, 2, CostType::BOOSTER), entry(111, 0, CostType::BOOSTER),
                                          entry(112, 1, CostType::FREE), entry(113, 3, CostType::BOOSTER)};
    // std::in_place makes the list present though empty, so that it can be reached through the
    // arrow below.
    engine::save::List<UserAvatarFrameData> records{std::in_place};
    records->push_back(std::make_unique<UserAvatarFrameData>(113));
    // An entry counts as owned when it is free or has a record. 112 is free at tier 1 and 113 has
    // a record at tier 3, so these two lead. 111 at tier 0 and 110 at tier 2 follow, even though
    // 111 has the lowest tier of the four.
    UserProfileTabAvatar::SortConfigByUnlockedNTier(entries, records);
    std::vector<int> order;
    for (const auto& e : entries) order.push_back(e.config.Id);
    EXPECT_EQ(order, (std::vector<int>{112, 113, 111, 110}));
}

TEST_F(ProgressionScreensTest, CataloguesAnswerByIdAndTierAndAnEntryPaysThroughItsPrice) {
    for (AvatarConfigType type : {AvatarConfigType::AVATARCONFIG, AvatarConfigType::FRAMECONFIG}) {
        auto catalogue = AvatarFrameConfigs::GetInstance(type);
        ASSERT_NE(catalogue, nullptr);
        EXPECT_EQ(catalogue->GetAvatarFrameConfig(99), nullptr);
        const AvatarFrameConfig& first = catalogue->avatarFrameConfigs.front();
        // Addresses are compared, not contents: the lookup hands out the catalogue's own entry, so
        // the pointer is good only as long as the catalogue keeps that entry in place.
        EXPECT_EQ(catalogue->GetAvatarFrameConfig(first.Id), &first);
        const auto byTier = catalogue->GetAvatarFrameAssetsByTier();
        EXPECT_TRUE(std::is_sorted(byTier.begin(), byTier.end(),
                                   [](const auto& a, const auto& b) { return a._tier < b._tier; }));
        EXPECT_EQ(catalogue->AvatarFrameConfigsClone().size(), catalogue->avatarFrameConfigs.size());
    }
    const AvatarFrameConfig* avatar = nullptr;
    const AvatarFrameConfig* frame = nullptr;
    EXPECT_TRUE(UserProfileHandler::GetRandomAvatarNFrameConfig(avatar, frame));
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(frame, nullptr);
    // Avatars and frames share one range of ids split at DEFAULT_FRAME_ID, avatars below it and
    // frames from it upward. A new avatar numbered past that limit would fail here.
    EXPECT_LT(avatar->Id, AvatarFrameConfigs::DEFAULT_FRAME_ID);
    EXPECT_GE(frame->Id, AvatarFrameConfigs::DEFAULT_FRAME_ID);

    AvatarFrameEntry priced;
    priced.config.Id = 160;
    priced.config._tier = 1;
    priced.config.costConfig = CostConfig(CostType::BOOSTER, 0, 50);
    EXPECT_EQ(priced.GetTierName(), "TIER 2");
    EXPECT_TRUE(priced.IsCanBuy());
    const int64_t before = Coins();
    bool paid = false;
    // The callback has already run when BuyNow returns, which is why paid can be read on the next
    // line. BuyNow only takes the price; the record that makes the entry owned has to be added
    // separately, as UnlockAvatar does below.
    priced.BuyNow("Booster_Avatar", [&](bool ok) { paid = ok; });
    EXPECT_TRUE(paid);
    EXPECT_EQ(Coins(), before - 50);
    EXPECT_FALSE(priced.ForceCheckIsUnlock()) << "paying alone adds no record";
    UserProfileDatas::Instance()->UnlockAvatar(160);
    EXPECT_TRUE(priced.ForceCheckIsUnlock());
    EXPECT_EQ(priced.Data()->_id, 160);
}

// The level track asks for the walk-throughs by class name; a name that is none of them builds
// nothing, so its unlock is skipped instead of queuing an empty action.
TEST_F(ProgressionScreensTest, TheWalkThroughsAreBuiltByTheirClassName) {
    for (const char* name :
         {"DoTutorialAction", "DoTutorialJoinRoom", "DoOpenBag", "DoUnlockShop", "DoClickStoreItem",
          "DoChangeTabHome", "DoUnlockWheel", "DoUnlockBattlePass", "DoUnlockEvent", "DoUnlockIdleIncome",
          "DoUnlockRoom", "DoNewBattlePassNewSession", "DoBattlePassDetailDialog"}) {
        std::shared_ptr<HomeQueueAction> action = HomeSeasonActions::Make(name);
        // Stops at the first name that builds nothing, before Name() would be called through a
        // null pointer.
        ASSERT_NE(action, nullptr) << name;
        EXPECT_STREQ(action->Name(), name);
    }
    EXPECT_EQ(HomeSeasonActions::Make("DoUnlockSomethingElse"), nullptr);
}

// A step with nothing on the home screen to tap through would cover the screen for good: each
// walk-through that points at a home button leaves its step out and ends without waiting for
// its dialog.
TEST_F(ProgressionScreensTest, AWalkThroughWithNothingToPointAtEndsWithoutItsStep) {
    engine::GameObject::Create("DoActionManager")->AddComponent<DoActionManager>();
    for (const char* name : {"DoUnlockBattlePass", "DoUnlockWheel", "DoUnlockIdleIncome"}) {
        std::vector<int> begun;
        HomeWalkThroughSeam::Hooks hooks;
        hooks.hasTutorialTarget = [](int) { return false; };
        hooks.beginTutorial = [&begun](int step) { begun.push_back(step); };
        // Installed anew on each pass: begun is a fresh vector every time, and the hook from the
        // pass before refers to one that no longer exists.
        HomeWalkThroughSeam::Install(hooks);
        DoActionManager::AddAction(std::make_shared<DoHomeQueueAction>(HomeSeasonActions::Make(name)));
        DoActionManager::RunningAction();
        kit().Frames(30);
        EXPECT_FALSE(DoActionManager::IsRunning()) << name;
        EXPECT_TRUE(begun.empty()) << name;
    }
    // The last hook still refers to a begun that has ended, so the hooks are emptied before
    // anything else can call them.
    HomeWalkThroughSeam::Install({});
}

// With their buttons on the home screen: idle income's walk-through begins its step and ends at
// once, leaving the step up for the player's tap; the wheel's waits for that step to end, begins
// its own and points the hand a quarter of the button's height below its centre.
TEST_F(ProgressionScreensTest, TheWheelAndIdleIncomeWalkThroughsBeginTheirStepsAtTheirButtons) {
    std::vector<int> begun;
    std::vector<engine::Vector3> hands;
    bool stepShown = false;
    HomeWalkThroughSeam::Hooks hooks;
    // 700 is idle income's step and 400 the wheel's, as the order of the recorded steps shows
    // below.
    hooks.hasTutorialTarget = [](int step) { return step == 400 || step == 700; };
    hooks.beginTutorial = [&](int step) {
        // Beginning a step raises stepShown and only the test lowers it again. Both tutorial
        // queries read this flag, so the wheel is held back for as long as it is up.
        begun.push_back(step);
        stepShown = true;
    };
    hooks.isTutorialShow = [&] { return stepShown; };
    hooks.isTutorialRunning = [&] { return stepShown; };
    hooks.isAnyDialog = [] { return false; };
    // Only the wheel is given a place, centred at 100, 200 with a width of 90 and a height of 60.
    // Its hand therefore belongs at 200 - 60 / 4 = 185.
    hooks.buttonPlace = [](HomeButtonKind kind) -> std::optional<HomeButtonPlace> {
        if (kind != HomeButtonKind::Wheel) return std::nullopt;
        return HomeButtonPlace{{100, 200, 0}, 90, 60};
    };
    hooks.showHand = [&hands](const engine::Vector3& at) { hands.push_back(at); };
    HomeWalkThroughSeam::Install(hooks);
    engine::GameObject::Create("DoActionManager")->AddComponent<DoActionManager>();
    DoActionManager::AddAction(std::make_shared<DoHomeQueueAction>(std::make_shared<DoUnlockIdleIncome>()));
    DoActionManager::AddAction(std::make_shared<DoHomeQueueAction>(std::make_shared<DoUnlockWheel>()));
    DoActionManager::RunningAction();
    kit().Frames(30);
    EXPECT_EQ(begun, std::vector<int>{700});
    EXPECT_TRUE(hands.empty()) << "the wheel waits while the idle-income step is up";

    // Lowering the flag is all that releases the wheel; its step then begins, and the hand is
    // shown once, not again on each of the 30 frames.
    stepShown = false;  // the player tapped the idle-income button
    kit().Frames(30);
    EXPECT_EQ(begun, (std::vector<int>{700, 400}));
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_FLOAT_EQ(hands[0].x, 100);
    EXPECT_FLOAT_EQ(hands[0].y, 185);
    HomeWalkThroughSeam::Install({});
}

// The idle-income button shows its icon from the home screen's first init event after the unlock
// on, and keeps it shown.
TEST_F(ProgressionScreensTest, TheIdleIncomeButtonShowsItsIconOnlyOnceUnlocked) {
    engine::GameObject* root = engine::CreateUIObject("IdleIncome");
    engine::GameObject* icon = engine::CreateUIObject("Icon", root);
    icon->SetActive(false);
    root->AddComponent<IdleIncomeIcon>()->Icon = icon;
    UserIdleIncomeDatas* idle = UserIdleIncomeDatas::Instance();
    ASSERT_FALSE(idle->isUnlock);
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_FALSE(icon->activeSelf());
    idle->Unlock(true);
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_TRUE(icon->activeSelf());
    // The flag is cleared by hand to show that the init event only ever switches the icon on: it
    // stays although the data reads as locked again.
    idle->isUnlock = false;
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_TRUE(icon->activeSelf());
}

// The wheel's button shows its lock with the level that unlocks the wheel until it unlocks; a tap
// on the locked button opens nothing.
TEST_F(ProgressionScreensTest, TheWheelButtonShowsItsUnlockLevelUntilTheWheelUnlocks) {
    engine::GameObject* root = engine::CreateUIObject("Wheel");
    engine::GameObject* locked = engine::CreateUIObject("Locked", root);
    auto* level = engine::CreateUIObject("Level", locked)->AddComponent<engine::Text>();
    auto* button = root->AddComponent<WheelIcon>();
    button->tmpUnlockLv = level;
    std::vector<std::string> placements;
    // The listener is keyed by the address of placements, and the same key removes it on the last
    // line. It also refers to that vector, so it has to be gone before the vector is.
    GameManager::OnButtonClicked.Add(engine::EventKey::Tag(&placements),
                                     [&placements](std::string where) { placements.push_back(where); });
    UserWheelDatas* wheel = UserWheelDatas::Instance();
    ASSERT_FALSE(wheel->IsUnlock());
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_TRUE(locked->activeSelf());
    EXPECT_EQ(level->text(), "Level 4");  // the track's wheel step is the fourth level
    button->ClickButton();
    EXPECT_TRUE(placements.empty());

    wheel->Unlock(true);
    HomeSceneSignals::onSceneInitCallback.Invoke();
    EXPECT_FALSE(locked->activeSelf());
    // The same tap as on the locked button, now reported exactly once with its placement.
    button->ClickButton();
    EXPECT_EQ(placements, std::vector<std::string>{"Popup_Wheel"});
    GameManager::OnButtonClicked.Remove(engine::EventKey::Tag(&placements));
}

// The leaderboard tab asks for the pass's own board each time it shows.
TEST_F(ProgressionScreensTest, TheLeaderboardTabAsksForThePassBoardOnShow) {
    std::vector<std::string> asked;
    // Notes the key and score of each request. Two shows with the same arguments have to leave two
    // entries; a tab that remembered its board would leave one.
    LeaderBoardLayoutSeam::Install([&asked](engine::GameObject*, const std::string& key, int64_t score) {
        asked.push_back(key + ":" + std::to_string(score));
        return true;
    });
    auto* board = engine::GameObject::Create("Board");
    auto* tab = engine::GameObject::Create("Tab")->AddComponent<BattlePassTabLeaderboard>();
    tab->leaderboardLayout = board;
    tab->OnShow(2, {}, nullptr);
    tab->OnShow(2, {}, nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"BP_LEADERBOARD:0", "BP_LEADERBOARD:0"}));
    LeaderBoardLayoutSeam::Install(nullptr);
}

TEST_F(ProgressionScreensTest, TheHandPointsBelowAndLeftOfTheButton) {
    // For a button at 100, 200 that is 90 wide and 60 high, the pass's hand goes 30 to the left
    // and 30 down, while the wheel's goes down by only 15.
    const engine::Vector3 hand = BattlePassHandPosition({{100, 200, 0}, 90, 60});
    EXPECT_FLOAT_EQ(hand.x, 70);
    EXPECT_FLOAT_EQ(hand.y, 170);
    EXPECT_FLOAT_EQ(WheelHandPosition({{100, 200, 0}, 90, 60}).y, 185);
    // Without the home layer nothing is queued.
    EXPECT_FALSE(HomeActionQueueSeam::AddAction(std::make_shared<DoUnlockBattlePass>()));
}

// Three days after claiming day 0 under the ad policy: the missed days take an ad, today a tap,
// and an ad that never pays grants nothing.
TEST_F(ProgressionScreensTest, UnderTheAdPolicyMissedDaysShowOnlyTheAdButtonAndTodayTheClaim) {
    auto configs = DailyRewardConfigs::Instance();
    ASSERT_TRUE(configs && configs->dailyReward.size() >= 5);
    // The configs are shared with other tests, so the policy found here is kept and put back on
    // the last line.
    const MissingDayActionType saved = configs->missingActionType;
    configs->missingActionType = MissingDayActionType::CLAIM_ADS_MISSING_DAY_NOT_RESET;
    UserDailyRewardDatas* calendar = UserDailyRewardDatas::Instance();
    calendar->OpenGame();
    ASSERT_TRUE(DailyRewardHandler::IsCanClaimMissingByAds());
    // Day 0 has to be claimed before the calendar moves, or it would count as missed as well.
    // Adding three days then makes 3 today and leaves 1 and 2 as the missed days.
    ASSERT_TRUE(DailyRewardHandler::ClaimDay(0));
    calendar->AddDays(3);
    ASSERT_EQ(calendar->currentDayIndex, 3);

    std::vector<DailyRewardItem*> cards;
    for (int day = 0; day < 5; ++day) {
        auto* card = engine::GameObject::Create("Card")->AddComponent<DailyRewardItem>();
        card->ParseData(calendar->GetData(day), &configs->dailyReward[static_cast<std::size_t>(day)], day,
                        calendar->currentDayIndex);
        cards.push_back(card);
    }
    struct Row {
        int day;
        bool claim, ads;
    };
    // Day 0 is already claimed and day 4 hasn't come yet, so neither offers a button. No card
    // offers both at once.
    for (Row row : {Row{0, false, false}, Row{1, false, true}, Row{2, false, true}, Row{3, true, false},
                    Row{4, false, false}}) {
        EXPECT_EQ(cards[static_cast<std::size_t>(row.day)]->IsCanClaim(), row.claim) << row.day;
        EXPECT_EQ(cards[static_cast<std::size_t>(row.day)]->IsCanWatchAds(), row.ads) << row.day;
    }
    cards[1]->B_WatchAds();  // no ad platform answers: nothing is granted
    EXPECT_FALSE(calendar->GetData(1)->isClaimed);
    cards[3]->B_ClickClaim();
    EXPECT_TRUE(calendar->GetData(3)->isClaimed);
    cards[4]->OnDailyDataChange(3);
    EXPECT_FALSE(cards[4]->IsCanClaim());  // tomorrow's card: focused, no button
    configs->missingActionType = saved;
}

TEST_F(ProgressionScreensTest, ACalendarOfNoDaysIsRefusedAndOffersNothing) {
    DailyRewardConfigs empty;
    from_json(nlohmann::json::parse(R"({"dailyReward": []})"), empty);
    EXPECT_TRUE(log().ContainsSubstring("a calendar of no days"));
    auto configs = DailyRewardConfigs::Instance();
    ASSERT_TRUE(configs);
    // Asserted first so that the refusals below come from the emptied list and not from a day that
    // was already claimed.
    ASSERT_TRUE(DailyRewardHandler::IsCanClaim());  // day 0 of a fresh profile
    // auto without a reference makes a copy, so the days survive the clear and can be restored
    // from it.
    const auto days = configs->dailyReward;
    configs->dailyReward.clear();
    EXPECT_FALSE(DailyRewardHandler::IsCanClaim());
    EXPECT_FALSE(DailyRewardHandler::ClaimDay(0));
    configs->dailyReward = days;
}

TEST_F(ProgressionScreensTest, ClaimingAReachedTierMovesTheRowToTheNextGoal) {
    AchievementData* login = nullptr;
    for (auto& record : UserAchievementDatas::Instance()->GetAllAchievement())
        if (record && record->type == MissionType::LOGIN) login = record.get();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(login->IsCanClaim());  // the first start counted a login
    // Kept before the claim, because GoalValue() answers for the current step and changes as soon
    // as the step goes up.
    const int64_t firstGoal = login->GoalValue();
    auto* rowObject = engine::GameObject::Create("Row");
    auto* claim = engine::GameObject::Create("Claim");
    auto* go = engine::GameObject::Create("Go");
    claim->transform()->SetParent(rowObject->transform());
    go->transform()->SetParent(rowObject->transform());
    auto* row = rowObject->AddComponent<AchievementItem>();
    claim->AddComponent<engine::Button>();
    go->AddComponent<engine::Button>();
    row->btClaim = engine::Ref<engine::GameObject>(claim);
    row->btDoMission = engine::Ref<engine::GameObject>(go);
    int claimedCallbacks = 0;
    row->ParseData(login, 0, nullptr, [&](AchievementData*) { ++claimedCallbacks; });
    EXPECT_TRUE(claim->activeSelf());
    EXPECT_FALSE(go->activeSelf());
    // The claim raises the step and with it the goal, which the logins counted so far don't reach.
    // The row therefore swaps its claim button for the go button without being filled again by the
    // test.
    row->ClickClaim();
    EXPECT_EQ(claimedCallbacks, 1);
    EXPECT_EQ(login->step, 1);
    EXPECT_GT(login->GoalValue(), firstGoal);
    EXPECT_FALSE(claim->activeSelf());
    EXPECT_TRUE(go->activeSelf());
}

// A claim pressed on a purchase-mission row: the daily missions do not have it, so the purchase
// missions claim it; a mission neither list has claims nothing.
TEST_F(ProgressionScreensTest, TheDailyGroupHandsAPurchaseMissionClaimToThePurchaseMissions) {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    pass->Unlock(true);
    ASSERT_TRUE(pass->purchaseMissionDatas && pass->purchaseMissionDatas->missions);
    ASSERT_FALSE(pass->purchaseMissionDatas->missions->empty());
    MissionData* bought = pass->purchaseMissionDatas->missions->front().get();
    // Progress exactly at the goal is enough to make a mission claimable.
    bought->currentValue = bought->GoalValue();
    ASSERT_TRUE(bought->IsCanClaim());
    auto* group = engine::GameObject::Create("Daily")->AddComponent<BattlePassMissionGroup>();
    group->ParseData(pass->dailyMissionDatas.get());
    // The purchase missions are added to a group that already holds the daily ones, so a claim on
    // this row can be tried against both lists.
    group->AppendPurchaseMission(pass->purchaseMissionDatas.get());
    EXPECT_GT(group->timeRemain, 0);
    EXPECT_TRUE(group->OnClickClaimMission(bought));
    EXPECT_TRUE(bought->isClaim);
    MissionData stranger;
    // Missions are told apart by guidId, and this one matches neither list, so the group answers
    // false.
    stranger.guidId = "not-a-pass-mission";
    EXPECT_FALSE(group->OnClickClaimMission(&stranger));
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<BattlePassMissionGroup>();
    EXPECT_FALSE(empty->OnClickClaimMission(bought));  // a group without data claims nothing
}

TEST_F(ProgressionScreensTest, AnEmptyAchievementListStillHasOneCell) {
    auto* dialog = engine::GameObject::Create("Achievements")->AddComponent<AchievementDialogs>();
    // The dialog has been given no data at all and still answers 1, so a list sized from this
    // count has a cell to draw.
    EXPECT_EQ(dialog->GetItemCount(), 1);
}

}  // namespace
