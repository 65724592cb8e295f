/*
 * Plays the part of an ad network by raising the SDK's events itself, with start and load answers
 * delayed by a set number of frames. Loads set a ready flag, Show spends it, and Play then follows
 * the scripted outcome or opens a panel on the overlay. An ad that closes goes through Closed,
 * which also queues the next rewarded ad. The object must be owned by a shared_ptr, because
 * delayed answers are tied to its weak_from_this.
 */
#include "platform/services/MediationSdk.h"

#include <cmath>

#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceFrames.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

std::shared_ptr<MediationSdk>& Installed() {
    static Fresh<std::shared_ptr<MediationSdk>> sdk;
    return sdk;
}

// Rounds up, so 4.2 seconds left reads "5 s" and 0.1 reads "1 s"; "0 s" is never shown, as the
// finished text takes over at zero.
std::string CountdownText(double remaining, bool rewarded) {
    if (remaining <= 0) return rewarded ? "Reward earned" : "You can close the ad";
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining))) + " s";
    return rewarded ? "Reward in " + seconds : "Ad ends in " + seconds;
}

}  // namespace

// Null when nothing is installed. The raw pointer does not keep the SDK alive across an Install;
// Shared does.
MediationSdk* MediationSdk::Current() {
    return Installed().get();
}

std::shared_ptr<MediationSdk> MediationSdk::Shared() {
    return Installed();
}

void MediationSdk::Install(std::shared_ptr<MediationSdk> sdk) {
    Installed() = std::move(sdk);
}

std::shared_ptr<ScriptedMediationSdk> ScriptedMediationSdk::InstallNew() {
    auto sdk = std::make_shared<ScriptedMediationSdk>();
    Install(sdk);
    return sdk;
}

// Only builds the object; unlike InstallNew, it leaves installing to the caller.
std::shared_ptr<ScriptedMediationSdk> ScriptedMediationSdk::Desktop() {
    auto sdk = std::make_shared<ScriptedMediationSdk>();
    sdk->panels = true;
    sdk->strip = true;
    sdk->network = "desktop";
    sdk->readyRevenue = 0.0005;
    sdk->impressionRevenue = 0.0005;
    return sdk;
}

void ScriptedMediationSdk::After(int frames, std::function<void()> answer) {
    if (frames < 0) return;
    // The answers capture a raw this, so the owner travels with them to tell whether the object
    // still exists.
    std::weak_ptr<const void> owner = weak_from_this();
    ServiceFrames::After(frames, owner, std::move(answer));
}

void ScriptedMediationSdk::Init(const std::string& appKey, const std::string& adUnit) {
    MediationSdk::Init(appKey, adUnit);
    // The network answers once for the whole start, whichever units were asked for.
    if (initAnswered_) return;
    // Set before the delay, so a second Init during the waiting frames queues no second
    // completion. A start with a negative initFrames uses up the one answer as well.
    initAnswered_ = true;
    After(initFrames, [this] {
        events.onSdkInitializationCompleted.Invoke();
        // Rewarded ads are loaded by the network itself once it has started.
        if (rewardedFills) After(fillFrames, [this] { FillRewarded(); });
    });
}

void ScriptedMediationSdk::LoadBanner(bool atBottom) {
    MediationSdk::LoadBanner(atBottom);
    bannerAtBottom_ = atBottom;
    After(fillFrames, [this] {
        // bannerFills is read when the answer is due, so it can still change while waiting;
        // fillFrames was fixed at the call.
        if (bannerFills) {
            bannerLoaded_ = true;
            events.onBannerLoaded.Invoke();
        } else {
            events.onBannerLoadFailed.Invoke(MediationError{509, "No banner fill"});
        }
    });
}

void ScriptedMediationSdk::DisplayBanner() {
    MediationSdk::DisplayBanner();
    // A display before the load has filled is recorded but not remembered: the banner does not
    // appear by itself later. A repeated display while showing adds no impression.
    if (!bannerLoaded_ || bannerShowing_) return;
    bannerShowing_ = true;
    if (strip && !banner_) {
        if (GameObject* shown = ServiceOverlay::Open(kBannerTemplate)) {
            banner_ = Ref<GameObject>(shown);
            ServiceOverlay::SetText(shown, "Strip/Network", network);
            Transform* bar = shown->transform()->Find("Strip");
            auto* rect = bar ? bar->gameObject()->GetComponent<RectTransform>() : nullptr;
            if (rect && !bannerAtBottom_) {
                // The template's own placing serves the bottom. For the top, the anchors span the
                // full width at the upper edge and the pivot makes the bar hang down from it.
                rect->SetAnchorMin({0, 1});
                rect->SetAnchorMax({1, 1});
                rect->SetPivot({0.5f, 1});
            }
        }
    }
    // Reported whether or not a strip could be opened, so forms without a strip get the same
    // record.
    Impression(kBannerUnit);
}

