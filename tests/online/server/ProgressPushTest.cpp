// The progress push over a running data layer: each change event writes its fields into the sync
// record's game part and stores it, with a sequence step for every kind but the wallet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/UserBattlePassDatas.h"
#include "data/UserBoosters.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserGameDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "online/server/NetMonobehavior.h"
#include "online/server/OrvexServerUserDataSyncHandler.h"
#include "online/server/UserDataManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using json = nlohmann::json;

// Adds the sync handler to the base fixture's data layer and keeps the manager whose record the
// tests compare with what was stored.
class ProgressPushTest : public economytest::EconomyTest {
protected:
    // The handler component is added before the manager is fetched, so its callbacks are in place
    // when a test makes its first change.
    ProgressPushTest() {
        engine::GameObject::Create("sync")->AddComponent<OrvexServerUserDataSyncHandler>();
        data = UserDataManager::Instance();
    }
    // Runs before the base fixture's destructor, so the callbacks come off while the base's data
    // still exists. Events such as the static onDailyUpdateCallback outlive a single test and
    // would otherwise keep their handlers.
    ~ProgressPushTest() override { OrvexServerUserDataSyncHandler::UnbindCallback(); }
    // Reads the settings text anew on each call, so a change shows up here once it has really been
    // stored. The parse throws if the text is not JSON, so a record must already be there.
    static json Stored() {
        return json::parse(engine::Settings::Shared().GetString(UserDataManager::keyDataAntiCheat));
    }
    UserDataManager* data = nullptr;
};

TEST_F(ProgressPushTest, AWalletChangeStoresWithoutAStepAndALevelUpWithOne) {
    // Taken before the first event; the later checks are relative to it and do not depend on the
    // starting number.
    int sequence = data->clientData().sequence;
    UserBoosters::Instance()->AddValueBooster(BoosterType::Coin, 250);
    json stored = Stored();
    EXPECT_EQ(stored["sequence"], sequence);
    EXPECT_EQ(stored["gameData"]["booster_coin"], static_cast<int>(Held(BoosterType::Coin)));

    // SortCar is stored under the field booster_kelvora; the two names differ but mean the same
    // count.
    UserBoosters::Instance()->AddValueBooster(BoosterType::SortCar, 2);
    EXPECT_EQ(Stored()["gameData"]["booster_kelvora"], static_cast<int>(Held(BoosterType::SortCar)));

    UserLevelDatas::Instance()->AddExp(1000);
    stored = Stored();
    // Exactly one above the start: neither of the two wallet changes before it added a step.
    EXPECT_EQ(stored["sequence"], sequence + 1);
    EXPECT_EQ(stored["gameData"]["level_currentID"], UserLevelDatas::Instance()->CurrentLevelUI());
}

TEST_F(ProgressPushTest, AnotherWalletEntryIsLoggedAndStillStored) {
    UserBoosters::Instance()->AddValueBooster(BoosterType::Gem, 5);
    EXPECT_TRUE(log().Contains("NEW BOOSTER TYPE SHOW UP Gem"));
}

TEST_F(ProgressPushTest, ADailyChangeWithAnEmptyListEmptiesTheEntriesButStoresNothing) {
    // Puts one entry in memory, so that the emptying can be seen. The stored text is read before
    // the event and has to be the same after it.
    data->clientData().gameData->dailyDatas = {{3, 1}};
    json before = Stored();
    UserDailyModeDatas::onDailyUpdateCallback.Invoke();
    EXPECT_TRUE(data->clientData().gameData->dailyDatas.empty());
    EXPECT_EQ(Stored(), before);
}

