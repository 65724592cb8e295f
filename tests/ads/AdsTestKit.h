#pragma once
// The ads layer over the scripted networks: a headless application, the scripted mediation,
// mobile ads and consent form, a recording analytics service and attribution, the warehouse
// records caught at the seam, mediation settings with every ad kind on, and the A/B cache empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdBannerScheduler.h"
#include "ads/AdWarehouseSeam.h"
#include "ads/AdsManager.h"
#include "ads/OrvexMediation.h"
#include "ads/OrvexMediationSettings.h"
#include "ads/OrvexUMP.h"
#include "online/config/CRemoteConfigManager.h"
#include "online/config/ConfigResponse.h"
#include "online/config/FConfigRepo.h"
#include "online/config/OrvexConfig.h"
#include "online/sdk/FDataPool.h"
#include "platform/core/GameObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/services/ConsentForm.h"
#include "platform/services/MediationSdk.h"
#include "platform/services/MobileAdsSdk.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "tests/support/HeadlessApp.h"

namespace adstest {

inline std::shared_ptr<OrvexMediationSettings> AllOn(bool appOpen = false) {
    auto settings = std::make_shared<OrvexMediationSettings>();
    settings->_appKeyAndroid = "android-key";
    settings->_appOpenIdAndroid = "app-open-unit";
    settings->_bannerIrs = settings->_interstitialIrs = settings->_rewardedIrs = true;
    settings->_appOpenIrs = appOpen;
    return settings;
}

// A/B values as a download would store them.
inline void SetAb(const nlohmann::ordered_json& configs) {
    ConfigResponse response;
    response.configs = configs;
    FConfigRepo::Save(response);
    OrvexConfig::ClearRecords();
}

// The analytics service, keeping each event's parameters in the order they were given.
class RecordingAnalytics : public engine::LocalAnalyticsService {
public:
    struct Logged {
        std::string name;
        std::vector<engine::AnalyticsParameter> parameters;
    };
    void LogEvent(const std::string& name,
                  const std::vector<engine::AnalyticsParameter>& parameters) override {
        logged.push_back({name, parameters});
        LocalAnalyticsService::LogEvent(name, parameters);
    }
    std::vector<Logged> logged;
};

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        engine::DataFolder::SetPath(kit.dataDir().Path());
        ResetAll();
        sdk = engine::ScriptedMediationSdk::InstallNew();
        mobile = engine::ScriptedMobileAdsSdk::InstallNew();
        consent = engine::ScriptedConsentForm::InstallNew();
        analytics = std::make_shared<RecordingAnalytics>();
        engine::AnalyticsService::Install(analytics);
        OrvexMediationSettings::Override(AllOn());
        SetAb(nlohmann::ordered_json::object());
        AdWarehouseSeam::Install({
            .sendAdLog = [this](const AdWarehouseSeam::AdRecord& r) { adLogs.push_back(r); },
            .logBanner = [this](const AdWarehouseSeam::AdRecord& r) { bannerLogs.push_back(r); },
            .analyticsModuleReady = [] { return true; },
        });
    }
    ~AdsFixture() override {
        ResetAll();
        SetAb(nlohmann::ordered_json::object());
    }
    static void ResetAll() { FDataPool::Instance().Delete("f_remove_ads_mediation_GMA"); }

    // Starts the mediation with consent and steps until the network reported its start.
    void StartMediation(bool consentGiven = true) {
        OrvexMediation::InitMediation(consentGiven);
        kit.Frames(3);
    }
    // The ad facade, made like the first scene's managers.
    AdsManager* MakeAdsManager() {
        auto* holder = engine::GameObject::Create("AdsManager");
        return holder->AddComponent<AdsManager>();
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->logged) names.push_back(event.name);
        return names;
    }

    testkit::HeadlessApp kit;
    std::shared_ptr<engine::ScriptedMediationSdk> sdk;
    std::shared_ptr<engine::ScriptedMobileAdsSdk> mobile;
    std::shared_ptr<engine::ScriptedConsentForm> consent;
    std::shared_ptr<RecordingAnalytics> analytics;
    std::vector<AdWarehouseSeam::AdRecord> adLogs;
    std::vector<AdWarehouseSeam::AdRecord> bannerLogs;
};

}  // namespace adstest
