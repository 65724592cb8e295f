#include "online/server/OrvexServerUserDataSyncHandler.h"

#include "data/SaveManager.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserBoosters.h"
#include "data/UserDailyModeDatas.h"
#include "data/UserGameDatas.h"
#include "data/UserLevelDatas.h"
#include "data/UserStoreDatas.h"
#include "online/server/UserDataManager.h"
#include "platform/codec/EnumNames.h"
#include "platform/core/Log.h"

namespace {

// One key for every handler: the push is bound once per run, not per component.
const int kBindingTag = 0;
engine::EventKey Key() {
    return engine::EventKey::Tag(&kBindingTag);
}

void StoreAndPush(bool increaseSequence) {
    UserDataManager::Instance()->SaveDataToLocalLocalAndServer(increaseSequence);
}

}  // namespace

void OrvexServerUserDataSyncHandler::Awake() {
    if (SaveManager::isLoadDataDone) {
        BeginSessionAndBindCallback();
        return;
    }
    SaveManager::UnRegisterCallbackOnDataLoaded(Key());
    SaveManager::RegisterCallbackOnDataLoaded(Key(), [] { BeginSessionAndBindCallback(); });
}

void OrvexServerUserDataSyncHandler::BeginSessionAndBindCallback() {
    UnbindCallback();
    UserBoosters::callbackBoosters.Add(Key(), [](BoosterCommodity entry) { BindBooster(entry); });
    UserBattlePassDatas::onBattePassChangeProgress.Add(Key(), [] { BindBattlePass(); });
    UserLevelDatas::onLevelCallback.Add(Key(), [](int32_t, int64_t, int64_t) { BindLevel(); });
    UserStoreDatas::onStoreCallback.Add(Key(), [](UserStoreData&) { BindStore(); });
    UserWinStreakData::_onUpdateStrealCallback.Add(Key(), [] { BindWinstreak(); });
    UserDailyModeDatas::onDailyUpdateCallback.Add(Key(), [] { BindDailyChallenge(); });
    UserGameDatas::OnUserRatedCallback.Add(Key(), [] { BindRate(); });
}

void OrvexServerUserDataSyncHandler::UnbindCallback() {
    SaveManager::UnRegisterCallbackOnDataLoaded(Key());
    UserBoosters::callbackBoosters.Remove(Key());
    UserBattlePassDatas::onBattePassChangeProgress.Remove(Key());
    UserLevelDatas::onLevelCallback.Remove(Key());
    UserStoreDatas::onStoreCallback.Remove(Key());
    UserWinStreakData::_onUpdateStrealCallback.Remove(Key());
    UserDailyModeDatas::onDailyUpdateCallback.Remove(Key());
    UserGameDatas::OnUserRatedCallback.Remove(Key());
}

GameData* OrvexServerUserDataSyncHandler::GetOrvexClientData() {
    ClientData& record = UserDataManager::Instance()->clientData();
    if (!record.gameData) record.gameData.emplace();
    return &*record.gameData;
}

void OrvexServerUserDataSyncHandler::BindBooster(const BoosterCommodity& entry) {
    GameData* data = GetOrvexClientData();
    auto value = static_cast<int32_t>(entry.value);
    switch (entry.type) {
        case BoosterType::Coin:
            data->booster_coin = value;
            break;
        case BoosterType::SortCar:
            data->booster_kelvora = value;
            break;
        case BoosterType::SortPassenger:
            data->booster_mobsort = value;
            break;
        case BoosterType::Helicopter:
            data->booster_helicopter = value;
            break;
        case BoosterType::WheelTicket:
            data->booster_wheelticket = value;
            break;
        case BoosterType::SkipadsTicket:
            data->booster_skipit = value;
            break;
        default:
            engine::Log::Error("NEW BOOSTER TYPE SHOW UP " + std::string(engine::EnumName(entry.type)));
            break;
    }
    StoreAndPush(false);
}

void OrvexServerUserDataSyncHandler::BindBattlePass() {
    GameData* data = GetOrvexClientData();
    if (UserBattlePassDatas* pass = UserBattlePassDatas::Instance()) {
        data->pass_isBought = pass->IsPurchasePro();
        data->pass_currentStep = pass->CurrentStep();
        data->pass_claimedStep = pass->LastestClaimedIndex();
    }
    StoreAndPush(true);
}

void OrvexServerUserDataSyncHandler::BindLevel() {
    if (UserLevelDatas* level = UserLevelDatas::Instance())
        GetOrvexClientData()->level_currentID = level->CurrentLevelUI();
    StoreAndPush(true);
}

void OrvexServerUserDataSyncHandler::BindStore() {
    if (UserStoreDatas* store = UserStoreDatas::Instance())
        GetOrvexClientData()->store_isNoAds = store->IsRemoveAds();
    StoreAndPush(true);
}

void OrvexServerUserDataSyncHandler::BindWinstreak() {
    if (UserWinStreakData* streak = UserWinStreakData::Instance())
        GetOrvexClientData()->game_streak = static_cast<int32_t>(streak->currentStreak);
    StoreAndPush(true);
}

void OrvexServerUserDataSyncHandler::BindDailyChallenge() {
    GameData* data = GetOrvexClientData();
    UserDailyModeDatas* daily = UserDailyModeDatas::Instance();
    data->daily_totalPoint = daily ? daily->TotalPoint() : 0;
    data->dailyDatas.clear();
    if (!daily || !daily->dailyDatas || daily->dailyDatas->empty()) return;
    for (const auto& entry : *daily->dailyDatas)
        if (entry) data->dailyDatas.push_back({entry->Date(), entry->ClearCount()});
    StoreAndPush(true);
}

void OrvexServerUserDataSyncHandler::BindRate() {
    if (UserGameDatas* game = UserGameDatas::Instance())
        GetOrvexClientData()->rate_isRated = game->isUserRate5Stars;
    StoreAndPush(true);
}
