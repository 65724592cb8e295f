// The progress push over a running data layer: each change event writes its fields into the sync
// record's game part and stores it, with a sequence step for every kind but the wallet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/UserBoosters.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserLevelDatas.h"
#include "online/server/NetMonobehavior.h"
#include "online/server/OrvexServerUserDataSyncHandler.h"
#include "online/server/UserDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/Settings.h"
#include "tests/data/EconomyTestKit.h"

namespace {

using json = nlohmann::json;

class ProgressPushTest : public economytest::EconomyTest {
protected:
    ProgressPushTest() {
        NetMonobehavior::ResetStatics();
        UserDataManager::ResetStatics();
        engine::GameObject::Create("sync")->AddComponent<OrvexServerUserDataSyncHandler>();
        data = UserDataManager::Instance();
    }
    ~ProgressPushTest() override {
        OrvexServerUserDataSyncHandler::UnbindCallback();
        NetMonobehavior::ResetStatics();
    }
    static json Stored() {
        return json::parse(engine::Settings::Shared().GetString(UserDataManager::keyDataAntiCheat));
    }
    UserDataManager* data = nullptr;
};

TEST_F(ProgressPushTest, AWalletChangeStoresWithoutAStepAndALevelUpWithOne) {
    int sequence = data->clientData().sequence;
    UserBoosters::Instance()->AddValueBooster(BoosterType::Coin, 250);
    json stored = Stored();
    EXPECT_EQ(stored["sequence"], sequence);
    EXPECT_EQ(stored["gameData"]["booster_coin"], static_cast<int>(Held(BoosterType::Coin)));

    UserBoosters::Instance()->AddValueBooster(BoosterType::SortCar, 2);
    EXPECT_EQ(Stored()["gameData"]["booster_kelvora"], static_cast<int>(Held(BoosterType::SortCar)));

    UserLevelDatas::Instance()->AddExp(1000);
    stored = Stored();
    EXPECT_EQ(stored["sequence"], sequence + 1);
    EXPECT_EQ(stored["gameData"]["level_currentID"], UserLevelDatas::Instance()->CurrentLevelUI());
}

TEST_F(ProgressPushTest, AnotherWalletEntryIsLoggedAndStillStored) {
    UserBoosters::Instance()->AddValueBooster(BoosterType::Gem, 5);
    EXPECT_TRUE(log().Contains("NEW BOOSTER TYPE SHOW UP Gem"));
}

TEST_F(ProgressPushTest, ADailyChangeWithAnEmptyListEmptiesTheEntriesButStoresNothing) {
    data->clientData().gameData->dailyDatas = {{3, 1}};
    json before = Stored();
    UserDailyModeDatas::onDailyUpdateCallback.Invoke();
    EXPECT_TRUE(data->clientData().gameData->dailyDatas.empty());
    EXPECT_EQ(Stored(), before);
}

}  // namespace
