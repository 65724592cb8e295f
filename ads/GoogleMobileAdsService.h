#pragma once
// The mediation service of app-open ads, over the mobile ads network
// (platform/services/MobileAdsSdk.h): one app-open ad is kept loaded and shown when the player
// brings the application back to the foreground, while it is younger than 4 hours and app-open
// ads are allowed (the data-pool switch "f_remove_ads_mediation_GMA"). A foreground return while
// another full-screen ad of the layer is on screen shows nothing. Started by the mediation core
// only when the settings switch app-open ads on. The banner, interstitial and rewarded operations
// are not this service's: each logs that it is not implemented and does nothing.
#include <memory>
#include <optional>

#include "ads/MediationService.h"
#include "ads/OrvexMediationSettings.h"
#include "platform/core/DateTime.h"
#include "platform/services/MobileAdsSdk.h"

class GoogleMobileAdsService : public MediationService {
public:
    static constexpr const char* KEY_REMOVE_ADS = "f_remove_ads_mediation_GMA";
    static constexpr double kValidHours = 4.0;

    bool canShowAppOpen = true;
    engine::DateTime initTime, loadAppOpenTime, _expireTime;
    std::shared_ptr<engine::AppOpenAd> _appOpenAd;
    // Absent: not started (or a failed start); false: starting; true: started.
    static inline std::optional<bool> _isInitialized;

    ~GoogleMobileAdsService() override;

    void Init(const OrvexMediationSettings& settings);
    void OnAppStateChanged(engine::AppState state);
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd();
    void LoadAppOpenAd();
    void DisableAppOpenAds();
    // Forgets the start and the held ad (tests, a new run).
    void Reset();

    void UnregisterEvent() override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override;
    void ShowInterstitial(std::function<void()> onInterstitialClosed, std::function<void()> onFail,
                          const std::string& where, int level) override;
    bool IsRewardedVideoReady() override;
    void ShowRewardedVideo(std::function<void()> onRewardedComplete, std::function<void()> onFail,
                           const std::string& where, int level, bool showRewardInstead) override;

    bool isShowing() const { return showing_; }

private:
    void Debug(const std::string& line) const;
    void DebugError(const std::string& line) const;
    void DropAd();
    void Retry(engine::DateTime since, std::function<void()> action);
    static void NotImplemented(const char* operation);

    OrvexMediationSettings _settings;
    bool showing_ = false;
    int generation_ = 0;  // a new start or load makes earlier answers stale
};
