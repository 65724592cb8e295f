#pragma once
// The mediation service of banner, interstitial and rewarded ads, over the ad mediation network
// (platform/services/MediationSdk.h). It starts the network with the player's consent, loads and
// reloads ads, refuses interstitials below the A/B eCPM floor, turns the network's callbacks
// into the caller's completion actions, logs the ad analytics events and hands each paid
// impression to the ad-revenue records. One instance, owned by OrvexMediationCore.
//
// A rewarded ad completes once both its reward and its close have arrived: the close waits to
// the end of its frame for the reward, and then up to kRewardGraceSeconds of real time, so a
// reward the network reports a little after the close is not lost; a second reward or close
// grants nothing more. Only one full-screen ad is on screen at a time: a show asked while one is
// up is refused without a callback.
#include <functional>
#include <memory>
#include <string>

#include "ads/MediationService.h"
#include "ads/OrvexMediationSettings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Routine.h"
#include "platform/services/MediationSdk.h"

class IronSourceService : public MediationService {
public:
    static constexpr const char* BannerIrs = "banner";
    static constexpr const char* InterstitialIrs = "interstitial";
    static constexpr const char* RewardedVideoIrs = "rewarded_video";
    // The mediation's names in the analytics impression event and in the warehouse ad records.
    static constexpr const char* kPlatformName = "orvex_mediation";
    static constexpr const char* kMediationShortName = "OM";
    static constexpr double kRewardGraceSeconds = 1.0;
    static constexpr double kRetrySeconds = 5.0;

    ~IronSourceService() override;

    void Init(const OrvexMediationSettings& settings, bool isConsent, std::function<void()> success);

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

    bool IsUseBanner() const { return _settings._bannerIrs; }
    void DestroyBanner();
    void LoadRewardedVideo() {}
    void CheckFireRewardedEvent() {}

    bool isInitSuccessful() const { return _isInitSuccessful; }
    // A full-screen ad of this service is on screen (between its show and its close or failure).
    bool isFullScreenShowing() const { return fullScreenShowing_; }

    // Waits until kRetrySeconds of wall-clock time have passed since `since` (in scaled time),
    // or to the end of the frame when they have, then runs `success`. On the mediation's host.
    static engine::Routine WaitFor5Seconds(std::function<void()> success, engine::DateTime since);

    // The impression handler (also reached by tests with a record of their own).
    void OnImpressionDataReadyEvent(const std::optional<engine::MediationImpression>& impression);
    void AdLog(const engine::MediationImpression& impression);
    // A network's revenue that is negative or not a finite number is never reported anywhere.
    static bool IsReportableRevenue(double revenue);

private:
    void SdkInitializationCompletedEvent();
    void RegisterEvents();
    void OnRewardedClosed();
    engine::Routine WaitForReward(int showSerial);
    void Debug(const std::string& line) const;

    OrvexMediationSettings _settings;
    std::function<void()> _initSuccess;
    bool _isInitSuccessful = false;
    bool eventsRegistered_ = false;
    engine::DateTime loadBannerTime;
    std::function<void()> _onInterstitialClosed;
    std::function<void()> _onRewardedComplete;
    bool _isFinishVideo = false;
    bool fullScreenShowing_ = false;
    int rewardedSerial_ = 0;
    std::weak_ptr<engine::MediationSdk> eventsOn_;  // the network whose events the service hears
};
