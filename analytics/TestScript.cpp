/*
 * Sends fixed sample records through DWHLog, one for each handler; the handlers share no state of
 * their own and can run in any order.
 */
#include "analytics/TestScript.h"

#include <string>

#include "analytics/WarehouseServices.h"
#include "online/sdk/FPlayerInfoRepo.h"

void TestScript::SendResourceLog() {
    FPlayerInfoRepo::SetMaxPassedLevel(1);
    DWHLog::Log().ResourceLog(FlowType::Source, "campaign_dropingame", "startgame", "gold", 186);
}

void TestScript::SendInAppLog() {
    // A made-up order and token of the store's shapes; no store ever issued them.
    const std::string token = "demo." + std::string(118, 'x');
    // The token is 123 characters long: the 5 of "demo." and 118 fillers.
    DWHLog::Log().InAppLog("inapp_gem_50usd", "KRW", 60000, "GPA.0000-0000-0000-00000", token, "Purchased");
}

void TestScript::SendLevelLog() {
    DWHLog::Log().LevelLog(1, 154, 3, "normal", LevelStatus::Fail);
}

void TestScript::SendAdLog() {
    DWHLog::Log().AdsLog(1, AdType::Reward, "Revive_Player");
}
