/*
 * Runs banner, interstitial and rewarded ads over one mediation network, from start-up to revenue
 * records. Init configures the network and hooks its completion event; that event registers the
 * other handlers and requests the first ads. Show calls store the caller's action and the
 * placement, and the network's later callbacks run that action and look the placement up. The
 * network is held by a weak reference, so once it is gone the calls through that reference do
 * nothing. The two full-screen formats share one on-screen flag, set by a show and cleared by its
 * close or failure.
 */
#include "ads/IronSourceService.h"

#include <cmath>
#include <sstream>

#include "ads/AdWarehouseSeam.h"
#include "ads/OrvexLifecycleEvents.h"
#include "ads/OrvexMediation.h"
#include "ads/OrvexMediationConstant.h"
#include "online/config/ConfigRecords.h"
#include "online/config/OrvexConfig.h"
#include "online/sdk/FDeviceInfoRepo.h"
#include "online/sdk/FGameObj.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace {

// Formats revenue for log lines: an ostringstream prints six significant digits by default, so
// 0.0123456789 reads 0.0123457. The analytics event and the ad record take the unrounded double
// instead.
std::string Revenue(const std::optional<double>& revenue) {
    if (!revenue) return "none";
    std::ostringstream text;
    text << *revenue;
    return text.str();
}

}  // namespace

// The network's handlers capture this object, so they have to be removed before it dies.
IronSourceService::~IronSourceService() {
    UnregisterEvent();
}

void IronSourceService::Debug(const std::string& line) const {
    if (_settings._debugLog) engine::Log::Info("IronSourceService > " + line);
}

// ---------------------------------------------------------------- start

void IronSourceService::Init(const OrvexMediationSettings& settings, bool isConsent,
                             std::function<void()> success) {
    // Only a completed start blocks another Init. A call made while a start is still pending
    // replaces the settings and the success action.
    if (_isInitSuccessful) return;
    // Runs from the completion event alone, so with no network on the device it is not called.
    _initSuccess = std::move(success);
    _settings = settings;
    engine::MediationSdk* sdk = engine::MediationSdk::Current();
    if (!sdk) {
        engine::Log::Error("IronSourceService > no mediation network on this device");
        return;
    }
    // Consent is given before the Init calls below, so the network has it when the formats start.
    sdk->SetConsent(isConsent);
    // Removing first leaves one completion handler when Init is called again before the network
    // has answered.
    sdk->events.onSdkInitializationCompleted.Remove(engine::EventKey::Tag(this));
    sdk->events.onSdkInitializationCompleted.Add(engine::EventKey::Tag(this),
                                                 [this] { SdkInitializationCompletedEvent(); });
    // Must be set before the Init calls: RegisterEvents and the loads lock this reference when
    // completion arrives, and with it empty they would do nothing. Being weak, it does not prolong
    // the network's life.
    eventsOn_ = engine::MediationSdk::Shared();
    sdk->SetMetaData("is_child_directed", "false");
    sdk->ShouldTrackNetworkState(true);
    sdk->SetUserId(FDeviceInfoRepo::GetDeviceId());
    sdk->AdQualityInit(_settings._appKeyAndroid);
    // A format that is switched off is not initialised here. The same three flags decide which
    // handlers are registered and whether the ready checks can succeed.
    if (_settings._bannerIrs) sdk->Init(_settings._appKeyAndroid, BannerIrs);
    if (_settings._interstitialIrs) sdk->Init(_settings._appKeyAndroid, InterstitialIrs);
    if (_settings._rewardedIrs) sdk->Init(_settings._appKeyAndroid, RewardedVideoIrs);
    sdk->ValidateIntegration();
}

void IronSourceService::SdkInitializationCompletedEvent() {
    // Set before anything else because HideBanner returns early while it is false, and the banner
    // loaded below would then not be hidden.
    _isInitSuccessful = true;
    Debug("SdkInitializationCompletedEvent");
    // Handlers go in before the first loads, so the results of those loads are heard.
    RegisterEvents();
    if (_settings._bannerIrs) {
        // Loads the banner ahead of time and hides it at once; it stays hidden until ShowBanner is
        // called.
        LoadBanner();
        HideBanner();
    }
    if (_settings._interstitialIrs) LoadInterstitial();
    if (_initSuccess) _initSuccess();
}

