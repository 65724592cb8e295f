/*
 * Keeps the one game-services object that callers ask for the local player. Installed reads the
 * slot and Install replaces it under the same mutex, and the desktop form answers with an empty
 * user.
 */
#include "platform/services/GameServicesService.h"

#include <mutex>

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

std::mutex slotMutex;
std::shared_ptr<GameServicesService>& Slot() {
    static std::shared_ptr<GameServicesService> service = std::make_shared<DesktopGameServicesService>();
    return service;
}

}  // namespace

GameServicesService& GameServicesService::Installed() {
    std::lock_guard lock(slotMutex);
    return *Slot();
}

void GameServicesService::Install(std::shared_ptr<GameServicesService> service) {
    std::lock_guard lock(slotMutex);
    // A null service puts in a new desktop form whose told flag is false, so its log line can
    // appear once more.
    Slot() = service ? std::move(service) : std::make_shared<DesktopGameServicesService>();
}

GameServicesUser DesktopGameServicesService::LocalUser() {
    if (!told) {
        told = true;
        Log::Info("game services: this desktop build has no platform sign-in; nobody is signed in");
    }
    return {};
}

namespace {
// A fresh game has the local stand-in again.
const FreshGame::Entry freshService{[] { GameServicesService::Install(nullptr); }};
}  // namespace

}  // namespace engine
