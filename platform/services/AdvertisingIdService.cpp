#include "platform/services/AdvertisingIdService.h"

#include <cstdlib>
#include <mutex>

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
    return *Slot();
}

void AdvertisingIdService::Install(std::shared_ptr<AdvertisingIdService> service) {
    std::lock_guard lock(mutex);
    Slot() = service ? std::move(service) : std::make_shared<DesktopAdvertisingIdService>();
}

std::optional<std::string> DesktopAdvertisingIdService::GetAdvertisingId() {
    const char* id = std::getenv("KELVORA_ADVERTISING_ID");
    if (!id || !*id) return std::nullopt;
    return std::string(id);
}

}  // namespace engine