void IronSourceService::RegisterEvents() {
    auto sdk = eventsOn_.lock();
    // The flag keeps a repeated completion event from adding the handlers twice. UnregisterEvent
    // clears it.
    if (!sdk || eventsRegistered_) return;
    eventsRegistered_ = true;
    auto& e = sdk->events;
    // One key derived from this object marks all its handlers, so UnregisterEvent can remove them
    // without touching other listeners.
    const engine::EventKey key = engine::EventKey::Tag(this);
    if (_settings._bannerIrs) {
        e.onBannerLoaded.Add(key, [this] { Debug("Banner loaded"); });
        e.onBannerLoadFailed.Add(key, [this](const engine::MediationError& error) {
            Debug("Banner load failed: " + error.description);
            // The retry delay counts from the start of the failed request, not from its failure: a
            // load that fails after 2 seconds is retried 3 seconds later, one that fails after 7
            // at the end of the frame. Without a host no retry is scheduled.
            if (OrvexLifecycleEvents* host = OrvexLifecycleEvents::Instance())
                host->StartCoroutine(WaitFor5Seconds([this] { LoadBanner(); }, loadBannerTime));
        });
        e.onBannerClicked.Add(key, [this] { Debug("Banner clicked"); });
        e.onBannerScreenPresented.Add(key, [this] { Debug("Banner screen presented"); });
        e.onBannerScreenDismissed.Add(key, [this] { Debug("Banner screen dismissed"); });
        e.onBannerLeftApplication.Add(key, [this] { Debug("Banner left application"); });
    }
    if (_settings._interstitialIrs) {
        e.onInterstitialReady.Add(key, [this](const engine::MediationAdInfo& info) {
            // Converts revenue per impression to revenue per thousand: 0.012 becomes 12. An ad
            // that reports no revenue leaves the previous value, which starts at 0, and
            // ShowInterstitial compares that value with the floor.
            if (info.revenue) eCPM_inter = *info.revenue * 1000.0;
            Debug("Interstitial ready, eCPM " + std::to_string(eCPM_inter));
            OrvexMediation::LogFirebase(OrvexMediationConstant::AD_INTER_LOAD_SUCCESS);
        });
        e.onInterstitialLoadFailed.Add(key, [this](const engine::MediationError& error) {
            Debug("Interstitial load failed: " + error.description);
            OrvexMediation::LogFirebase(OrvexMediationConstant::AD_INTER_LOAD_FAIL, error.description, "");
            LoadInterstitial();
        });
        e.onInterstitialOpened.Add(key, [this] {
            Debug("Interstitial opened");
            OrvexMediation::LogFirebase(OrvexMediationConstant::AD_INTER_SHOW);
            OrvexMediation::LogAppsFlyer(OrvexMediationConstant::AF_INTERS_DISPLAYED);
        });
        e.onInterstitialClicked.Add(key, [this] {
            Debug("Interstitial clicked");
            OrvexMediation::LogFirebase(OrvexMediationConstant::AD_INTER_CLICK);
        });
        e.onInterstitialShowFailed.Add(key, [this](const engine::MediationError& error) {
            Debug("Interstitial show failed: " + error.description);
            // Frees the full-screen slot; while it stays taken, later interstitial and rewarded
            // shows are refused.
            fullScreenShowing_ = false;
        });
        e.onInterstitialShowSucceeded.Add(key, [this] { Debug("Interstitial show succeeded"); });
        e.onInterstitialClosed.Add(key, [this] {
            Debug("Interstitial closed");
            // Cleared before the caller's action runs, so an action that asks for another ad is
            // not refused by the flag.
            fullScreenShowing_ = false;
            LoadInterstitial();
            // Taken out first: a second close of the same ad completes nothing more.
            auto closed = std::move(_onInterstitialClosed);
            // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
            // This happens before the call, because the action may start a new show that stores
            // its own callback here.
            _onInterstitialClosed = nullptr;
            if (closed) closed();
        });
    }
    if (_settings._rewardedIrs) {
        e.onRewardedAvailable.Add(key, [this] {
            Debug("Rewarded available");
            OrvexMediation::LogFirebase(OrvexMediationConstant::ADS_REWARD_LOAD);
        });
        e.onRewardedUnavailable.Add(key, [this] { Debug("Rewarded unavailable"); });
        e.onRewardedOpened.Add(key, [this] {
            Debug("Rewarded opened");
            OrvexMediation::LogFirebase(OrvexMediationConstant::ADS_REWARD_SHOW_SUCCESS);
            OrvexMediation::LogAppsFlyer(OrvexMediationConstant::AF_REWARDED_DISPLAYED);
        });
        e.onRewardedClosed.Add(key, [this] { OnRewardedClosed(); });
        e.onRewarded.Add(key, [this](const std::string& placement) {
            Debug("Rewarded " + placement);
            // Only records that the reward was earned. The caller's action runs from WaitForReward
            // after the close, so a reward that comes before the close is already marked when the
            // wait begins.
            _isFinishVideo = true;
            OrvexMediation::LogFirebase(OrvexMediationConstant::ADS_REWARD_COMPLETE, placement, "");
        });
        e.onRewardedShowFailed.Add(key, [this](const engine::MediationError& error) {
            Debug("Rewarded show failed: " + error.description);
            fullScreenShowing_ = false;
            OrvexMediation::LogFirebase(OrvexMediationConstant::ADS_REWARD_SHOW_FAIL, error.description, "");
        });
        e.onRewardedClicked.Add(key, [this](const std::string& placement) {
            Debug("Rewarded clicked " + placement);
            OrvexMediation::LogFirebase(OrvexMediationConstant::ADS_REWARD_CLICK, placement, "");
        });
    }
    // Not tied to a format flag: impressions of all formats arrive through this one event, and
    // AdLog tells them apart by ad unit.
    e.onImpressionDataReady.Add(key, [this](const std::optional<engine::MediationImpression>& data) {
        OnImpressionDataReadyEvent(data);
    });
}

