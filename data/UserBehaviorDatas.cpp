#include "data/UserBehaviorDatas.h"

// The counters listen to the game's ad, progress, VIP, mission, offer, reward-income, store and
// room events; those events belong to features built later, which subscribe the counters here.
void UserBehaviorDatas::Init() {
    BaseUserData::Init();
}

void UserBehaviorDatas::OpenGame() {
    _sessionSinceInstall += 1;
}

void UserBehaviorDatas::Save() {
    BaseUserData::Save();
}
