#pragma once
// The mobile ads network that serves app-open ads: its start with a status, the load of an
// app-open ad for an ad unit, the loaded ad (can it show, show, destroy, its six events) and the
// application-state notice. No such network is on this machine: the scripted form answers as a
// test sets it up; the desktop form fills at once and shows the ad as a full-screen panel with a
// close button. This stand-in has no notifier of its own: the application's host object reports
// foreground and background through ReportAppState. Main thread only; answers on later frames.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;

enum class AppState { Foreground, Background };

struct MobileAdsInitStatus {
    std::string description;
};

struct MobileAdsAdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    virtual bool CanShowAd() const { return !shown_ && !destroyed_; }
    virtual void Show() { shown_ = true; }
    virtual void Destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }
    bool shown() const { return shown_; }

    Event<MobileAdsAdValue> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<std::string> OnAdFullScreenContentFailed;

protected:
    bool shown_ = false;
    bool destroyed_ = false;
};

class MobileAdsSdk {
public:
    using InitDone = std::function<void(std::optional<MobileAdsInitStatus>)>;
    using LoadDone = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<std::string> error)>;

    virtual ~MobileAdsSdk() = default;
    virtual void SetRaiseAdEventsOnMainThread(bool value) { raiseOnMainThread_ = value; }
    // `done` hears the status, or none when the start failed.
    virtual void Initialize(InitDone done) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, LoadDone done) = 0;

    // The application-state notifier.
    Event<AppState> appStateChanged;
    void ReportAppState(AppState state) { appStateChanged.Invoke(state); }
    bool raiseOnMainThread() const { return raiseOnMainThread_; }

    static MobileAdsSdk* Current();
    static void Install(std::shared_ptr<MobileAdsSdk> sdk);

private:
    bool raiseOnMainThread_ = false;
};

// Scripted: the start answers after `initFrames` with a status (or none when `initFails`); each
// load answers after `loadFrames` with an ad (or an error when `loadFails`). A shown ad opens and
// closes after `playFrames`, or fails to open when `showFails`.
class ScriptedMobileAdsSdk : public MobileAdsSdk, public std::enable_shared_from_this<ScriptedMobileAdsSdk> {
public:
    int initFrames = 1;
    int loadFrames = 1;
    int playFrames = 1;
    bool initFails = false;
    bool loadFails = false;
    bool showFails = false;

    void Initialize(InitDone done) override;
    void LoadAppOpenAd(const std::string& adUnitId, LoadDone done) override;

    int initializeCalls() const { return initializeCalls_; }
    const std::vector<std::string>& loads() const { return loads_; }
    int shows() const { return shows_; }
    // The last ad handed out (none before the first filled load).
    std::shared_ptr<AppOpenAd> lastAd() const { return lastAd_; }

    static std::shared_ptr<ScriptedMobileAdsSdk> InstallNew();

private:
    friend class ScriptedAppOpenAd;
    int initializeCalls_ = 0;
    std::vector<std::string> loads_;
    int shows_ = 0;
    std::shared_ptr<AppOpenAd> lastAd_;
};

// Desktop: the start and every load succeed on the next frame; a shown ad is the full-screen
// panel, closed by its button.
class MobileAdsDesktop : public MobileAdsSdk, public std::enable_shared_from_this<MobileAdsDesktop> {
public:
    static constexpr const char* kPanelTemplate = "GUI/Services/RewardedAdPanel";
    void Initialize(InitDone done) override;
    void LoadAppOpenAd(const std::string& adUnitId, LoadDone done) override;
};

}  // namespace engine