// Removes the handlers of all formats whatever the settings say, along with the completion handler
// added in Init. A handler newly added in RegisterEvents needs its removal here too, since it
// would otherwise keep a pointer to this object.
void IronSourceService::UnregisterEvent() {
    auto sdk = eventsOn_.lock();
    if (!sdk) return;
    auto& e = sdk->events;
    const engine::EventKey key = engine::EventKey::Tag(this);
    e.onSdkInitializationCompleted.Remove(key);
    e.onBannerLoaded.Remove(key);
    e.onBannerLoadFailed.Remove(key);
    e.onBannerClicked.Remove(key);
    e.onBannerScreenPresented.Remove(key);
    e.onBannerScreenDismissed.Remove(key);
    e.onBannerLeftApplication.Remove(key);
    e.onInterstitialReady.Remove(key);
    e.onInterstitialLoadFailed.Remove(key);
    e.onInterstitialOpened.Remove(key);
    e.onInterstitialClicked.Remove(key);
    e.onInterstitialShowFailed.Remove(key);
    e.onInterstitialShowSucceeded.Remove(key);
    e.onInterstitialClosed.Remove(key);
    e.onRewardedAvailable.Remove(key);
    e.onRewardedUnavailable.Remove(key);
    e.onRewardedOpened.Remove(key);
    e.onRewardedClosed.Remove(key);
    e.onRewarded.Remove(key);
    e.onRewardedShowFailed.Remove(key);
    e.onRewardedClicked.Remove(key);
    e.onImpressionDataReady.Remove(key);
    eventsRegistered_ = false;
}

// The arguments are taken by value because the coroutine outlives the call that starts it. With
// `since` 2 seconds ago it waits 3 more; with 7 seconds ago it only waits for the end of the
// frame, so `success` does not run inside the caller.
engine::Routine IronSourceService::WaitFor5Seconds(std::function<void()> success, engine::DateTime since) {
    const double elapsed = (engine::Clock::Now() - since).TotalSeconds();
    if (elapsed < kRetrySeconds)
        co_await engine::WaitForSeconds(kRetrySeconds - elapsed);
    else
        co_await engine::WaitForEndOfFrame();
    if (success) success();
}

// ---------------------------------------------------------------- banner

void IronSourceService::LoadBanner() {
    // Stamped on each request, retries included, so the next retry delay is measured from the
    // latest attempt.
    loadBannerTime = engine::Clock::Now();
    // The network takes a yes or no for the bottom position; any other setting is passed as false.
    if (auto sdk = eventsOn_.lock()) sdk->LoadBanner(_settings._bannerPosition == BannerPositionAds::BOTTOM);
}

void IronSourceService::ShowBanner() {
    // A call while a banner is already up changes nothing and does not raise OnBannerShow again.
    if (!_isInitSuccessful || !_settings._bannerIrs || isBannerShowing) return;
    auto sdk = eventsOn_.lock();
    if (!sdk) return;
    // Stored before the display call so that the banner's impression finds a placement. Banners
    // have no caller-supplied one, hence the fixed name and level 0.
    AdInfos[AdType::Banner] = AdInfo("default", 0);
    sdk->DisplayBanner();
    isBannerShowing = true;
    if (OnBannerShow) OnBannerShow();
}

void IronSourceService::HideBanner() {
    if (!_isInitSuccessful || !_settings._bannerIrs) return;
    // Lets the next ShowBanner through, which otherwise returns early.
    isBannerShowing = false;
    if (auto sdk = eventsOn_.lock()) sdk->HideBanner();
}