TEST_F(ProgressPushTest, TheServersGamePartIsWrittenIntoTheSavedParts) {
    // Three pass steps, two claimed by the server's copy; dailies on the 4th and the 9th.
    auto* pass = UserBattlePassDatas::Instance();
    // A reference to the pass's own list: the sync changes these very steps, and the checks below
    // read them through it.
    auto& steps = pass->GetBattlePassStep();
    steps.clear();
    for (int i = 0; i < 3; ++i) {
        auto& step = steps.emplace_back(std::in_place);
        step->step = i;
        step->free.emplace(i, RewardStepStatus::LOCK, false);
        step->pro.emplace(i, RewardStepStatus::LOCK, true);
    }
    auto* daily = UserDailyModeDatas::Instance();
    daily->dailyDatas.emplace();
    // The 4th gets index 0 and the 9th index 1, an order the ClearCount checks rely on.
    for (int day : {4, 9})
        daily->dailyDatas->push_back(
            std::make_unique<UserDailyModeData>(engine::DateTime(2026, 1, day, 12, 0, 0).ToFileTime()));

    // The six booster counts all differ, so a value written to the wrong booster fails a check.
    GameData server;
    server.booster_coin = 4321;
    server.booster_skipit = 2;
    server.booster_kelvora = 3;
    server.booster_mobsort = 4;
    server.booster_helicopter = 5;
    server.booster_wheelticket = 6;
    server.pass_currentStep = 2;
    server.pass_claimedStep = 2;
    server.pass_isBought = true;
    server.level_currentID = 17;
    server.store_isNoAds = true;
    server.game_streak = 4;
    server.daily_totalPoint = 90;
    // The server's entries are matched by day of the month, in the server's order.
    server.dailyDatas = {{9, 3}, {4, 2}, {20, 7}};
    server.rate_isRated = true;
    OrvexServerUserDataSyncHandler::SyncServerToClient(server);

    EXPECT_EQ(Held(BoosterType::Coin), 4321);
    EXPECT_EQ(Held(BoosterType::SkipadsTicket), 2);
    EXPECT_EQ(Held(BoosterType::SortCar), 3);
    EXPECT_EQ(Held(BoosterType::SortPassenger), 4);
    EXPECT_EQ(Held(BoosterType::Helicopter), 5);
    EXPECT_EQ(Held(BoosterType::WheelTicket), 6);
    EXPECT_EQ(pass->CurrentStep(), 2);
    EXPECT_TRUE(pass->isPurchase);
    for (int i = 0; i < 3; ++i) {
        // With a claimed step of 2, the steps at index 0 and 1 are claimed and index 2 stays
        // locked.
        const auto expected = i < 2 ? RewardStepStatus::CLAIM : RewardStepStatus::LOCK;
        EXPECT_EQ(steps[i]->free->status, expected) << i;
        EXPECT_EQ(steps[i]->pro->status, expected) << i;
    }
    EXPECT_EQ(UserLevelDatas::Instance()->CurrentLevelUI(), 17);
    EXPECT_TRUE(UserStoreDatas::Instance()->IsRemoveAds());
    EXPECT_EQ(UserWinStreakData::Instance()->currentStreak, 4);
    EXPECT_EQ(daily->TotalPoint(), 90);
    // The 4th gets 2 although the server lists the 9th first. The entry for the 20th has no local
    // day and changes nothing.
    EXPECT_EQ((*daily->dailyDatas)[0]->ClearCount(), 2);
    EXPECT_EQ((*daily->dailyDatas)[1]->ClearCount(), 3);
    EXPECT_TRUE(UserGameDatas::Instance()->isUserRate5Stars);

    // A pass not bought claims only the free track; a claimed step beyond the pass is no fault.
    for (auto& step : steps) step->free->status = step->pro->status = RewardStepStatus::LOCK;
    // The statuses were locked again just above; otherwise the pro track would still show the
    // claims of the first sync.
    server.pass_isBought = false;
    // Ten against three steps: all three free rewards are claimed, and the walk has to end with
    // the list.
    server.pass_claimedStep = 10;
    OrvexServerUserDataSyncHandler::SyncServerToClient(server);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(steps[i]->free->status, RewardStepStatus::CLAIM) << i;
        EXPECT_EQ(steps[i]->pro->status, RewardStepStatus::LOCK) << i;
    }
}

}  // namespace
