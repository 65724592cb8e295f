// Missions: the list rule, the fan-out order of a progress report, the kinds' texts and go-to
// routes, and the missions dialog with its rows and badge over a running data layer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "data/FeatureSeams.h"
#include "data/MissionActions.h"
#include "data/MissionConfigs.h"
#include "data/UserAchievementDatas.h"
#include "data/UserBattlePassDatas.h"
#include "home/HomeStartup.h"
#include "home/MissionDialogs.h"
#include "platform/core/Assets.h"
#include "platform/core/Template.h"
#include "shell/GameManager.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "tests/data/SaveRun.h"
#include "widgets/WidgetsStartup.h"

namespace {

// Reduces a list to its kinds in list order, so a whole result can be compared in one expectation;
// ids and goals are lost.
std::vector<MissionType> Kinds(const std::vector<MissionConfig>& list) {
    std::vector<MissionType> out;
    for (const MissionConfig& config : list) out.push_back(config.type);
    return out;
}

// Ids run 1, 2, 3 in argument order, so a test can tell two missions of the same kind apart and
// check which came first.
MissionConfigs Asset(const std::vector<MissionType>& kinds) {
    MissionConfigs asset;
    int id = 1;
    for (MissionType kind : kinds) {
        MissionConfig config;
        config.type = kind;
        config.missionId = id++;
        config.goalValue = 1;
        asset.missions.push_back(config);
    }
    return asset;
}

TEST(MissionRulesTest, ListsKeepTheirGuaranteedKindsAndFillFromPositionOne) {
    using T = MissionType;
    // Seven candidates of different kinds yield four missions. LOGIN must come first and
    // WATCH_VIDEO last, while the two between are checked only by property: neither is LOGIN and
    // they differ from each other.
    const MissionConfigs daily = Asset(
        {T::LOGIN, T::PLAY_GAME, T::WIN_GAME, T::WATCH_VIDEO, T::USING_COIN, T::OPEN_BAG, T::SPIN_WHEEL});
    const auto drawn = Kinds(daily.GetDailyMission());
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn.front(), T::LOGIN);
    EXPECT_EQ(drawn.back(), T::WATCH_VIDEO);
    for (T middle : {drawn[1], drawn[2]}) EXPECT_NE(middle, T::LOGIN) << engine::EnumName(middle);
    EXPECT_NE(drawn[1], drawn[2]);

    // Guaranteed kinds are not cut to four. Six configs with five logins give all five logins, and
    // the WIN_GAME at index 2 is left out.
    const std::vector<T> fiveLogins(5, T::LOGIN);
    EXPECT_EQ(Kinds(Asset({T::LOGIN, T::LOGIN, T::WIN_GAME, T::LOGIN, T::LOGIN, T::LOGIN}).GetDailyMission()),
              fiveLogins);
    EXPECT_EQ(Kinds(Asset({T::WIN_GAME, T::COMPLETE_MISSIONS}).GetPurchaseMission()),
              std::vector<T>{T::COMPLETE_MISSIONS});
    // No guaranteed kind at all: the others alone, not a crash.
    EXPECT_EQ(Asset({T::WIN_GAME, T::OPEN_BAG}).GetWeeklyMission().size(), 2u);
    // The two WIN_GAME entries get ids 1 and 3, so the id comparison below proves that filtering
    // keeps the list order.
    const MissionConfigs mixed = Asset({T::WIN_GAME, T::LOGIN, T::WIN_GAME});
    const auto wins = mixed.GetAllMissionByType(T::WIN_GAME);
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_LT(wins[0].missionId, wins[1].missionId) << "in list order";
    EXPECT_TRUE(mixed.GetAllMissionByType(T::SPIN_WHEEL).empty());
}

TEST(MissionRulesTest, AConfigOfAnUnknownKindIsSkippedWithAWarning) {
    testkit::HeadlessApp kit;
    // A kind may be given as a name or as a number. The number 5 reads as WIN_GAME, while the
    // unknown name and the 99 are dropped one by one, so missions 1 and 4 survive and the parse as
    // a whole still succeeds.
    const auto json = nlohmann::json::parse(R"({"missions": [
        {"type": "LOGIN", "missionId": 1, "goalValue": 1},
        {"type": "FLY_TO_THE_MOON", "missionId": 2, "goalValue": 1},
        {"type": 99, "missionId": 3, "goalValue": 1},
        {"type": 5, "missionId": 4, "goalValue": 3}]})");
    const MissionConfigs asset = json.get<MissionConfigs>();
    EXPECT_EQ(Kinds(asset.missions), (std::vector<MissionType>{MissionType::LOGIN, MissionType::WIN_GAME}));
    EXPECT_TRUE(kit.log().ContainsSubstring(
        "MissionConfigs: mission 2 of unknown kind \"FLY_TO_THE_MOON\" is skipped"));
    // A numeric kind appears bare in the warning, where an unknown name is quoted.
    EXPECT_TRUE(kit.log().ContainsSubstring("MissionConfigs: mission 3 of unknown kind 99 is skipped"));
}

