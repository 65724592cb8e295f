#pragma once
// The publisher's mediation layer. OrvexMediation is the static facade the ad facade calls;
// OrvexMediationCore owns the two services (banner, interstitial and rewarded ads over the
// mediation network; app-open ads over the mobile ads network), starts them and routes every
// request. Before the first start every request logs "initialize = false" and is refused.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/OrvexMediationSettings.h"
#include "platform/services/AnalyticsService.h"

class IronSourceService;
class GoogleMobileAdsService;
class OrvexLifecycleEvents;

class OrvexMediation {
public:
    static void InitMediation(bool isConsent);
    static void ShowBanner();
    static void HideBanner();
    static bool IsInterstitialReady();
    static void ShowInterstitial(std::function<void()> onInterstitialClosed, std::function<void()> onFail,
                                 const std::string& where, int level);
    static bool IsRewardedVideoReady();
    static void ShowRewardedVideo(std::function<void()> onRewardedComplete, std::function<void()> onFail,
                                  const std::string& where, int level, bool showRewardInstead);
    static void DisableAppOpenAds();

    // The analytics event through the backend manager and, once the SDK's analytics module has
    // started, straight to the analytics service as well: with both active it arrives twice.
    static void LogFirebase(const std::string& name,
                            const std::vector<engine::AnalyticsParameter>& parameters);
    static void LogFirebase(const std::string& name);
    static void LogFirebase(const std::string& name, const std::string& parameterName, int value);
    static void LogFirebase(const std::string& name, const std::string& parameterName,
                            const std::string& value);
    static void LogAppsFlyer(const std::string&) {}
    static void LogAdjust(const std::string&) {}
};

class OrvexMediationCore {
public:
    static void InitCore(const OrvexMediationSettings& settings, bool isConsent,
                         std::function<void()> success);
    static void InitCore(const OrvexMediationSettings& settings, std::function<void()> success);
    static void CreateEventsObject();
    static void GoogleMobileAdsRegisterEvents();
    static IronSourceService& GetMediation();
    static GoogleMobileAdsService& GetAppOpen();
    static void DisableAppOpenAds();

    static void ShowBanner();
    static void HideBanner();
    static bool IsInterstitialReady();
    static void ShowInterstitial(std::function<void()> onInterstitialClosed, std::function<void()> onFail,
                                 const std::string& where, int level);
    static bool IsRewardedVideoReady();
    static void ShowRewardedVideo(std::function<void()> onRewardedComplete, std::function<void()> onFail,
                                  const std::string& where, int level, bool showRewardInstead);

    static bool initialized() { return _initialized; }
    // Whether any full-screen ad of the layer is on screen now.
    static bool IsFullScreenAdShowing();
    // Forgets the services, the host object and the start (tests, a new run).
    static void ResetForRun();

private:
    static void OnApplicationAwakeEvent();
    static void OnApplicationDestroyEvent();

    static inline bool _initialized = false;
    // The two services, each made on first access and kept for the application's life.
    static std::unique_ptr<IronSourceService>& _mediationIronSource();
    static std::unique_ptr<GoogleMobileAdsService>& _mediationGMA();
};