void ScriptedMediationSdk::HideBanner() {
    MediationSdk::HideBanner();
    // bannerLoaded_ stays set, so a later DisplayBanner shows the banner again, with a new
    // impression, without another load.
    bannerShowing_ = false;
    ServiceOverlay::Close(banner_.Get());
    banner_ = {};
}

void ScriptedMediationSdk::LoadInterstitial() {
    MediationSdk::LoadInterstitial();
    After(fillFrames, [this] {
        if (interstitialFills)
            FillInterstitial();
        else
            events.onInterstitialLoadFailed.Invoke(MediationError{509, "No interstitial fill"});
    });
}

void ScriptedMediationSdk::FillInterstitial() {
    // The flag is set before the event, so a handler may show the ad straight away.
    interstitialReady_ = true;
    events.onInterstitialReady.Invoke(MediationAdInfo{readyRevenue});
}

void ScriptedMediationSdk::FillRewarded() {
    rewardedReady_ = true;
    events.onRewardedAvailable.Invoke();
}

void ScriptedMediationSdk::DrainRewarded() {
    rewardedReady_ = false;
    events.onRewardedUnavailable.Invoke();
}

// What the network reports once a full-screen ad is up, played or in its desktop panel alike.
void ScriptedMediationSdk::Opened(bool rewarded) {
    if (rewarded) {
        events.onRewardedOpened.Invoke();
    } else {
        events.onInterstitialOpened.Invoke();
        events.onInterstitialShowSucceeded.Invoke();
    }
    Impression(rewarded ? kRewardedUnit : kInterstitialUnit);
}

void ScriptedMediationSdk::Impression(const std::string& unit) {
    MediationImpression data;
    data.adUnit = unit;
    data.adNetwork = network;
    data.instanceName = network + "_" + unit;
    data.placement = "DefaultPlacement";
    data.precision = "BID";
    data.country = country;
    data.revenue = impressionRevenue;
    // Repeats the value of this one impression; no running total is kept.
    data.lifetimeRevenue = impressionRevenue;
    events.onImpressionDataReady.Invoke(data);
}

void ScriptedMediationSdk::ShowInterstitial() {
    MediationSdk::ShowInterstitial();
    Show(false);
}

void ScriptedMediationSdk::ShowRewardedVideo() {
    MediationSdk::ShowRewardedVideo();
    Show(true);
}

// The two full-screen kinds differ only in their ready flag, their count and their events.
void ScriptedMediationSdk::Show(bool rewarded) {
    bool& ready = rewarded ? rewardedReady_ : interstitialReady_;
    if (!ready)
        return ShowFailed(rewarded, rewarded ? "No rewarded video to show" : "No interstitial to show");
    // Spent before Play, so a second show without a new fill fails. The flag is used up and the
    // show counted even when the outcome is then FailToShow.
    ready = false;
    ++(rewarded ? rewardedShows_ : interstitialShows_);
    Play(rewarded);
}

void ScriptedMediationSdk::ShowFailed(bool rewarded, const char* message) {
    (rewarded ? events.onRewardedShowFailed : events.onInterstitialShowFailed)
        .Invoke(MediationError{520, message});
}

