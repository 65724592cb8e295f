/*
 * Keeps the process-wide advertising id service behind a mutex and implements the desktop form,
 * which reads its id from the environment.
 */
#include "platform/services/AdvertisingIdService.h"

#include <cstdlib>
#include <mutex>
#include "platform/core/FreshGame.h"

namespace engine {

namespace {

std::mutex mutex;
std::shared_ptr<AdvertisingIdService>& Slot() {
    static std::shared_ptr<AdvertisingIdService> service = std::make_shared<DesktopAdvertisingIdService>();
    return service;
}

}  // namespace

AdvertisingIdService& AdvertisingIdService::Installed() {
    std::lock_guard lock(mutex);
    // The lock covers the lookup, not the calls made through the reference.
    return *Slot();
}

void AdvertisingIdService::Install(std::shared_ptr<AdvertisingIdService> service) {
    std::lock_guard lock(mutex);
    // Null puts a new desktop form in the slot, so Installed can dereference it without a check.
    Slot() = service ? std::move(service) : std::make_shared<DesktopAdvertisingIdService>();
}

std::optional<std::string> DesktopAdvertisingIdService::GetAdvertisingId() {
    const char* id = std::getenv("KELVORA_ADVERTISING_ID");
    // A variable set to empty text counts as no id.
    if (!id || !*id) return std::nullopt;
    return std::string(id);
}

namespace {
// A fresh game has the local stand-in again.
const FreshGame::Entry freshService{[] { AdvertisingIdService::Install(nullptr); }};
}  // namespace

}  // namespace engine