TEST(MissionRulesTest, KindsNameTheirTermsAndTheLeadingOnesTakeTheirRoutes) {
    testkit::HeadlessApp kit;
    int wheels = 0;
    // The routes are emptied first, so a handler left by an earlier test cannot take part. The
    // wheel handler is set before Install, and the count below also shows that Install leaves it
    // in place.
    MissionRoutes::Get() = {};
    MissionRoutes::Get().wheelShowDialog = [&] { ++wheels; };
    MissionRoutes::Install();
    // Without a built home screen the page moves go nowhere; only the wheel leads away.
    for (MissionType kind : EnumUtility::GetList<MissionType>()) {
        MissionData data;
        data.type = kind;
        ASSERT_NE(data.Action(), nullptr) << engine::EnumName(kind);
        data.DoActionMission();
        // The counter is never reset. It stays 0 for the kinds before SPIN_WHEEL, becomes 1 there
        // and must remain 1 for those after it, so this check depends on GetList returning the
        // kinds in ascending order.
        EXPECT_EQ(wheels, kind >= MissionType::SPIN_WHEEL ? 1 : 0) << engine::EnumName(kind);
    }
    // Wrapping className in std::string compares the characters; two C strings would be compared
    // by address.
    EXPECT_EQ(std::string(EnumUtility::GetStringType(MissionType::PURCHASE_ANY_ITEM)->className),
              "MissionPurchase");
    EXPECT_EQ(std::string(EnumUtility::GetStringType(MissionType::COLLECT_FRAME)->className),
              "MissionCollectAvatarFrame");
    auto config = std::make_shared<MissionConfig>();
    config->type = MissionType::LOGIN;
    MissionData login(config);
    // The name is checked twice: against the language table by its key, then against the literal
    // text, which would catch a lookup that fails the same way on both sides.
    EXPECT_EQ(login.GetMissionName(),
              LanguageManager::GetString("MISSION_LOGIN", LanguageCategory::MissionPass));
    EXPECT_EQ(login.GetMissionName(), "Log in");
    // The description comes back with its {0} placeholder still in place; the goal is not filled
    // in here.
    EXPECT_EQ(login.GetMissionDescription(), "Open the game {0} times");
}

// The game's data layer with the dialog canvas and the home layer's components.
class MissionScreensTest : public savetest::SaveFolderTest {
protected:
    // The data layer runs first, and the components are registered before the canvas prefab that
    // is built with them. A failed build is reported with EXPECT because gtest's ASSERT macros
    // return from the function and cannot be used in a constructor.
    MissionScreensTest() {
        run.UntilFirstWrite();
        MissionHandler::Install();
        WidgetsStartup::Install();
        HomeStartup::RegisterComponents();
        auto canvas = engine::Assets::Get<engine::Template>("Prefabs/DialogCanvas");
        engine::GameObject* built = canvas ? canvas->Instantiate() : nullptr;
        EXPECT_TRUE(built);
        daily = UserDailyMissionDatas::Instance();
    }
    // Replaces the installed reward display hooks with empty ones. The body runs before the
    // members are destroyed, so this happens while the save run still exists.
    ~MissionScreensTest() override { RewardDisplay::Install({}, {}); }

    // Returns the first mission of the kind, or null. The pointer is borrowed from the daily list
    // and must not outlive its entry.
    MissionData* Find(MissionType kind) {
        for (auto& m : *daily->missions)
            if (m->type == kind) return m.get();
        return nullptr;
    }
    // Rows come in the order of the dialog's items, which need not be the order on screen; for
    // that, compare sibling indices.
    std::vector<MissionItem*> ActiveRows(MissionDialogs* dialog) {
        std::vector<MissionItem*> rows;
        for (auto& row : dialog->items)
            if (row && row->gameObject()->activeSelf()) rows.push_back(row.Get());
        return rows;
    }

    savetest::SaveRun run;
    UserDailyMissionDatas* daily = nullptr;
};

