/*
 * Starts the ad mediation once the player has answered and carries the game's ad requests to it. A
 * network report opens the consent flow, whose result leads to StartMediation, directly or after a
 * coroutine has waited for the stored answer. Interstitials are held back by timeInterstitial,
 * which Update runs down and finished ads set again. Rewarded requests go out at once when an ad
 * is ready, otherwise after one short wait behind the loading cover. Callbacks that may outlive
 * the manager hold a Ref and test it.
 */
#include "ads/AdsManager.h"

#include <memory>

#include "ads/OrvexMediation.h"
#include "ads/OrvexUMP.h"
#include "data/CostPlatform.h"
#include "data/UserLevelDatas.h"
#include "online/config/CRemoteConfigManager.h"
#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"
#include "platform/core/Log.h"
#include "platform/services/MobileAdsSdk.h"
#include "platform/storage/Settings.h"
#include "shell/GameDefine.h"
#include "shell/InternetManager.h"
#include "shell/LoaderUtility.h"
#include "shell/LoadingManager.h"

// ---------------------------------------------------------------- lifecycle

void AdsManager::Awake() {
    MonoSingleton<AdsManager>::Awake();
    // A duplicate stops here, so it cannot replace the hooks of the live manager.
    if (Instance() != this) return;
    // The hooks look the manager up at each call instead of capturing it, so they never hold a
    // pointer to a destroyed one.
    CostPlatform::InstallAds(
        [](const std::string& where, CostPlatform::Done done) {
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowVideoReward(where, std::move(done));
        },
        [](const std::string& where) {
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(where, nullptr);
        });
}

void AdsManager::OnDestroy() {
    // Only the live manager withdraws the hooks; destroying a duplicate leaves them in place. The
    // test comes before the base class teardown, while Instance() can still be compared.
    if (Instance() == this) CostPlatform::InstallAds(nullptr, nullptr);
    MonoSingleton<AdsManager>::OnDestroy();
}

void AdsManager::OnEnable() {
    InternetManager::internetCallback.Remove(this);
    InternetManager::internetCallback.Add(this, [this](bool isNetwork) { OnChangeNetwork(isNetwork); });
    CRemoteConfigManager::OnLoadRemoteSuccess.Remove(this);
    CRemoteConfigManager::OnLoadRemoteSuccess.Add(this, [] {});
}

void AdsManager::OnDisable() {
    InternetManager::internetCallback.Remove(this);
    CRemoteConfigManager::OnLoadRemoteSuccess.Remove(this);
}

void AdsManager::Update() {
    // The last step may end slightly below zero, so readiness is tested with "> 0" and not against
    // exactly 0.
    if (timeInterstitial > 0) timeInterstitial -= static_cast<float>(engine::Time::deltaTime());
}

// ---------------------------------------------------------------- consent and start

void AdsManager::OnChangeNetwork(bool isNetwork) {
    // Once the consent result has set isInited, later network changes do nothing.
    if (!isNetwork || isInited) return;
    engine::Ref<AdsManager> self(this);
    OrvexUMP::ShowConsentForm(
        [self](bool consent) {
            if (self) self->OnSetIronSourceConsent(consent);
        },
        [self] {
            if (self) self->StartCoroutine(self->InitializeMobileAdsAfterPlayersAnswer());
        },
        [] {});
}

void AdsManager::OnSetIronSourceConsent(bool consent) {
    // Set before the wait for the player's answer, so a network change during that wait does not
    // start the flow a second time.
    isInited = true;
    // The consent flow reports without the player: the mediation starts with the player's answer.
    if (!isConsent()) {
        StartCoroutine(StartAfterPlayersAnswer(consent));
        return;
    }
    StartMediation(consent);
}

engine::Routine AdsManager::StartAfterPlayersAnswer(bool consent) {
    // The flow's result is kept across the wait, while the player's own answer is read afterwards
    // in StartMediation, when it is sure to be stored.
    co_await engine::WaitUntil([] { return isConsent(); });
    StartMediation(consent);
}

engine::Routine AdsManager::InitializeMobileAdsAfterPlayersAnswer() {
    co_await engine::WaitUntil([] { return isConsent(); });
    if (engine::MobileAdsSdk* ads = engine::MobileAdsSdk::Current())
        ads->Initialize([](std::optional<engine::MobileAdsInitStatus> status) {
            engine::Log::Info("Admod init " + (status ? status->description : std::string("failed")));
        });
}

// Both the flow and the player have to agree: true with a stored 1 gives true, true with a stored
// 0 gives false, and a false from the flow stays false. The default of 1 does not come into play,
// because both callers make sure the key exists first.
void AdsManager::StartMediation(bool consent) {
    // The player's "Later" is not turned into a yes.
    const bool given = consent && engine::Settings::Shared().GetInt(GameDefine::_KEY_ADS_CONSENT, 1) != 0;
    OrvexMediation::InitMediation(given);
}

