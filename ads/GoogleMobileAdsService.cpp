/*
 * Runs the app-open ad: start the network, load one ad, show it when the app returns to the
 * foreground, and load the next after it closes or fails. Failed starts and loads are retried
 * through a coroutine on OrvexLifecycleEvents. Each start, load and reset raises generation_, and
 * a reply carrying an older number is dropped. The banner, interstitial and rewarded operations
 * only log an error here.
 */
#include "ads/GoogleMobileAdsService.h"

#include "ads/IronSourceService.h"
#include "ads/OrvexLifecycleEvents.h"
#include "ads/OrvexMediation.h"
#include "online/sdk/FDataPool.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

GoogleMobileAdsService::~GoogleMobileAdsService() {
    // The ad's handlers capture this object, so they have to be removed before it goes.
    DropAd();
}

void GoogleMobileAdsService::Debug(const std::string& line) const {
    if (_settings._debugLog) engine::Log::Info("GoogleMobileAdsService > " + line);
}

void GoogleMobileAdsService::DebugError(const std::string& line) const {
    if (_settings._debugLog) engine::Log::Error("GoogleMobileAdsService > " + line);
}

void GoogleMobileAdsService::NotImplemented(const char* operation) {
    // Logged whatever the debug setting, unlike Debug and DebugError.
    engine::Log::Error(std::string("GoogleMobileAdsService > ") + operation + " is not implemented");
}

// Emptying _isInitialized lets Init run again, and the raised generation makes replies still under
// way stale.
void GoogleMobileAdsService::Reset() {
    DropAd();
    _isInitialized.reset();
    canShowAppOpen = true;
    showing_ = false;
    ++generation_;
}

// Needs the lifecycle host to run the coroutine; without one the retry is dropped. The time passed
// on is the start of the failed attempt, not the moment it failed.
void GoogleMobileAdsService::Retry(engine::DateTime since, std::function<void()> action) {
    if (OrvexLifecycleEvents* host = OrvexLifecycleEvents::Instance())
        host->StartCoroutine(IronSourceService::WaitFor5Seconds(std::move(action), since));
}

void GoogleMobileAdsService::Init(const OrvexMediationSettings& settings) {
    // _isInitialized has three states: empty for not started, false while starting, true once
    // started. Only the empty state lets Init through.
    if (_isInitialized.has_value()) return;
    // The value under KEY_REMOVE_ADS reads as "app-open ads allowed": it defaults to true, and
    // DisableAppOpenAds stores false.
    canShowAppOpen = FDataPool::Instance().GetOrSet<bool>(KEY_REMOVE_ADS, true);
    _settings = settings;
    _isInitialized = false;
    initTime = engine::Clock::Now();
    engine::MobileAdsSdk* sdk = engine::MobileAdsSdk::Current();
    if (!sdk) {
        _isInitialized.reset();
        DebugError("no mobile ads network on this device");
        return;
    }
    const int generation = ++generation_;
    sdk->Initialize([this, generation](std::optional<engine::MobileAdsInitStatus> status) {
        if (generation != generation_) return;
        if (!status) {
            DebugError("the mobile ads network did not start");
            // Has to be emptied before the retry, or Init would return at its first line.
            _isInitialized.reset();
            OrvexMediationSettings again = _settings;
            Retry(initTime, [this, again] { Init(again); });
            return;
        }
        _isInitialized = true;
        Debug("started: " + status->description);
        if (_settings._appOpenIrs || canShowAppOpen) LoadAppOpenAd();
    });
}

void GoogleMobileAdsService::OnAppStateChanged(engine::AppState state) {
    if (state == engine::AppState::Foreground && canShowAppOpen) ShowAppOpenAd();
}

bool GoogleMobileAdsService::IsAppOpenAdAvailable() const {
    // All four must hold: an ad is loaded, it says it can show, it has not expired, and app-open
    // ads are still allowed.
    return _appOpenAd && _appOpenAd->CanShowAd() && engine::Clock::Now() < _expireTime && canShowAppOpen;
}

void GoogleMobileAdsService::ShowAppOpenAd() {
    if (!IsAppOpenAdAvailable()) {
        DebugError("the app-open ad is not ready");
        return;
    }
    // Covers this service's own ad as well as a full-screen ad of the mediation, so two never
    // stack.
    if (showing_ || OrvexMediationCore::GetMediation().isFullScreenShowing()) {
        DebugError("another ad is on screen, the app-open ad waits");
        return;
    }
    // Set before Show, so a failure reported during the call can clear it; set afterwards, it
    // would stay true and block each later ad.
    showing_ = true;
    _appOpenAd->Show();
}

