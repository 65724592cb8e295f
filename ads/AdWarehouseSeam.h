#pragma once
// What the mediation needs of the warehouse and analytics start-up, which sit above the ads in
// the build: the ad record of an interstitial or rewarded impression (FAdLog), the banner
// statistics (BannerLogStatistic::Log) and whether the SDK's analytics module has started
// (OrvexFirebase::isInitialize). The start-up puts the real ones in place; until then no record
// is written and the module reads as not started.
#include <functional>
#include <optional>
#include <string>

#include "online/sdk/AdType.h"
#include "platform/core/FreshGame.h"

class AdWarehouseSeam {
public:
    struct AdRecord {
        AdType type = AdType::Interstitial;
        std::string adWhere, adPrecision, adCountry;
        double adRev = 0;
        std::string adNetwork, adMediation;
        int level = 0;
        std::optional<double> adLtv;
    };
    struct Hooks {
        std::function<void(const AdRecord&)> sendAdLog;
        std::function<void(const AdRecord&)> logBanner;
        std::function<bool()> analyticsModuleReady;
    };

    static void Install(Hooks hooks) { hooks_() = std::move(hooks); }
    static const Hooks& Installed() { return hooks_(); }
    static void SendAdLog(const AdRecord& record) {
        if (hooks_().sendAdLog) hooks_().sendAdLog(record);
    }
    static void LogBanner(const AdRecord& record) {
        if (hooks_().logBanner) hooks_().logBanner(record);
    }
    static bool AnalyticsModuleReady() {
        return hooks_().analyticsModuleReady && hooks_().analyticsModuleReady();
    }

private:
    static Hooks& hooks_() {
        static engine::Fresh<Hooks> hooks;
        return hooks;
    }
};
