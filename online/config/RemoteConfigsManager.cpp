/*
 * Serves one integer from memory or from Settings, with isLoadRemoteConfig deciding which the
 * getter uses.
 */
#include "online/config/RemoteConfigsManager.h"

#include "platform/core/FreshGame.h"
#include "platform/storage/Settings.h"

int32_t RemoteConfigsManager::UserType() {
    if (isLoadRemoteConfig) return userType;
    engine::Settings& stored = engine::Settings::Shared();
    // An absent key gives 0 and leaves userType as it was.
    if (!stored.HasKey(KEY_USER_TYPE)) return 0;
    userType = stored.GetInt(KEY_USER_TYPE, 0);
    return userType;
}

void RemoteConfigsManager::UserType(int32_t value) {
    userType = value;
    engine::Settings& stored = engine::Settings::Shared();
    stored.SetInt(KEY_USER_TYPE, value);
    stored.Save();
}

// Leaves the stored key alone: after UserType(3) and a reset, the getter still returns 3.
void RemoteConfigsManager::ResetForRun() {
    isLoadRemoteConfig = false;
    userType = 0;
}

namespace {
// A fresh game has fetched no remote values.
const engine::FreshGame::Entry freshGame{&RemoteConfigsManager::ResetForRun};
}  // namespace
