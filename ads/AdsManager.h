#pragma once
// AdsManager: the game's one entry to advertising. The first time the device reports a network
// it starts the consent flow and, from its consent hook, the ad mediation; it keeps the 30 s
// interstitial cool-down (restarted when an interstitial closes and when a rewarded ad
// completes), bridges rewarded ads to the caller's callback and passes banner requests on. The
// price kinds and the level's end reach it through CostPlatform, which it takes over while it
// lives. A request that cannot be served never calls back. A scene singleton made with the first
// scene's managers; it holds no saved data.
//
// Only the player's own answer on the game's consent dialog stores "_KEY_ADS_CONSENT": until it
// exists the mediation and the mobile ads network wait, so no ad is requested or loaded before
// the player answered (a run that never answers loads none), and a "Later" answer (0) reaches
// the mediation as no consent.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "shell/MonoSingleton.h"

class AdsManager : public MonoSingleton<AdsManager> {
public:
    static constexpr float TIME_INTERSTITIAL = 30.0f;
    static constexpr double kRewardWaitSeconds = 2.0;

    float timeInterstitial = 0;
    bool isInited = false;

    static inline engine::Event<std::string> onInterstitialShowCallback;
    static inline engine::Event<std::string> onRewardAdsShowCallback;

    void ShowInterstitial(const std::string& where, std::function<void()> callback);
    void ShowVideoReward(const std::string& where, std::function<void(bool)> callback);
    void ShowRewardAds(const std::string& where, std::function<void(bool)> callback);
    void ShowBanner();
    void HideBanner();
    bool IsInterstitialReady() const;
    bool IsReward() const;
    void ShowPrivacyOptionForm();
    bool IsRequirePrivacyOptionForm() const;
    void ShowConsentForm(bool isConsent);
    float GetTimeInterstitialAds() const { return TIME_INTERSTITIAL; }
    static bool isConsent();
    static int UserLevel();

    void OnChangeNetwork(bool isNetwork);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Routine WaitRewardReady(std::string where, std::function<void(bool)> callback);
    void OnSetIronSourceConsent(bool consent);
    engine::Routine StartAfterPlayersAnswer(bool consent);
    engine::Routine InitializeMobileAdsAfterPlayersAnswer();
    void StartMediation(bool consent);
};

// The ad ids of the platforms; a holder nothing in the game reads.
struct AdsId {
    std::string appid = "YOUR_APP_ID";
    std::string banner = "YOUR_PLACEMENT_ID";
    std::string instertitial = "YOUR_PLACEMENT_ID";
    std::string rewardVideo = "YOUR_PLACEMENT_ID";
    AdsId() = default;
    AdsId(std::string appid, std::string banner, std::string instertitial, std::string rewardVideo)
        : appid(std::move(appid)),
          banner(std::move(banner)),
          instertitial(std::move(instertitial)),
          rewardVideo(std::move(rewardVideo)) {}
};

// The ad ids asset ("Games/Configs/AdConfigs"); nothing in the game reads it.
class AdConfigs {
public:
    static constexpr const char* PATH = "Games/Configs/AdConfigs";
    AdsId ANDROID, IOS, TEST;
    std::string ANDROID_APP_ID, IOS_APP_ID;
    bool isTest = false;
    const AdsId& GetAdmodId() const { return isTest ? TEST : ANDROID; }
    static std::shared_ptr<AdConfigs> Instance();
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdsId, appid, banner, instertitial, rewardVideo)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdConfigs, ANDROID, IOS, TEST, ANDROID_APP_ID, IOS_APP_ID,
                                                isTest)

// An empty manager of a further ad network.
class IronSourceManager : public MonoSingleton<IronSourceManager> {};
