/*
 * Keeps the advertising id behind a mutex, so other threads can read it while the start-up routine
 * replaces it.
 */
#include "online/sdk/OrvexAdvertisingId.h"

#include "online/sdk/FDataPool.h"
#include "online/sdk/FPlayerInfoRepo.h"
#include "platform/services/AdvertisingIdService.h"

std::string OrvexAdvertisingId::orvexAdvertisingId() {
    std::lock_guard lock(mutex);
    return id;
}

void OrvexAdvertisingId::SetOrvexAdvertisingId(std::string value) {
    std::lock_guard lock(mutex);
    id = std::move(value);
}

FEnumerator OrvexAdvertisingId::Init() {
    // The stored id goes in before the platform is asked, so readers already have it if the call
    // below throws or gives nothing.
    SetOrvexAdvertisingId(FDataPool::Instance().GetOrSet<std::string>(ORVEX_ADVERTISING_ID, ""));
    try {
        if (auto current = engine::AdvertisingIdService::Installed().GetAdvertisingId()) {
            SetOrvexAdvertisingId(*current);
            FDataPool::Instance().Save(ORVEX_ADVERTISING_ID, *current);
            FPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", *current);
        }
    } catch (...) {
    }
    co_yield nullptr;
}
