#pragma once
// The ad mediation network as the game's mediation service sees it: banner, interstitial and
// rewarded ads, consent, the SDK's start per ad unit, and its callbacks, including the paid
// impression record that two listeners hear (the mediation service and attribution). There is no
// ad network on this machine. The base keeps every call in order (a test reads the start sequence
// from it) and raises nothing on its own; the scripted form answers as a test sets it up; its
// desktop setting (ScriptedMediationSdk::Desktop) shows a person a full-screen panel with a
// countdown ("GUI/Services/RewardedAdPanel") and a banner strip ("GUI/Services/BannerStrip").
// Main thread only; callbacks come on later frames, as a network's would.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;

struct MediationAdInfo {
    std::optional<double> revenue;  // USD per impression, when the network tells it
};

struct MediationError {
    int code = 0;
    std::string description;
};

struct MediationImpression {
    std::string adUnit;  // "banner", "interstitial", "rewarded_video"
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    std::string precision;
    std::string country;
    std::optional<double> revenue;
    std::optional<double> lifetimeRevenue;
};

// The SDK's events. Each listener files its handlers under its own key.
struct MediationSdkEvents {
    Event<> onSdkInitializationCompleted;
    Event<> onBannerLoaded;
    Event<MediationError> onBannerLoadFailed;
    Event<> onBannerClicked;
    Event<> onBannerScreenPresented;
    Event<> onBannerScreenDismissed;
    Event<> onBannerLeftApplication;
    Event<MediationAdInfo> onInterstitialReady;
    Event<MediationError> onInterstitialLoadFailed;
    Event<> onInterstitialOpened;
    Event<> onInterstitialClicked;
    Event<MediationError> onInterstitialShowFailed;
    Event<> onInterstitialShowSucceeded;
    Event<> onInterstitialClosed;
    Event<> onRewardedAvailable;
    Event<> onRewardedUnavailable;
    Event<> onRewardedOpened;
    Event<> onRewardedClosed;
    Event<std::string> onRewarded;  // the SDK placement's name
    Event<MediationError> onRewardedShowFailed;
    Event<std::string> onRewardedClicked;
    Event<std::optional<MediationImpression>> onImpressionDataReady;
};

class MediationSdk {
public:
    static constexpr const char* kBannerUnit = "banner";
    static constexpr const char* kInterstitialUnit = "interstitial";
    static constexpr const char* kRewardedUnit = "rewarded_video";

    virtual ~MediationSdk() = default;

    MediationSdkEvents events;

    virtual void SetConsent(bool consent) { Record("SetConsent " + Bool(consent)); }
    virtual void SetMetaData(const std::string& key, const std::string& value) {
        Record("SetMetaData " + key + "=" + value);
    }
    virtual void ShouldTrackNetworkState(bool track) { Record("ShouldTrackNetworkState " + Bool(track)); }
    virtual void SetUserId(const std::string& id) { Record("SetUserId " + id); }
    virtual void AdQualityInit(const std::string& appKey) { Record("AdQualityInit " + appKey); }
    virtual void Init(const std::string& appKey, const std::string& adUnit) {
        Record("Init " + appKey + " " + adUnit);
    }
    virtual void ValidateIntegration() { Record("ValidateIntegration"); }
    virtual void OnApplicationPause(bool paused) { Record("OnApplicationPause " + Bool(paused)); }

    virtual void LoadBanner(bool atBottom) {
        Record(std::string("LoadBanner ") + (atBottom ? "bottom" : "top"));
    }
    virtual void DisplayBanner() { Record("DisplayBanner"); }
    virtual void HideBanner() { Record("HideBanner"); }
    virtual void DestroyBanner() { Record("DestroyBanner"); }

    virtual void LoadInterstitial() { Record("LoadInterstitial"); }
    virtual bool IsInterstitialReady() { return false; }
    virtual void ShowInterstitial() { Record("ShowInterstitial"); }

    virtual bool IsRewardedVideoAvailable() { return false; }
    virtual void ShowRewardedVideo() { Record("ShowRewardedVideo"); }

