/*
 * Forwards the facade's calls to the core, which makes the two ad services on demand and holds
 * them in function-local statics. A start sets the started flag, makes the host object, starts the
 * mediation service and, when the settings ask for app-open ads, hooks application-state changes
 * to the app-open service. Show and readiness requests pass the flag check first, and the two
 * full-screen requests also give way to an app-open ad on screen. Analytics events take a separate
 * path that does not need the mediation to have started.
 */
#include "ads/OrvexMediation.h"

#include "ads/AdWarehouseSeam.h"
#include "ads/GoogleMobileAdsService.h"
#include "ads/IronSourceService.h"
#include "ads/OrvexLifecycleEvents.h"
#include "online/backend/CFirebaseManager.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/services/MobileAdsSdk.h"

namespace {

// Only the address matters: it is the key under which this code's handlers are filed in the awake,
// destroy and app-state events. Adding and removing must use the same variable, or the removal
// finds nothing.
const int kAppStateTag = 0;

}  // namespace

// ---------------------------------------------------------------- facade

void OrvexMediation::InitMediation(bool isConsent) {
    // Without settings the core is never reached, so the started flag stays as it was and, on a
    // first start, later requests are still refused.
    auto settings = OrvexMediationSettings::Load();
    if (!settings) {
        engine::Log::Error("OrvexMediation > set up the mediation settings (OrvexMediationSettings) first");
        return;
    }
    OrvexMediationCore::InitCore(*settings, isConsent, [] {
        engine::Log::Error("OrvexMediation > the mediation network has started");
    });
}

void OrvexMediation::ShowBanner() {
    OrvexMediationCore::ShowBanner();
}
void OrvexMediation::HideBanner() {
    OrvexMediationCore::HideBanner();
}
bool OrvexMediation::IsInterstitialReady() {
    return OrvexMediationCore::IsInterstitialReady();
}
void OrvexMediation::ShowInterstitial(std::function<void()> onInterstitialClosed,
                                      std::function<void()> onFail, const std::string& where, int level) {
    OrvexMediationCore::ShowInterstitial(std::move(onInterstitialClosed), std::move(onFail), where, level);
}
bool OrvexMediation::IsRewardedVideoReady() {
    return OrvexMediationCore::IsRewardedVideoReady();
}
void OrvexMediation::ShowRewardedVideo(std::function<void()> onRewardedComplete, std::function<void()> onFail,
                                       const std::string& where, int level, bool showRewardInstead) {
    OrvexMediationCore::ShowRewardedVideo(std::move(onRewardedComplete), std::move(onFail), where, level,
                                          showRewardInstead);
}
void OrvexMediation::DisableAppOpenAds() {
    OrvexMediationCore::DisableAppOpenAds();
}

// The backend is asked first and the direct route is an else branch, so the two never both write
// the event. When neither is ready the event is dropped here; nothing queues it for later.
void OrvexMediation::LogFirebase(const std::string& name,
                                 const std::vector<engine::AnalyticsParameter>& parameters) {
    // Both routes end in the same analytics service: one event is written once, through the
    // backend when it is up, else directly once the analytics module is.
    CFirebaseManager* backend = CFirebaseManager::Instance();
    if (backend && backend->FirebaseInitialized())
        backend->LogEvent(name, parameters);
    else if (AdWarehouseSeam::AnalyticsModuleReady())
        engine::AnalyticsService::Installed().LogEvent(name, parameters);
}

void OrvexMediation::LogFirebase(const std::string& name) {
    LogFirebase(name, std::vector<engine::AnalyticsParameter>{});
}

void OrvexMediation::LogFirebase(const std::string& name, const std::string& parameterName, int value) {
    LogFirebase(name, std::vector<engine::AnalyticsParameter>{{parameterName, value}});
}

void OrvexMediation::LogFirebase(const std::string& name, const std::string& parameterName,
                                 const std::string& value) {
    LogFirebase(name, std::vector<engine::AnalyticsParameter>{{parameterName, value}});
}

// ---------------------------------------------------------------- core

void OrvexMediationCore::InitCore(const OrvexMediationSettings& settings, bool isConsent,
                                  std::function<void()> success) {
    // The flag means that a start was made, not that the network has answered: from here on
    // requests reach the mediation service, even while its own start may still be under way.
    _initialized = true;
    CreateEventsObject();
    GetMediation().Init(settings, isConsent, std::move(success));
    // Registering raises the awake event at once, so the app-state handler is already in place
    // when the app-open service starts. With the setting off neither step runs, and the app-open
    // holder stays empty unless something else calls GetAppOpen.
    if (settings._appOpenIrs) {
        GoogleMobileAdsRegisterEvents();
        GetAppOpen().Init(settings);
    }
}

void OrvexMediationCore::InitCore(const OrvexMediationSettings& settings, std::function<void()> success) {
    // Callers that pass no consent value start with consent given (true).
    InitCore(settings, true, std::move(success));
}

void OrvexMediationCore::CreateEventsObject() {
    // Called for its side effect: asking for the instance makes and registers the host object. The
    // returned pointer is not needed.
    OrvexLifecycleEvents::Instance();
}

void OrvexMediationCore::GoogleMobileAdsRegisterEvents() {
    OrvexLifecycleEvents::RegisterEvent(engine::EventKey::Tag(&kAppStateTag), &OnApplicationAwakeEvent,
                                        &OnApplicationDestroyEvent);
}