// Opens no form. It marks the manager as started and hands the caller's answer straight to the
// mediation, without waiting for the stored one.
void AdsManager::ShowConsentForm(bool consent) {
    isInited = true;
    OrvexMediation::InitMediation(consent);
}

// Tells whether an answer exists, not what it was: a stored 0 also returns true.
bool AdsManager::isConsent() {
    return engine::Settings::Shared().HasKey(GameDefine::_KEY_ADS_CONSENT);
}

int AdsManager::UserLevel() {
    UserLevelDatas* level = UserLevelDatas::Instance();
    return level ? level->CurrentLevel() : 0;
}

// ---------------------------------------------------------------- interstitial

void AdsManager::ShowInterstitial(const std::string& where, std::function<void()> callback) {
    if (timeInterstitial > 0) return;
    if (!OrvexMediation::IsInterstitialReady()) return;
    // Announced only after both checks, so listeners hear nothing of refused requests.
    onInterstitialShowCallback.Invoke(where);
    engine::Ref<AdsManager> self(this);
    // The mediation records interstitials without the caller's placement and level.
    OrvexMediation::ShowInterstitial(
        [self, callback = std::move(callback)] {
            // The cool-down counts from this callback, not from the request: an ad that ends at
            // second 100 blocks the next one until about second 130. The caller's callback runs
            // even if the manager is gone.
            if (self) self->timeInterstitial = TIME_INTERSTITIAL;
            if (callback) callback();
        },
        nullptr, "", 0);
}

bool AdsManager::IsInterstitialReady() const {
    return OrvexMediation::IsInterstitialReady();
}

// ---------------------------------------------------------------- rewarded

void AdsManager::ShowVideoReward(const std::string& where, std::function<void(bool)> callback) {
    // Announced before the readiness check, so listeners hear every request, including those that
    // find no ad.
    onRewardAdsShowCallback.Invoke(where);
    if (OrvexMediation::IsRewardedVideoReady()) {
        ShowRewardAds(where, std::move(callback));
        return;
    }
    StartCoroutine(WaitRewardReady(where, std::move(callback)));
}

// The place is taken by value because the coroutine outlives the call, and a reference to the
// caller's string could dangle after the first wait.
engine::Routine AdsManager::WaitRewardReady(std::string where, std::function<void(bool)> callback) {
    if (LoadingManager* loading = LoadingManager::Instance()) loading->ShowLoading(true, nullptr);
    co_await engine::WaitForEndOfFrame();
    // Readiness is tested once, at the end of the wait: an ad that loads after 0.5 s is still
    // shown only after 2 s.
    co_await engine::WaitForSeconds(kRewardWaitSeconds);
    if (OrvexMediation::IsRewardedVideoReady())
        ShowRewardAds(where, std::move(callback));
    else
        engine::Log::Info("No rewarded ad ready at " + where);
    // Reached on both branches, so the loading cover is lifted whether or not an ad was found.
    if (LoadingManager* loading = LoadingManager::Instance()) loading->ShowLoading(false, nullptr);
}

void AdsManager::ShowRewardAds(const std::string& where, std::function<void(bool)> callback) {
    // One answer per ask, however often the network reports the ad's end.
    auto answered = std::make_shared<bool>(false);
    // The flag is shared because this lambda is copied into both callbacks; a plain captured bool
    // would be a separate one in each copy. If success is followed by a failure report, the caller
    // hears only true.
    auto once = [answered, callback = std::move(callback)](bool ok) {
        if (*answered) return;
        *answered = true;
        if (callback) callback(ok);
    };
    engine::Ref<AdsManager> self(this);
    OrvexMediation::ShowRewardedVideo(
        [self, once] {
            once(true);
            // A completed rewarded ad also holds back interstitials for 30 s; the failure path
            // leaves the timer alone. Only the timer needs the manager, so the answer above is
            // given without testing it.
            if (self) self->timeInterstitial = TIME_INTERSTITIAL;
        },
        [once] { once(false); }, where, UserLevel(), true);
}

bool AdsManager::IsReward() const {
    return OrvexMediation::IsRewardedVideoReady();
}

// ---------------------------------------------------------------- banner and privacy

void AdsManager::ShowBanner() {
    OrvexMediation::ShowBanner();
}

void AdsManager::HideBanner() {
    OrvexMediation::HideBanner();
}

void AdsManager::ShowPrivacyOptionForm() {
    OrvexUMP::ShowPrivacyOptionsForm();
}

bool AdsManager::IsRequirePrivacyOptionForm() const {
    return OrvexUMP::RequirePrivacyOptionsForm();
}

// ---------------------------------------------------------------- holders

std::shared_ptr<AdConfigs> AdConfigs::Instance() {
    static engine::Fresh<std::shared_ptr<AdConfigs>> instance;
    // Loaded on first use and then kept. If the load yields nothing the caller gets null, and the
    // next call tries again.
    if (!instance) instance = LoaderUtility::GetAsset<AdConfigs>(PATH);
    return instance;
}
