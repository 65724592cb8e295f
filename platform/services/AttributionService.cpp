#include "platform/services/AttributionService.h"

#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceFrames.h"

namespace engine {
namespace {

std::shared_ptr<AttributionService>& InstalledAttribution() {
    static std::shared_ptr<AttributionService> service = std::make_shared<AttributionService>();
    return service;
}

std::shared_ptr<InstallReferrerService>& InstalledReferrer() {
    static std::shared_ptr<InstallReferrerService> service = std::make_shared<InstallReferrerService>();
    return service;
}

}  // namespace

void AttributionService::TrackEvent(const AttributionEvent& event) {
    events_.push_back(event);
    Log::Info("Attribution event " + event.token);
}

void AttributionService::TrackAdRevenue(const AttributionAdRevenue& record) {
    adRevenues_.push_back(record);
    Log::Info("Attribution ad revenue " + std::to_string(record.revenue) + " " + record.currency + " from " +
              record.adRevenueNetwork);
}

void AttributionService::Clear() {
    events_.clear();
    adRevenues_.clear();
}

AttributionService& AttributionService::Installed() {
    return *InstalledAttribution();
}

void AttributionService::Install(std::shared_ptr<AttributionService> service) {
    InstalledAttribution() = service ? std::move(service) : std::make_shared<AttributionService>();
}

void InstallReferrerService::GetInstallReferrer(std::function<void(const InstallReferrerResult&)> done) {
    InstallReferrerResult result = answer;
    ServiceFrames::After(1, InstalledReferrer(), [done = std::move(done), result] {
        if (done) done(result);
    });
}

InstallReferrerService& InstallReferrerService::Installed() {
    return *InstalledReferrer();
}

void InstallReferrerService::Install(std::shared_ptr<InstallReferrerService> service) {
    InstalledReferrer() = service ? std::move(service) : std::make_shared<InstallReferrerService>();
}

namespace {
// A fresh game has the local stand-in again.
const FreshGame::Entry freshService{[] {
    AttributionService::Install(nullptr);
    InstallReferrerService::Install(nullptr);
}};
}  // namespace

}  // namespace engine