void IronSourceService::DestroyBanner() {
    if (!_isInitSuccessful || !_settings._bannerIrs) return;
    if (auto sdk = eventsOn_.lock()) sdk->DestroyBanner();
}

// ---------------------------------------------------------------- interstitial

void IronSourceService::LoadInterstitial() {
    // Has no start check of its own: before Init has found a network the weak reference is empty
    // and the request is dropped.
    if (auto sdk = eventsOn_.lock()) sdk->LoadInterstitial();
}

bool IronSourceService::IsInterstitialReady() {
    if (!_isInitSuccessful || !_settings._interstitialIrs) return false;
    auto sdk = eventsOn_.lock();
    return sdk && sdk->IsInterstitialReady();
}

// Checks readiness, then the eCPM floor, then the full-screen slot. onFail runs only when no ad is
// ready; the other two refusals run neither callback.
void IronSourceService::ShowInterstitial(std::function<void()> onInterstitialClosed,
                                         std::function<void()> onFail, const std::string& where, int level) {
    if (!IsInterstitialReady()) {
        if (onFail) onFail();
        LoadInterstitial();
        return;
    }
    const float floor = OrvexConfig::Instance<OrvexMediationConfig>().f_ecpm_show_inter;
    // Both sides are compared as float so that equal values pass. The float 0.1 widened to double
    // is slightly above the double 0.1, and an eCPM exactly at the floor would then be refused.
    // With a floor of 10, 9.5 is refused and 10 is shown; while no revenue has been seen the eCPM
    // is 0 and any positive floor refuses.
    if (floor > static_cast<float>(eCPM_inter)) {
        engine::Log::Info("IronSourceService > interstitial below the eCPM floor " + std::to_string(floor) +
                          " (" + std::to_string(eCPM_inter) + ")");
        return;
    }
    if (fullScreenShowing_) {
        engine::Log::Warning("IronSourceService > an ad is already on screen, the interstitial is refused");
        return;
    }
    Debug("ShowInterstitial " + where);
    // Placement, flag and callback are all in place before the network is asked to show, so its
    // events find them even if they arrive during that call.
    AdInfos[AdType::Interstitial] = AdInfo(where, level);
    fullScreenShowing_ = true;
    _onInterstitialClosed = std::move(onInterstitialClosed);
    if (auto sdk = eventsOn_.lock()) sdk->ShowInterstitial();
    OrvexMediation::LogAppsFlyer(OrvexMediationConstant::AF_INTERS_SHOW);
}

// ---------------------------------------------------------------- rewarded

bool IronSourceService::IsRewardedVideoReady() {
    if (!_isInitSuccessful || !_settings._rewardedIrs) return false;
    auto sdk = eventsOn_.lock();
    return sdk && sdk->IsRewardedVideoAvailable();
}

// Tries the rewarded ad first, then an interstitial if the caller allows it, and calls onFail only
// when neither is ready. A ready rewarded ad with the slot taken is refused and does not fall
// back.
void IronSourceService::ShowRewardedVideo(std::function<void()> onRewardedComplete,
                                          std::function<void()> onFail, const std::string& where, int level,
                                          bool showRewardInstead) {
    if (IsRewardedVideoReady()) {
        if (fullScreenShowing_) {
            engine::Log::Warning(
                "IronSourceService > an ad is already on screen, the rewarded ad is refused");
            return;
        }
        _onRewardedComplete = std::move(onRewardedComplete);
        // Clears any reward mark left by an earlier ad, which would otherwise complete this one
        // without its own reward.
        _isFinishVideo = false;
        // Tells a wait still running for the previous ad that it is outdated. If ad 1 has closed
        // and its wait holds serial 1, this show makes the serial 2, and that wait ends without
        // taking the new callback.
        ++rewardedSerial_;
        AdInfos[AdType::Reward] = AdInfo(where, level);
        fullScreenShowing_ = true;
        if (auto sdk = eventsOn_.lock()) sdk->ShowRewardedVideo();
        OrvexMediation::LogAppsFlyer(OrvexMediationConstant::AF_REWARDED_SHOW);
        return;
    }
    if (showRewardInstead) {
        engine::Log::Info(" Reward not available, show Interstitial instead");
        if (IsInterstitialReady()) {
            // The reward action becomes the interstitial's close action, so here closing the ad is
            // what grants the reward. The placement is stored under the interstitial kind,
            // matching the ad unit its impression will carry.
            ShowInterstitial(std::move(onRewardedComplete), std::move(onFail), where, level);
            return;
        }
    }
    if (onFail) onFail();
}