    // Every call so far, in order ("SetConsent true", "Init KEY banner", ...).
    const std::vector<std::string>& calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

    // The installed SDK; none means nothing is ever loaded or shown.
    static MediationSdk* Current();
    static std::shared_ptr<MediationSdk> Shared();
    static void Install(std::shared_ptr<MediationSdk> sdk);

protected:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    static std::string Bool(bool value) { return value ? "true" : "false"; }

private:
    std::vector<std::string> calls_;
};

// The scripted form for tests and headless scripts. The start reports after `initFrames`; a load
// fills after `fillFrames` (with the ready revenue and the impression revenue set below); a show
// plays for `playFrames` and ends as `outcome` says. Every setting can change between shows; a
// test may also raise any event itself through `events`.
class ScriptedMediationSdk : public MediationSdk, public std::enable_shared_from_this<ScriptedMediationSdk> {
public:
    enum class Outcome {
        Complete,    // played to the end (rewarded: the reward event comes, see rewardTiming)
        CloseEarly,  // closed before the end: no reward event
        FailToShow,  // the show failed
        Never,       // opened and never closed
    };
    enum class RewardTiming { BeforeClose, SameFrame, AfterClose };

    int initFrames = 1;  // a negative count never reports
    int fillFrames = 1;  // a negative count never fills
    int playFrames = 1;
    Outcome outcome = Outcome::Complete;
    RewardTiming rewardTiming = RewardTiming::BeforeClose;
    bool interstitialFills = true;
    bool rewardedFills = true;
    bool bannerFills = true;
    std::optional<double> readyRevenue = 0.001;       // on the interstitial ready callback
    std::optional<double> impressionRevenue = 0.001;  // on each impression record
    std::string network = "scripted";
    std::string country = "US";
    // A full-screen ad is the panel a person closes: a rewarded ad earns its reward when the
    // countdown of `panelSeconds` (unscaled) has run out; `outcome` and `playFrames` are not used.
    bool panels = false;
    double panelSeconds = 5.0;
    // The displayed banner is a strip at the bottom (or top) of the screen.
    bool strip = false;

    static constexpr const char* kPanelTemplate = "GUI/Services/RewardedAdPanel";
    static constexpr const char* kBannerTemplate = "GUI/Services/BannerStrip";

    void Init(const std::string& appKey, const std::string& adUnit) override;
    void LoadBanner(bool atBottom) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() override { return interstitialReady_; }
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override { return rewardedReady_; }
    void ShowRewardedVideo() override;

    // Makes an ad of that kind ready now (and raises its ready or available event).
    void FillInterstitial();
    void FillRewarded();
    // Takes the rewarded ad away (raises the unavailable event).
    void DrainRewarded();
    bool bannerShowing() const { return bannerShowing_; }
    int interstitialShows() const { return interstitialShows_; }
    int rewardedShows() const { return rewardedShows_; }

    // The open panel and the banner strip; none when not shown (tests, screenshots).
    GameObject* panel() const { return panel_.Get(); }
    GameObject* banner() const { return banner_.Get(); }
    double remaining() const { return remaining_; }

    static std::shared_ptr<ScriptedMediationSdk> InstallNew();
    // The desktop setting: panels and the strip, and a small revenue per impression.
    static std::shared_ptr<ScriptedMediationSdk> Desktop();

private:
    void After(int frames, std::function<void()> answer);
    void Impression(const std::string& unit);
    void Opened(bool rewarded);
    void Show(bool rewarded);
    void ShowFailed(bool rewarded, const char* message);
    void Play(bool rewarded);
    void OpenPanel(bool rewarded);
    void ClosePanel();
    void Closed(bool rewarded);

    bool initAnswered_ = false;
    bool interstitialReady_ = false;
    bool rewardedReady_ = false;
    bool bannerLoaded_ = false;
    bool bannerShowing_ = false;
    int interstitialShows_ = 0;
    int rewardedShows_ = 0;
    bool bannerAtBottom_ = true;
    bool open_ = false;
    bool panelRewarded_ = false;
    double remaining_ = 0;
    Ref<GameObject> panel_;
    Ref<GameObject> banner_;
};

}  // namespace engine