TEST_F(MissionScreensTest, AProgressReportReachesTheDailyListThenThePassListsThenTheAchievements) {
    UserBattlePassDatas* pass = UserBattlePassDatas::Instance();
    pass->Unlock(true);
    auto win = std::make_shared<MissionConfig>();
    win->type = MissionType::WIN_GAME;
    win->missionId = 900;
    win->goalValue = 10;
    // The callback receives only a mission pointer, so this map tells which list it belongs to. It
    // is filled after AddMission so that the added mission is included; an unlisted mission would
    // show up as an empty name in the order.
    std::map<const MissionData*, std::string> owner;
    const std::pair<UserMissionDatas*, const char*> lists[] = {
        {daily, "daily"},
        {pass->dailyMissionDatas.get(), "pass daily"},
        {pass->weekMissionDatas.get(), "pass weekly"},
        {pass->purchaseMissionDatas.get(), "pass purchase"}};
    for (auto [list, name] : lists) {
        ASSERT_NE(list, nullptr) << name;
        list->AddMission(win, false);
        for (auto& m : *list->missions) owner[m.get()] = name;
    }
    std::vector<std::string> order;
    // Repeats in a row are collapsed, since a list may hold several WIN_GAME missions: daily,
    // daily, pass daily is recorded as daily, pass daily. Coming back to an earlier list would
    // still add an entry and fail the test.
    UserMissionDatas::onChangeMissionCallback.Add(engine::EventKey::Tag(&order), [&](MissionData* m) {
        if (order.empty() || order.back() != owner[m]) order.push_back(owner[m]);
    });
    UserAchievementDatas::onChangeAchivementCallback.Add(
        engine::EventKey::Tag(&order), [&](AchievementData*) {
            if (order.empty() || order.back() != "achievements") order.push_back("achievements");
        });
    MissionHandler::DoMissionStep(MissionType::WIN_GAME, 1);
    // Both events are static and the handlers capture locals by reference, so they must be removed
    // before the test returns. The address of order serves as the key for adding and removing.
    UserMissionDatas::onChangeMissionCallback.Remove(engine::EventKey::Tag(&order));
    UserAchievementDatas::onChangeAchivementCallback.Remove(engine::EventKey::Tag(&order));
    EXPECT_EQ(order, (std::vector<std::string>{"daily", "pass daily", "pass weekly", "pass purchase",
                                               "achievements"}));
}

TEST_F(MissionScreensTest, AClaimedRowShowsDoneMovesLastAndCountsOneCompletedMission) {
    MissionDialogs* dialog = MissionDialogs::ShowDialog();
    ASSERT_NE(dialog, nullptr);
    run.kit.Frames(20);
    const std::vector<MissionItem*> rows = ActiveRows(dialog);
    ASSERT_EQ(rows.size(), daily->missions->size());
    MissionItem* loginRow = rows.front();  // claimable first: the fresh profile's login
    ASSERT_EQ(loginRow->missionData->type, MissionType::LOGIN);
    EXPECT_TRUE(loginRow->btClaim->activeSelf());
    EXPECT_FALSE(loginRow->btDoMission->activeSelf());
    EXPECT_EQ(loginRow->transform()->GetSiblingIndex(), 1);  // after the hidden template

    auto* pass = UserBattlePassDatas::Instance();
    pass->Unlock(true);
    MissionData* completed = nullptr;
    for (auto& m : *pass->purchaseMissionDatas->missions)
        if (m->type == MissionType::COMPLETE_MISSIONS) completed = m.get();
    ASSERT_NE(completed, nullptr);
    // The count is compared with its earlier value, so the test does not depend on it starting at
    // zero.
    const int64_t before = completed->currentValue;

    loginRow->ClickClaim();
    EXPECT_TRUE(Find(MissionType::LOGIN)->isClaim);
    EXPECT_TRUE(loginRow->btDone->activeSelf());
    EXPECT_TRUE(loginRow->panelDone->activeSelf());
    EXPECT_FALSE(loginRow->btClaim->activeSelf());
    EXPECT_EQ(loginRow->transform()->GetSiblingIndex(),
              static_cast<int>(loginRow->transform()->parent()->childCount()) - 1);
    EXPECT_EQ(completed->currentValue, before + 1);
    // A second press of the hidden claim button grants nothing more.
    const double coins = UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Coin).value;
    // Goes to the dialog's handler directly, past the row and its hidden button, so the repeat has
    // to be refused further down.
    dialog->OnClickClaimMission(loginRow->missionData);
    EXPECT_EQ(UserBoosters::Instance()->GetBoosterCommodity(BoosterType::Coin).value, coins);
}

