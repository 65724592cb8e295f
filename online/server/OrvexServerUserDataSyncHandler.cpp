/*
 * Keeps the game part of the sync record in step with the player's saved parts, in both
 * directions. Going out, a change event runs a Bind function, which copies current values into the
 * record through GetOrvexClientData and has UserDataManager store and send it. Coming in,
 * SyncServerToClient writes a server's game part over the saved parts. The handlers are static and
 * share one event key, so a rebind has to unbind first. Binding waits until SaveManager has loaded
 * the player's data.
 */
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

#include <algorithm>

namespace {

// One key for every handler: the push is bound once per run, not per component.
const int kBindingTag = 0;
// The key is built from the address of the tag, not its value, so each call gives the same key and
// Remove finds what Add registered.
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
    // Dropping the key first keeps one pending registration if Awake runs again on another
    // component before the data has loaded.
    SaveManager::UnRegisterCallbackOnDataLoaded(Key());
    SaveManager::RegisterCallbackOnDataLoaded(Key(), [] { BeginSessionAndBindCallback(); });
}

// Unbinding first lets this run again without leaving a second set of handlers that would push
// each change twice. It also drops the load callback, which has done its work once this runs.
void OrvexServerUserDataSyncHandler::BeginSessionAndBindCallback() {
    UnbindCallback();
    UserBoosters::callbackBoosters.Add(Key(), [](BoosterCommodity entry) { BindBooster(entry); });
    UserBattlePassDatas::onBattePassChangeProgress.Add(Key(), [] { BindBattlePass(); });
    // The event's arguments are ignored: BindLevel reads the level from UserLevelDatas itself, so
    // the record gets whatever is current when the handler runs.
    UserLevelDatas::onLevelCallback.Add(Key(), [](int32_t, int64_t, int64_t) { BindLevel(); });
    UserStoreDatas::onStoreCallback.Add(Key(), [](UserStoreData&) { BindStore(); });
    UserWinStreakData::_onUpdateStrealCallback.Add(Key(), [] { BindWinstreak(); });
    UserDailyModeDatas::onDailyUpdateCallback.Add(Key(), [] { BindDailyChallenge(); });
    UserGameDatas::OnUserRatedCallback.Add(Key(), [] { BindRate(); });
}

// Has to mirror the list in BeginSessionAndBindCallback: an event added there but not removed here
// would keep its old handler across a rebind.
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

// Creates the game part on first use, so the result is never null. The pointer leads into the
// record held by UserDataManager and must not be kept, because replacing or resetting that game
// part would leave it dangling.
GameData* OrvexServerUserDataSyncHandler::GetOrvexClientData() {
    ClientData& record = UserDataManager::Instance()->clientData();
    if (!record.gameData) record.gameData.emplace();
    return &*record.gameData;
}

// Copies only the booster that changed; the other amounts keep what the record already holds. The
// pairs of type and field must match those in SyncServerToClient, or an amount would come back
// from the server as a different booster.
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
        // An unmapped type changes no field, yet the record is still stored and pushed below.
        default:
            engine::Log::Error("NEW BOOSTER TYPE SHOW UP " + std::string(engine::EnumName(entry.type)));
            break;
    }
    // Boosters are the one kind of change pushed with increaseSequence false; the other handlers
    // pass true.
    StoreAndPush(false);
}

void OrvexServerUserDataSyncHandler::BindBattlePass() {
    GameData* data = GetOrvexClientData();
    // Without a pass instance the three fields keep their earlier values, and the push still goes
    // out.
    if (UserBattlePassDatas* pass = UserBattlePassDatas::Instance()) {
        data->pass_isBought = pass->IsPurchasePro();
        data->pass_currentStep = pass->CurrentStep();
        data->pass_claimedStep = pass->LastestClaimedIndex();
    }
    StoreAndPush(true);
}

void OrvexServerUserDataSyncHandler::BindLevel() {
    // The record is touched only when there is level data, so a missing instance neither creates
    // the game part nor overwrites the stored level.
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
    // The list is rebuilt from nothing each time, so days no longer in the saved data leave the
    // record too.
    data->dailyDatas.clear();
    // With no saved days the total and the emptied list stay in the record in memory; this call
    // neither stores nor pushes them.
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

// Overwrites local progress without comparing it, so the caller decides beforehand that the
// server's copy wins. A part whose instance is missing is skipped and the rest are still written.
void OrvexServerUserDataSyncHandler::SyncServerToClient(const GameData& gameData) {
    // These sets raise the wallet's change event, so while the handlers are bound they come back
    // through BindBooster, which writes the record and pushes it.
    if (UserBoosters* wallet = UserBoosters::Instance()) {
        wallet->SetValueBooster(BoosterType::Coin, gameData.booster_coin);
        wallet->SetValueBooster(BoosterType::SkipadsTicket, gameData.booster_skipit);
        wallet->SetValueBooster(BoosterType::SortCar, gameData.booster_kelvora);
        wallet->SetValueBooster(BoosterType::SortPassenger, gameData.booster_mobsort);
        wallet->SetValueBooster(BoosterType::Helicopter, gameData.booster_helicopter);
        wallet->SetValueBooster(BoosterType::WheelTicket, gameData.booster_wheelticket);
    }
    if (UserBattlePassDatas* pass = UserBattlePassDatas::Instance()) {
        pass->currentStep = gameData.pass_currentStep;
        pass->isPurchase = gameData.pass_isBought;
        auto& steps = pass->GetBattlePassStep();
        // The clamp has to come before the cast: -1 turned into an unsigned size would be huge,
        // and the loop would then mark every step as claimed. With 3 claimed and 10 steps, indexes
        // 0 to 2 are marked.
        const auto claimed = static_cast<std::size_t>(std::max(gameData.pass_claimedStep, 0));
        for (std::size_t i = 0; i < std::min(steps.size(), claimed); ++i) {
            if (!steps[i]) continue;
            if (steps[i]->free) steps[i]->free->status = RewardStepStatus::CLAIM;
            // The pro reward counts as claimed only for a bought pass; otherwise its status stays
            // as it was.
            if (gameData.pass_isBought && steps[i]->pro) steps[i]->pro->status = RewardStepStatus::CLAIM;
        }
        pass->Save();
    }
    if (UserLevelDatas* level = UserLevelDatas::Instance()) {
        level->SetCurrentLevelUi(gameData.level_currentID);
        level->Save();
    }
    if (UserStoreDatas* store = UserStoreDatas::Instance()) {
        store->isRemoveAds = gameData.store_isNoAds;
        store->Save();
    }
    if (UserWinStreakData* streak = UserWinStreakData::Instance()) {
        streak->currentStreak = gameData.game_streak;
        streak->Save();
    }
    if (UserDailyModeDatas* daily = UserDailyModeDatas::Instance()) {
        daily->totalPoint = gameData.daily_totalPoint;
        if (daily->dailyDatas) {
            auto& saved = *daily->dailyDatas;
            for (std::size_t i = 0; i < std::min(saved.size(), gameData.dailyDatas.size()); ++i) {
                const auto& server = gameData.dailyDatas[i];
                for (auto& entry : saved) {
                    // Days are paired by date, not by position, since the two lists may be ordered
                    // differently. The server's levelID holds the date that BindDailyChallenge put
                    // there, and a day with no local entry is passed over rather than added.
                    if (entry && entry->Date() == server.levelID) {
                        entry->clearCount = server.clearCount;
                        break;
                    }
                }
            }
        }
        daily->Save();
    }
    if (UserGameDatas* game = UserGameDatas::Instance()) {
        game->isUserRate5Stars = gameData.rate_isRated;
        game->Save();
    }
}
