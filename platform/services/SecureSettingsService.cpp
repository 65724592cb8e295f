/*
 * Keeps the one process-wide settings service behind a mutex and reads the desktop Android id from
 * the environment. The slot is filled on first use and Install turns null into a desktop service,
 * so Installed has an object to return.
 */
#include "platform/services/SecureSettingsService.h"

#include <cstdlib>
#include <mutex>
#include "platform/core/FreshGame.h"

namespace engine {

namespace {

std::mutex mutex;
std::shared_ptr<SecureSettingsService>& Slot() {
    static std::shared_ptr<SecureSettingsService> service = std::make_shared<DesktopSecureSettingsService>();
    return service;
}

}  // namespace

SecureSettingsService& SecureSettingsService::Installed() {
    std::lock_guard lock(mutex);
    // The lock covers the lookup only; do not keep the reference across an Install, which may
    // destroy the object.
    return *Slot();
}

void SecureSettingsService::Install(std::shared_ptr<SecureSettingsService> service) {
    std::lock_guard lock(mutex);
    Slot() = service ? std::move(service) : std::make_shared<DesktopSecureSettingsService>();
}

std::optional<std::string> DesktopSecureSettingsService::GetAndroidId() {
    const char* id = std::getenv("KELVORA_ANDROID_ID");
    if (!id || !*id) return std::nullopt;
    return std::string(id);
}

namespace {
// A fresh game has the local stand-in again.
const FreshGame::Entry freshService{[] { SecureSettingsService::Install(nullptr); }};
}  // namespace

}  // namespace engine
