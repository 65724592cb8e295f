/*
 * Turns a level unlock into saved state plus walk-through actions for the home queue. Install
 * hands the static handlers to LevelUnlockAction and UserBattlePassDatas, and Uninstall sets the
 * same entries to null. The handlers name each action as a string and go through Queue, which gets
 * the object from the makeUnlockAction hook, so nothing here depends on the action classes. The
 * order of the Queue calls is the order in which the walk-throughs are appended.
 */
#include "home/HomeLevelUnlocks.h"

#include "data/FeatureSeams.h"
#include "data/LevelConfigs.h"
#include "data/UserBattlePassDatas.h"
#include "data/UserEventDatas.h"
#include "data/UserIdleIncomeDatas.h"
#include "data/UserWheelDatas.h"
#include "home/DoActionManager.h"
#include "home/HomeFeatureSeams.h"
#include "platform/core/Log.h"

bool HomeLevelUnlocks::Queue(const std::string& className) {
    // nullptr is the fallback result, so an absent hook and a name the hook cannot build both end
    // in the warning below, and nothing is appended.
    std::shared_ptr<IDoAction> action =
        HomeFeatureSeams::Call<std::shared_ptr<IDoAction>, const std::string&>(HomeFeatureSeams::Get().makeUnlockAction,
                                                                               nullptr, className);
    if (!action) {
        engine::Log::Warning("HomeLevelUnlocks: " + className + " is not built yet; its walk-through is skipped");
        return false;
    }
    DoActionManager::AddAction(std::move(action));
    return true;
}

void HomeLevelUnlocks::QueueNewSeason() {
    // The results are ignored on purpose of independence: if the first pop-up cannot be built, the
    // second is still queued.
    Queue("DoNewBattlePassNewSession");
    Queue("DoBattlePassDetailDialog");
}

void HomeLevelUnlocks::UnlockShop(const UnlockLevelConfig&) {
    // The store itself was unlocked by the level track.
    for (const char* name : {"DoUnlockShop", "DoClickStoreItem", "DoOpenBag", "DoChangeTabHome"}) Queue(name);
}

void HomeLevelUnlocks::UnlockFeature(const UnlockLevelConfig& config) {
    switch (static_cast<LevelUnlockFeature>(config.id)) {
        case LevelUnlockFeature::Wheel:
            // A missing data object skips only the saved flag; the walk-through below is queued
            // either way.
            if (auto* wheels = UserWheelDatas::Instance()) wheels->Unlock(true);
            Queue("DoUnlockWheel");
            break;
        case LevelUnlockFeature::Event:
            if (auto* events = UserEventDatas::Instance()) events->Unlock(true);
            Queue("DoUnlockEvent");
            break;
        case LevelUnlockFeature::BattlePass:
            if (auto* pass = UserBattlePassDatas::Instance()) {
                // A season started by the unlock queues the pair itself and sets the flag.
                pass->Unlock(true);
                // Must be tested after Unlock. If the unlock started a season, the flag is already
                // set and the pair already queued, and queueing here again would show it twice.
                // Either way the pair precedes DoUnlockBattlePass.
                if (!pass->ShowNewPassDialog()) {
                    pass->SetShowNewPassSession();
                    QueueNewSeason();
                }
            }
            Queue("DoUnlockBattlePass");
            break;
        case LevelUnlockFeature::IdleIncome:
            if (auto* idle = UserIdleIncomeDatas::Instance()) idle->Unlock(true);
            Queue("DoUnlockIdleIncome");
            break;
        default:  // the shop has its own path; item stats and unknown ids change nothing
            break;
    }
}

void HomeLevelUnlocks::UnlockRoom(const UnlockLevelConfig&) {
    Queue("DoUnlockRoom");
    // The mission step counts at once, without waiting for the walk-through and even when Queue
    // returned false.
    MissionRouter::DoMissionStep(MissionType::UNLOCK_ROOM, 1);
}

void HomeLevelUnlocks::Install() {
    LevelUnlockAction::Install(LevelUnlockType::FEATURE, &UnlockFeature);
    LevelUnlockAction::Install(LevelUnlockType::ROOM, &UnlockRoom);
    // Read only through the track's queries: their actions do nothing.
    LevelUnlockAction::Install(LevelUnlockType::EVENT, [](const UnlockLevelConfig&) {});
    LevelUnlockAction::Install(LevelUnlockType::GAME_BOOSTER, [](const UnlockLevelConfig&) {});
    LevelUnlockAction::InstallShopUnlocked(&UnlockShop);
    UserBattlePassDatas::SetNewSeasonPresenter(&QueueNewSeason);
}

void HomeLevelUnlocks::Uninstall() {
    // Covers the same four types that Install fills; a type added there needs adding here too.
    for (LevelUnlockType type : {LevelUnlockType::FEATURE, LevelUnlockType::ROOM, LevelUnlockType::EVENT,
                                 LevelUnlockType::GAME_BOOSTER})
        LevelUnlockAction::Install(type, nullptr);
    LevelUnlockAction::InstallShopUnlocked(nullptr);
    UserBattlePassDatas::SetNewSeasonPresenter(nullptr);
}