void GoogleMobileAdsService::DropAd() {
    if (!_appOpenAd) return;
    // The same tag is used when the handlers are added, so this removes exactly those. They go
    // before Destroy, so nothing the ad reports while closing reaches this service.
    const engine::EventKey key = engine::EventKey::Tag(this);
    _appOpenAd->OnAdPaid.Remove(key);
    _appOpenAd->OnAdImpressionRecorded.Remove(key);
    _appOpenAd->OnAdClicked.Remove(key);
    _appOpenAd->OnAdFullScreenContentOpened.Remove(key);
    _appOpenAd->OnAdFullScreenContentClosed.Remove(key);
    _appOpenAd->OnAdFullScreenContentFailed.Remove(key);
    _appOpenAd->Destroy();
    _appOpenAd.reset();
}

void GoogleMobileAdsService::LoadAppOpenAd() {
    // At most one ad is held: the old one is gone before the new one is asked for.
    DropAd();
    loadAppOpenTime = engine::Clock::Now();
    engine::MobileAdsSdk* sdk = engine::MobileAdsSdk::Current();
    if (!sdk) return;
    // If load 5 starts while load 4 is pending, the reply to 4 no longer matches and is ignored,
    // so it cannot replace the newer ad.
    const int generation = ++generation_;
    sdk->LoadAppOpenAd(_settings._appOpenIdAndroid, [this, generation](std::shared_ptr<engine::AppOpenAd> ad,
                                                                       std::optional<std::string> error) {
        if (generation != generation_) return;
        // An ad that arrives together with an error counts as a failure too.
        if (!ad || error) {
            DebugError("app-open ad load failed: " + error.value_or("no ad"));
            Retry(loadAppOpenTime, [this] { LoadAppOpenAd(); });
            return;
        }
        // The validity counts from the ad's arrival, not from the request.
        _expireTime = engine::Clock::Now() + engine::TimeSpan::FromHours(kValidHours);
        _appOpenAd = std::move(ad);
        const engine::EventKey key = engine::EventKey::Tag(this);
        _appOpenAd->OnAdPaid.Add(key, [this](const engine::MobileAdsAdValue& value) {
            // The amount is logged in millionths of the currency unit: 1500000 USD here means 1.5
            // dollars.
            Debug("paid " + std::to_string(value.valueMicros) + " " + value.currencyCode);
        });
        _appOpenAd->OnAdImpressionRecorded.Add(key, [this] { Debug("impression recorded"); });
        _appOpenAd->OnAdClicked.Add(key, [this] { Debug("clicked"); });
        _appOpenAd->OnAdFullScreenContentOpened.Add(key, [this] { Debug("opened"); });
        // Closing and failing to open end the same way: the screen is marked free and the next ad
        // is loaded for a later return to the foreground.
        _appOpenAd->OnAdFullScreenContentClosed.Add(key, [this] {
            Debug("closed");
            showing_ = false;
            LoadAppOpenAd();
        });
        _appOpenAd->OnAdFullScreenContentFailed.Add(key, [this](const std::string& reason) {
            DebugError("failed to open: " + reason);
            showing_ = false;
            LoadAppOpenAd();
        });
    });
}

// The flag works at once, as an ad already loaded no longer counts as available; the saved value
// keeps later starts from allowing app-open ads again.
void GoogleMobileAdsService::DisableAppOpenAds() {
    canShowAppOpen = false;
    FDataPool::Instance().Save<bool>(KEY_REMOVE_ADS, false);
}

void GoogleMobileAdsService::UnregisterEvent() {
    NotImplemented("UnregisterEvent");
}
void GoogleMobileAdsService::LoadBanner() {
    NotImplemented("LoadBanner");
}
void GoogleMobileAdsService::ShowBanner() {
    NotImplemented("ShowBanner");
}
void GoogleMobileAdsService::HideBanner() {
    NotImplemented("HideBanner");
}
void GoogleMobileAdsService::LoadInterstitial() {
    NotImplemented("LoadInterstitial");
}
bool GoogleMobileAdsService::IsInterstitialReady() {
    NotImplemented("IsInterstitialReady");
    return false;
}
void GoogleMobileAdsService::ShowInterstitial(std::function<void()>, std::function<void()>,
                                              const std::string&, int) {
    NotImplemented("ShowInterstitial");
}
bool GoogleMobileAdsService::IsRewardedVideoReady() {
    NotImplemented("IsRewardedVideoReady");
    return false;
}
void GoogleMobileAdsService::ShowRewardedVideo(std::function<void()>, std::function<void()>,
                                               const std::string&, int, bool) {
    NotImplemented("ShowRewardedVideo");
}