void IronSourceService::OnRewardedClosed() {
    Debug("Rewarded closed");
    // The slot is free as soon as the ad closes, so another ad may be shown while the reward is
    // still awaited; the serial passed below covers that case.
    fullScreenShowing_ = false;
    if (FGameObj* host = FGameObj::Instance()) host->StartCoroutine(WaitForReward(rewardedSerial_));
}

engine::Routine IronSourceService::WaitForReward(int showSerial) {
    // The network's reward is a separate callback: give it the rest of the close's frame, then a
    // short grace, before the ad counts as closed early.
    co_await engine::WaitForEndOfFrame();
    double waited = 0;
    // Ends on the reward, on the time limit or on a newer show. Unscaled time keeps the limit
    // running while the game's time scale is 0. With frames of 0.4 seconds the sum goes 0.4, 0.8,
    // 1.2, so the wait ends after the third.
    while (!_isFinishVideo && waited < kRewardGraceSeconds && showSerial == rewardedSerial_) {
        co_await engine::WaitForNextFrame();
        waited += engine::Time::unscaledDeltaTime();
    }
    // The loop's exits are told apart here: only a reward for the latest show goes on to the
    // caller's action.
    if (showSerial != rewardedSerial_ || !_isFinishVideo) co_return;
    _isFinishVideo = false;
    auto complete = std::move(_onRewardedComplete);
    // The mark and the stored action are cleared before the call, because the action may start
    // another rewarded ad, and clearing afterwards would erase that ad's callback.
    _onRewardedComplete = nullptr;
    if (complete) complete();
}

// ---------------------------------------------------------------- impressions

void IronSourceService::OnImpressionDataReadyEvent(
    const std::optional<engine::MediationImpression>& impression) {
    if (!impression) {
        engine::Log::Error("IronSourceService > impression without data");
        return;
    }
    if (impression->revenue)
        engine::Log::Error("IronSourceService > impression " + impression->adNetwork + " " +
                           impression->adUnit + " " + Revenue(impression->revenue));
    else
        engine::Log::Error("IronSourceService > impression " + impression->adNetwork + " " +
                           impression->adUnit + " without revenue");
    // Absent revenue ends here, but a present value of 0 is still reported.
    if (!impression->revenue) return;
    if (!IsReportableRevenue(*impression->revenue)) {
        engine::Log::Error("IronSourceService > impression revenue " + Revenue(impression->revenue) +
                           " is not reported");
        return;
    }
    // The two reports are independent: AdLog may drop the record for want of a known ad unit or
    // placement, and the analytics event is still sent.
    AdLog(*impression);
    OrvexMediation::LogFirebase(OrvexMediationConstant::AD_IMPRESSION,
                                {{"ad_platform", kPlatformName},
                                 {"ad_source", impression->adNetwork},
                                 {"ad_unit_name", impression->instanceName},
                                 {"ad_format", impression->adUnit},
                                 {"currency", "USD"},
                                 {"value", *impression->revenue}});
}

bool IronSourceService::IsReportableRevenue(double revenue) {
    // The finite check is what rejects positive infinity, which would pass the comparison with 0.
    return std::isfinite(revenue) && revenue >= 0;
}

void IronSourceService::AdLog(const engine::MediationImpression& impression) {
    // Repeats the caller's check because this method is public and can be reached directly.
    if (!impression.revenue || !IsReportableRevenue(*impression.revenue)) return;
    AdType kind;
    if (impression.adUnit == InterstitialIrs)
        kind = AdType::Interstitial;
    else if (impression.adUnit == RewardedVideoIrs)
        kind = AdType::Reward;
    else if (impression.adUnit == BannerIrs)
        kind = AdType::Banner;
    else
        return;
    // Uses find because operator[] would insert an empty placement for a kind that was not shown.
    // The entry holds the latest show of that kind, so an impression is credited to that placement
    // and level.
    auto info = AdInfos.find(kind);
    if (info == AdInfos.end()) return;
    AdWarehouseSeam::AdRecord record;
    record.type = kind;
    record.adWhere = info->second.AdWhere;
    record.adPrecision = impression.precision;
    record.adCountry = impression.country;
    record.adRev = *impression.revenue;
    record.adNetwork = impression.adNetwork;
    record.adMediation = kMediationShortName;
    record.level = info->second.Level;
    record.adLtv = impression.lifetimeRevenue;
    if (kind == AdType::Banner)
        AdWarehouseSeam::LogBanner(record);
    else
        AdWarehouseSeam::SendAdLog(record);
}