void ScriptedMediationSdk::Play(bool rewarded) {
    if (panels) return OpenPanel(rewarded);
    // Outcome and timing are copied at the call, so changing them during a show affects only the
    // next one. playFrames is read when the ad opens, and a negative value leaves it open like
    // Never.
    const Outcome how = outcome;
    const RewardTiming timing = rewardTiming;
    After(1, [this, rewarded, how, timing] {
        // A failed show does not reach Closed, so no new rewarded ad is queued from here.
        if (how == Outcome::FailToShow) return ShowFailed(rewarded, "Show failed");
        Opened(rewarded);
        if (how == Outcome::Never) return;
        After(playFrames, [this, rewarded, how, timing] {
            const bool earned = rewarded && how == Outcome::Complete;
            // The network loads the next rewarded ad on its own after a close.
            auto close = [this, rewarded] { Closed(rewarded); };
            auto reward = [this] { events.onRewarded.Invoke("DefaultRewardedVideo"); };
            if (!earned) return close();
            // With all frame counts at 1 and the show at frame 0, the ad opens at 1. BeforeClose
            // then rewards at 2 and closes at 3; SameFrame does both at 2; AfterClose closes at 2
            // and rewards at 3. A listener must therefore accept the reward on either side of the
            // close.
            switch (timing) {
                case RewardTiming::BeforeClose:  // the reward a frame ahead of the close
                    reward();
                    After(1, close);
                    break;
                case RewardTiming::SameFrame:  // the close first, the reward later in its frame
                    close();
                    reward();
                    break;
                case RewardTiming::AfterClose:
                    close();
                    After(1, reward);
                    break;
            }
        });
    });
}

void ScriptedMediationSdk::OpenPanel(bool rewarded) {
    GameObject* shown = ServiceOverlay::Open(kPanelTemplate);
    if (!shown) {
        // Reported a frame later, like a scripted failure; the ready flag is already spent.
        After(1, [this, rewarded] { ShowFailed(rewarded, "No ad panel"); });
        return;
    }
    panel_ = Ref<GameObject>(shown);
    open_ = true;
    panelRewarded_ = rewarded;
    remaining_ = panelSeconds;
    ServiceOverlay::SetText(shown, "Panel/Title", rewarded ? "Rewarded video" : "Interstitial");
    ServiceOverlay::SetText(shown, "Panel/Placement", network);
    ServiceOverlay::SetText(shown, "Panel/Countdown", CountdownText(remaining_, rewarded));
    ServiceOverlay::SetText(shown, "BtnClose/Label", rewarded ? "Skip" : "Close");
    if (!rewarded) ServiceOverlay::SetText(shown, "Footer", "Advertisement");
    std::weak_ptr<const void> owner = weak_from_this();
    ServiceOverlay::OnClick(shown, "BtnClose", [this, owner] {
        // The owner is tested first, since open_ cannot be read once the object is gone. open_
        // then stops a second click from closing twice.
        if (!owner.expired() && open_) ClosePanel();
    });
    After(1, [this, rewarded] { Opened(rewarded); });
    ServiceFrames::EveryFrame(owner, [this](double delta) {
        if (!open_) return false;
        if (!panel_) {  // the panel went with its scene: the ad closes where it stood
            // The close is still reported, so a game waiting for the ad to end is not left
            // hanging.
            ClosePanel();
            return false;
        }
        // Keeps watching a finished panel until it closes, without counting on, so the reward
        // comes once. With 5 seconds and steps of 0.5, the tenth step raises it and later frames
        // stop here.
        if (remaining_ <= 0) return true;
        remaining_ -= delta;
        ServiceOverlay::SetText(panel_.Get(), "Panel/Countdown", CountdownText(remaining_, panelRewarded_));
        if (remaining_ <= 0) {
            ServiceOverlay::SetText(panel_.Get(), "BtnClose/Label", "Close");
            if (panelRewarded_) events.onRewarded.Invoke("DefaultRewardedVideo");
        }
        return true;
    });
}

void ScriptedMediationSdk::ClosePanel() {
    // Copied because another panel may overwrite panelRewarded_ before the delayed close runs.
    // Closing raises no reward, so skipping with 2 seconds left yields only the close event.
    const bool rewarded = panelRewarded_;
    open_ = false;
    ServiceOverlay::Close(panel_.Get());
    panel_ = {};
    // The close comes on the frame after the click, as a network's callback would.
    After(1, [this, rewarded] { Closed(rewarded); });
}

void ScriptedMediationSdk::Closed(bool rewarded) {
    if (rewarded)
        events.onRewardedClosed.Invoke();
    else
        events.onInterstitialClosed.Invoke();
    // Only rewarded ads refill by themselves; the next interstitial needs a LoadInterstitial call
    // or a direct fill.
    if (rewarded && rewardedFills) After(fillFrames, [this] { FillRewarded(); });
}

}  // namespace engine