// Rows are reused from show to show: the next showing still lists the claimable mission first,
// however the rows were left, and a count past its goal reads as the goal reached.
TEST_F(MissionScreensTest, AReopenedListShowsClaimableRowsFirstAndCountsStopAtTheGoal) {
    MissionDialogs* dialog = MissionDialogs::ShowDialog();
    ASSERT_NE(dialog, nullptr);
    run.kit.Frames(20);
    MissionItem* loginRow = ActiveRows(dialog).front();
    ASSERT_EQ(loginRow->missionData->type, MissionType::LOGIN);
    loginRow->ClickClaim();  // the login's row goes last
    dialog->OnCloseDialog();
    run.kit.Frames(20);

    MissionData* coins = nullptr;  // any running mission with a goal: it is counted far past it
    for (auto& m : *daily->missions)
        if (!coins && !m->isClaim && m->GoalValue() > 0 && !m->IsCanClaim()) coins = m.get();
    ASSERT_NE(coins, nullptr);
    // Always beyond a positive goal: a goal of 3 gives 29, which must read as 3/3. The field is
    // written directly, so the next showing has to pick the value up by itself.
    coins->currentValue = coins->GoalValue() * 7 + 8;
    ASSERT_NE(MissionDialogs::ShowDialog(), nullptr);
    run.kit.Frames(20);
    // The topmost row is found by its smallest sibling index, because the claimed row was moved
    // among its siblings and the items order does not tell the position.
    MissionItem* first = nullptr;
    for (MissionItem* row : ActiveRows(dialog))
        if (!first || row->transform()->GetSiblingIndex() < first->transform()->GetSiblingIndex())
            first = row;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->missionData, coins);
    EXPECT_EQ(first->progress->txtProgress->text(),
              std::to_string(coins->GoalValue()) + "/" + std::to_string(coins->GoalValue()));
}

TEST_F(MissionScreensTest, AShowWithFewerMissionsThanRowsShowsOnlyAsManyAndTheResetTextCounts) {
    engine::Clock::SetFixed(
        engine::DateTime::Parse("2026-01-01T18:56:40Z").value());  // 5 h 3 min 20 s to midnight
    MissionDialogs* dialog = MissionDialogs::ShowDialog();
    ASSERT_NE(dialog, nullptr);
    // No frame has run since the show, so ShowDialog itself must have filled the text. The clock
    // is fixed beforehand for that reason.
    EXPECT_NE(dialog->txtTimeEnd->text().find("05:03:20"), std::string::npos) << dialog->txtTimeEnd->text();
    const std::size_t built = dialog->items.size();
    dialog->ClickCloseDialog();
    run.kit.Frames(30);
    // The list shrinks only while the dialog is closed; the next show must bind the rows again, as
    // old mission pointers may no longer be valid.
    daily->missions->resize(2);
    ASSERT_NE(MissionDialogs::ShowDialog(), nullptr);
    EXPECT_EQ(ActiveRows(dialog).size(), 2u);
    // Surplus rows are hidden and kept, not destroyed.
    EXPECT_EQ(dialog->items.size(), built);
}

TEST_F(MissionScreensTest, APurchaseRowWithoutThePaidPassShowsTheLockAndItsClaimDoesNothing) {
    auto* pass = UserBattlePassDatas::Instance();
    pass->Unlock(true);
    MissionData* mission = pass->purchaseMissionDatas->missions->front().get();
    // With the goal reached, only the missing paid pass can hold the claim back.
    mission->currentValue = mission->GoalValue();
    auto* row = engine::GameObject::Create("Row")->AddComponent<PurchaseMissionItem>();
    // Assigned before ParseData, which sets the lock's visibility.
    row->btNeedActivePass = engine::GameObject::Create("Lock");
    int claims = 0;
    row->ParseData(mission, nullptr, [&](MissionData*) { ++claims; });
    EXPECT_TRUE(row->btNeedActivePass->activeSelf());
    row->ClickClaim();
    EXPECT_EQ(claims, 0);
    pass->PurchaseBattlePass();
    // The row drops its lock on this callback, without a second ParseData.
    UserBattlePassDatas::onUnlockCallback.Invoke(true);
    EXPECT_FALSE(row->btNeedActivePass->activeSelf());
    row->ClickClaim();
    EXPECT_EQ(claims, 1);
}

TEST_F(MissionScreensTest, TheHomeButtonsBadgeFollowsTheClaimableDailyMissions) {
    auto* icon = engine::GameObject::Create("MissionIcon")->AddComponent<MissionIcon>();
    icon->panelNoti = engine::GameObject::Create("Badge");
    icon->CheckNoti();
    EXPECT_TRUE(icon->panelNoti->activeSelf());  // the fresh profile's login
    // The loop walks the live list, so it relies on ClaimMission marking entries without adding or
    // removing any. From here on the badge must follow by itself, as CheckNoti is not called
    // again.
    for (auto& m : *daily->missions)
        if (m->IsCanClaim()) daily->ClaimMission(*m->guidId);
    EXPECT_FALSE(icon->panelNoti->activeSelf());
    auto open =
        std::find_if(daily->missions->begin(), daily->missions->end(), [](auto& m) { return !m->isClaim; });
    ASSERT_NE(open, daily->missions->end());
    // Adding the full goal makes the mission claimable whatever progress it already had.
    daily->DoMissionByType((*open)->type, (*open)->GoalValue());
    EXPECT_TRUE((*open)->IsCanClaim());
    EXPECT_TRUE(icon->panelNoti->activeSelf());
}

}  // namespace