void OrvexMediationCore::OnApplicationAwakeEvent() {
    // Filed under one key: a second start does not make each foreground return count twice.
    if (engine::MobileAdsSdk* sdk = engine::MobileAdsSdk::Current())
        sdk->appStateChanged.Add(engine::EventKey::Tag(&kAppStateTag),
                                 [](engine::AppState state) { GetAppOpen().OnAppStateChanged(state); });
}

// Takes away what the awake handler added, by the same key. Without a current SDK there is no
// event to leave and nothing happens.
void OrvexMediationCore::OnApplicationDestroyEvent() {
    if (engine::MobileAdsSdk* sdk = engine::MobileAdsSdk::Current())
        sdk->appStateChanged.Remove(engine::EventKey::Tag(&kAppStateTag));
}

// Gives the holder itself, which may be empty, by reference: callers can test it without making a
// service, fill it or reset it. The static inside the function is built on the first call, so it
// does not depend on the order in which source files set up their globals.
std::unique_ptr<IronSourceService>& OrvexMediationCore::_mediationIronSource() {
    static std::unique_ptr<IronSourceService> service;
    return service;
}

std::unique_ptr<GoogleMobileAdsService>& OrvexMediationCore::_mediationGMA() {
    static std::unique_ptr<GoogleMobileAdsService> service;
    return service;
}

// Makes the service when the holder is empty, so the reference is valid on return. ResetForRun
// destroys the object, so a reference must not be kept across it.
IronSourceService& OrvexMediationCore::GetMediation() {
    if (!_mediationIronSource()) _mediationIronSource() = std::make_unique<IronSourceService>();
    return *_mediationIronSource();
}

GoogleMobileAdsService& OrvexMediationCore::GetAppOpen() {
    if (!_mediationGMA()) _mediationGMA() = std::make_unique<GoogleMobileAdsService>();
    return *_mediationGMA();
}

// Has no check of the started flag: a call before the start makes the app-open service and passes
// the request to it.
void OrvexMediationCore::DisableAppOpenAds() {
    GetAppOpen().DisableAppOpenAds();
}

// Looks into the holders instead of calling the getters, so that asking never makes a service. An
// empty holder counts as nothing on screen.
bool OrvexMediationCore::IsFullScreenAdShowing() {
    return (_mediationIronSource() && _mediationIronSource()->isFullScreenShowing()) ||
           (_mediationGMA() && _mediationGMA()->isShowing());
}

namespace {

// Gives false so that a readiness query can return it directly; the requests without a result cast
// it to void and use it only for the log line.
bool Refused() {
    engine::Log::Error("initialize = false");
    return false;
}

}  // namespace

void OrvexMediationCore::ShowBanner() {
    if (!_initialized) return (void)Refused();
    GetMediation().ShowBanner();
}

void OrvexMediationCore::HideBanner() {
    if (!_initialized) return (void)Refused();
    GetMediation().HideBanner();
}

bool OrvexMediationCore::IsInterstitialReady() {
    if (!_initialized) return Refused();
    return GetMediation().IsInterstitialReady();
}

void OrvexMediationCore::ShowInterstitial(std::function<void()> onInterstitialClosed,
                                          std::function<void()> onFail, const std::string& where, int level) {
    if (!_initialized) return (void)Refused();
    // The holder is tested first because it is empty when app-open ads are not in use. A refusal
    // here, like the one above it, returns without running either callback.
    if (_mediationGMA() && _mediationGMA()->isShowing()) {
        engine::Log::Warning("OrvexMediation > an app-open ad is on screen, the interstitial is refused");
        return;
    }
    GetMediation().ShowInterstitial(std::move(onInterstitialClosed), std::move(onFail), where, level);
}

bool OrvexMediationCore::IsRewardedVideoReady() {
    if (!_initialized) return Refused();
    return GetMediation().IsRewardedVideoReady();
}

void OrvexMediationCore::ShowRewardedVideo(std::function<void()> onRewardedComplete,
                                           std::function<void()> onFail, const std::string& where, int level,
                                           bool showRewardInstead) {
    if (!_initialized) return (void)Refused();
    // Same rule as for the interstitial: one full-screen ad at a time between the two services.
    // The readiness query does not look at this, so a rewarded ad reported as ready can still be
    // refused here.
    if (_mediationGMA() && _mediationGMA()->isShowing()) {
        engine::Log::Warning("OrvexMediation > an app-open ad is on screen, the rewarded ad is refused");
        return;
    }
    GetMediation().ShowRewardedVideo(std::move(onRewardedComplete), std::move(onFail), where, level,
                                     showRewardInstead);
}

// The event handlers go first, so no state change can reach a service while it is being taken
// down. The app-open service gets its own Reset before it is destroyed. The ads-network start
// state and the banner flag are static members that outlive the services, so they are cleared by
// hand.
void OrvexMediationCore::ResetForRun() {
    if (engine::MobileAdsSdk* sdk = engine::MobileAdsSdk::Current())
        sdk->appStateChanged.Remove(engine::EventKey::Tag(&kAppStateTag));
    OrvexLifecycleEvents::applicationAwakeEvent.Remove(engine::EventKey::Tag(&kAppStateTag));
    OrvexLifecycleEvents::applicationDestroyEvent.Remove(engine::EventKey::Tag(&kAppStateTag));
    _mediationIronSource().reset();
    if (_mediationGMA()) _mediationGMA()->Reset();
    _mediationGMA().reset();
    GoogleMobileAdsService::_isInitialized.reset();
    MediationService::isBannerShowing = false;
    _initialized = false;
}

namespace {
// A fresh game has no mediation started and no ad loaded.
const engine::FreshGame::Entry freshGame{&OrvexMediationCore::ResetForRun};
}  // namespace
