#pragma once
// The base of the two mediation services (banner, interstitial and rewarded ads; app-open ads).
// AdInfos keeps the placement and level of the last ad of each kind asked for, read when its
// paid impression arrives. The banner's showing flag is shared by every service.
#include <functional>
#include <map>
#include <string>

#include "online/sdk/AdType.h"

// Kept beside the nested record for callers that name it at the top level; nothing uses it.
struct AdInfo {
    std::string AdWhere;
    int Level = 0;
    AdInfo() = default;
    AdInfo(std::string where, int level) : AdWhere(std::move(where)), Level(level) {}
};

class MediationService {
public:
    struct AdInfo {
        std::string AdWhere;
        int Level = 0;
        AdInfo() = default;
        AdInfo(std::string where, int level) : AdWhere(std::move(where)), Level(level) {}
    };

    virtual ~MediationService() = default;

    std::map<AdType, AdInfo> AdInfos;
    std::function<void()> OnBannerShow;
    std::function<void()> OnBannerHide;  // nothing raises it
    double eCPM_inter = 0;
    static inline bool isBannerShowing = false;

    virtual void UnregisterEvent() = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial(std::function<void()> onInterstitialClosed, std::function<void()> onFail,
                                  const std::string& where, int level) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewardedVideo(std::function<void()> onRewardedComplete, std::function<void()> onFail,
                                   const std::string& where, int level, bool showRewardInstead) = 0;
};
