/*
 * Plays the part of a mobile ads network in two forms: one answers from fields that a test sets,
 * the other opens a desktop overlay panel. Each answer and ad event is put off by a number of
 * frames through After and tied to a weak owner. A load hands the ad over through its callback,
 * and the ad then reports its progress through its own events. An ad can be shown once, since the
 * base Show marks it as used.
 */
#include "platform/services/MobileAdsSdk.h"

#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServiceFrames.h"
#include "platform/services/ServiceOverlay.h"

namespace engine {
namespace {

std::shared_ptr<MobileAdsSdk>& Installed() {
    static Fresh<std::shared_ptr<MobileAdsSdk>> sdk;
    return sdk;
}

void After(int frames, std::weak_ptr<const void> owner, std::function<void()> answer) {
    // A negative count drops the answer, so a test that sets loadFrames to -1 gets a load that
    // never calls back.
    if (frames < 0) return;
    ServiceFrames::After(frames, std::move(owner), std::move(answer));
}

}  // namespace

MobileAdsSdk* MobileAdsSdk::Current() {
    return Installed().get();
}

void MobileAdsSdk::Install(std::shared_ptr<MobileAdsSdk> sdk) {
    Installed() = std::move(sdk);
}

class ScriptedAppOpenAd : public AppOpenAd, public std::enable_shared_from_this<ScriptedAppOpenAd> {
public:
    explicit ScriptedAppOpenAd(std::weak_ptr<ScriptedMobileAdsSdk> sdk) : sdk_(std::move(sdk)) {}

    void Show() override {
        auto sdk = sdk_.lock();
        if (!sdk || !CanShowAd()) return;
        // From here CanShowAd is false, so a second Show returns early and is not counted. A show
        // that is going to fail still counts.
        AppOpenAd::Show();
        ++sdk->shows_;
        std::weak_ptr<const void> owner = weak_from_this();
        const bool fails = sdk->showFails;
        const int play = sdk->playFrames;
        After(1, owner, [this, owner, fails, play] {
            if (fails) return OnAdFullScreenContentFailed.Invoke("The ad could not be shown");
            OnAdFullScreenContentOpened.Invoke();
            OnAdImpressionRecorded.Invoke();
            OnAdPaid.Invoke(MobileAdsAdValue{500, "USD"});
            // Timed from the opening, not from Show: with playFrames at 3 the ad opens 1 frame
            // after Show and closes 3 frames later.
            After(play, owner, [this] { OnAdFullScreenContentClosed.Invoke(); });
        });
    }

private:
    // Weak because the SDK holds its last ad strongly in lastAd_; a strong pointer back would keep
    // both alive.
    std::weak_ptr<ScriptedMobileAdsSdk> sdk_;
};

std::shared_ptr<ScriptedMobileAdsSdk> ScriptedMobileAdsSdk::InstallNew() {
    auto sdk = std::make_shared<ScriptedMobileAdsSdk>();
    Install(sdk);
    return sdk;
}

void ScriptedMobileAdsSdk::Initialize(InitDone done) {
    ++initializeCalls_;
    const bool fails = initFails;
    After(initFrames, weak_from_this(), [done = std::move(done), fails] {
        if (!done) return;
        if (fails)
            done(std::nullopt);
        else
            done(MobileAdsInitStatus{"Ready"});
    });
}

void ScriptedMobileAdsSdk::LoadAppOpenAd(const std::string& adUnitId, LoadDone done) {
    // Recorded before the outcome is known, so loads() also lists loads that fail or never answer.
    loads_.push_back(adUnitId);
    const bool fails = loadFails;
    std::weak_ptr<ScriptedMobileAdsSdk> self = weak_from_this();
    After(loadFrames, weak_from_this(), [this, self, done = std::move(done), fails] {
        if (!done) return;
        if (fails) return done(nullptr, std::string("No fill"));
        // Stored before the callback runs, so lastAd() already returns this ad inside it. A failed
        // load leaves the previous ad in place.
        lastAd_ = std::make_shared<ScriptedAppOpenAd>(self);
        done(lastAd_, std::nullopt);
    });
}

class DesktopAppOpenAd : public AppOpenAd, public std::enable_shared_from_this<DesktopAppOpenAd> {
public:
    void Show() override {
        if (!CanShowAd()) return;
        AppOpenAd::Show();
        GameObject* panel = ServiceOverlay::Open(MobileAdsDesktop::kPanelTemplate);
        std::weak_ptr<const void> owner = weak_from_this();
        if (!panel) {
            After(1, owner, [this] { OnAdFullScreenContentFailed.Invoke("No ad panel"); });
            return;
        }
        panel_ = Ref<GameObject>(panel);
        ServiceOverlay::SetText(panel, "Panel/Title", "Welcome back");
        ServiceOverlay::SetText(panel, "Panel/Placement", "");
        ServiceOverlay::SetText(panel, "Panel/Countdown", "App-open ad");
        ServiceOverlay::SetText(panel, "BtnClose/Label", "Close");
        ServiceOverlay::SetText(panel, "Footer", "Advertisement");
        ServiceOverlay::OnClick(panel, "BtnClose", [this, owner] {
            // The first click clears panel_, so a second one does nothing and the closed event is
            // raised at most once.
            if (owner.expired() || !panel_) return;
            ServiceOverlay::Close(panel_.Get());
            panel_ = {};
            After(1, owner, [this] { OnAdFullScreenContentClosed.Invoke(); });
        });
        After(1, owner, [this] {
            OnAdFullScreenContentOpened.Invoke();
            OnAdImpressionRecorded.Invoke();
        });
    }

private:
    Ref<GameObject> panel_;
};

void MobileAdsDesktop::Initialize(InitDone done) {
    After(1, weak_from_this(), [done = std::move(done)] {
        if (done) done(MobileAdsInitStatus{"Desktop"});
    });
}

void MobileAdsDesktop::LoadAppOpenAd(const std::string& adUnitId, LoadDone done) {
    Log::Info("Desktop app-open ad load for " + adUnitId);
    // No reference to the ad is kept here, so the caller must hold it for as long as it is in use.
    After(1, weak_from_this(), [done = std::move(done)] {
        if (done) done(std::make_shared<DesktopAppOpenAd>(), std::nullopt);
    });
}

}  // namespace engine
