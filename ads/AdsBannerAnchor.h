#pragma once
// Layout pieces that keep the interface clear of the banner. AdsBannerAnchor sits on a rectangle
// whose top edge moves 100 units down while the banner may show; AdsBannerAnchorTopBG is the strip
// behind the banner, opaque and 110 high while the show rule holds. ButtonClaimAds is a button
// that pays with a rewarded ad (or a skip-ads ticket) and runs its success action.
#include <functional>
#include <string>

#include "data/CostConfig.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class AdsBannerAnchor : public engine::Behaviour {
public:
    static constexpr float BANNER_TRANSFORM_HEIGHT = 100.0f;
    bool isShowingBanner = false;
    FIELDS(AdsBannerAnchor, engine::Behaviour)

    void ShowBanner();
    void HideBanner();
    void OnChangeBannerHiddenState(bool hidden);
    void UpdateSizeBanner();
    void OnClickHideBanner();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartAnchor();
    void SetTop(float offset);
};

class AdsBannerAnchorTopBG : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    FIELDS(AdsBannerAnchorTopBG, engine::Behaviour, _canvasGroup)

    static float CanvasAlpha();
    static float Y_BANNER_SIZE();
    void UpdateSizeBanner(bool isShow);
    void OnLoadScene() { UpdateSizeBanner(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class ButtonClaimAds : public engine::Behaviour {
public:
    std::string _sprAds = "Sprites/Costs/ads";
    std::string _sprNods;
    engine::Ref<engine::Image> imgIconVideo;
    engine::Ref<engine::Text> txtVideo;
    engine::Ref<engine::Button> btWatch;
    bool isNoAds = false;
    std::string sourceWatchAds;
    std::function<void()> onWatchSuccess;
    bool _isNoAds = false;
    std::string textWatch = "WATCH";
    std::string textNoAds = "CLAIM";
    CostConfig costAds{CostType::ADS, 0, 0};
    FIELDS(ButtonClaimAds, engine::Behaviour, _sprAds, _sprNods, imgIconVideo, txtVideo, btWatch, isNoAds,
           sourceWatchAds, textWatch, textNoAds)

    void ParseData(std::function<void()> callbackSuccess, const std::string& textWatch,
                   const std::string& sourceWatchAds, const std::string& textNoAds);
    void ClickClaim();
    void Clear() { onWatchSuccess = nullptr; }
    void SetInteract(bool value);
    void OnChangeNoAds(bool noAds);

protected:
    void Awake() override;
};
