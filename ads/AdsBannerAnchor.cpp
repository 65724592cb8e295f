/*
 * Moves interface pieces out of the banner's way and runs the claim button. The anchor and the
 * strip both listen to the scheduler's hidden-state event, but the anchor follows the state it is
 * told as well as the show rule, while the strip asks the rule alone. The anchor also waits for
 * the save data before its first layout. The button keeps its labels and success action from
 * ParseData and pays through its cost object when clicked.
 */
#include "ads/AdsBannerAnchor.h"

#include "ads/AdBannerScheduler.h"
#include "data/SaveManager.h"
#include "gameplay/GameScene.h"
#include "gameplay/HomeScene.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"

// ---------------------------------------------------------------- anchor

void AdsBannerAnchor::SetTop(float offset) {
    // Only the y of the top right offset changes, so the right edge stays where it is. A negative
    // offset lowers the top edge: -100 leaves 100 units free above the rectangle, 0 gives them
    // back.
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Vector2 max = rect->offsetMax();
    max.y = offset;
    rect->SetOffsetMax(max);
}

void AdsBannerAnchor::ShowBanner() {
    // Until the save data is loaded the layout is left as it is; OnEnable has StartAnchor
    // registered for that moment.
    if (!SaveManager::isLoadDataDone) return;
    if (!AdBannerScheduler::IsCanShowBanner()) {
        HideBanner();
        return;
    }
    SetTop(-BANNER_TRANSFORM_HEIGHT);
    isShowingBanner = true;
}

void AdsBannerAnchor::HideBanner() {
    SetTop(0);
    isShowingBanner = false;
}

void AdsBannerAnchor::OnChangeBannerHiddenState(bool hidden) {
    // A state of false is not enough to make room: ShowBanner asks the show rule again and falls
    // back to full height when it fails.
    if (hidden)
        HideBanner();
    else
        ShowBanner();
}

void AdsBannerAnchor::UpdateSizeBanner() {
    // Sets the height by the show rule alone and leaves isShowingBanner untouched, unlike
    // ShowBanner and HideBanner.
    SetTop(AdBannerScheduler::IsCanShowBanner() ? -BANNER_TRANSFORM_HEIGHT : 0);
}

void AdsBannerAnchor::OnClickHideBanner() {
    // Goes through the scheduler instead of closing this anchor directly, so the ad itself is
    // hidden, every listener hears it and the scheduler's return delay starts. This anchor then
    // closes through its own subscription.
    if (AdBannerScheduler* scheduler = AdBannerScheduler::Instance()) scheduler->HideBanner();
}

void AdsBannerAnchor::StartAnchor() {
    // The event reports changes only, so the first layout has to be made here before subscribing.
    ShowBanner();
    AdBannerScheduler::onChangeStateHiddenBanner.Remove(this);
    AdBannerScheduler::onChangeStateHiddenBanner.Add(
        this, [this](bool hidden) { OnChangeBannerHiddenState(hidden); });
}

void AdsBannerAnchor::OnEnable() {
    if (SaveManager::isLoadDataDone) {
        StartAnchor();
        return;
    }
    SaveManager::RegisterCallbackOnDataLoaded(this, [this] { StartAnchor(); });
}

void AdsBannerAnchor::OnDisable() {
    // Both registrations are dropped because either may be pending: an anchor disabled before the
    // data arrives must not be started by it later.
    SaveManager::UnRegisterCallbackOnDataLoaded(this);
    AdBannerScheduler::onChangeStateHiddenBanner.Remove(this);
}

// ---------------------------------------------------------------- background strip

float AdsBannerAnchorTopBG::CanvasAlpha() {
    return AdBannerScheduler::IsCanShowBanner() ? 1.0f : 0.0f;
}

float AdsBannerAnchorTopBG::Y_BANNER_SIZE() {
    // The banner's own height, the room the anchors make for it: ten units more covered the
    // heads of the passengers' top row for nothing.
    return AdBannerScheduler::IsCanShowBanner() ? AdsBannerAnchor::BANNER_TRANSFORM_HEIGHT : 0.0f;
}

// The argument is ignored, which is why OnLoadScene can pass a plain false. Alpha and height come
// from the same rule, so the strip is either opaque and 100 high or transparent and 0 high.
void AdsBannerAnchorTopBG::UpdateSizeBanner(bool) {
    // Follows the show rule, not the hidden state: the strip stays while a closed banner waits.
    if (_canvasGroup) _canvasGroup->SetAlpha(CanvasAlpha());
    if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({0, Y_BANNER_SIZE()});
}

void AdsBannerAnchorTopBG::OnEnable() {
    AdBannerScheduler::onChangeStateHiddenBanner.Remove(this);
    AdBannerScheduler::onChangeStateHiddenBanner.Add(this, [this](bool shown) { UpdateSizeBanner(shown); });
    // A new scene can follow a change of level, and with it of the show rule, without any
    // hidden-state event, so the strip is measured again at each scene start.
    HomeScene::onSceneInitCallback.Remove(this);
    HomeScene::onSceneInitCallback.Add(this, [this] { OnLoadScene(); });
    GameScene::onSceneInitCallback.Remove(this);
    GameScene::onSceneInitCallback.Add(this, [this] { OnLoadScene(); });
}

void AdsBannerAnchorTopBG::OnDisable() {
    AdBannerScheduler::onChangeStateHiddenBanner.Remove(this);
    HomeScene::onSceneInitCallback.Remove(this);
    GameScene::onSceneInitCallback.Remove(this);
}

// ---------------------------------------------------------------- claim button

void ButtonClaimAds::Awake() {
    // The listener holds a Ref and tests it, so a click that arrives after the button is gone does
    // nothing.
    engine::Ref<ButtonClaimAds> self(this);
    if (btWatch)
        btWatch->onClick.AddListener(this, [self] {
            if (self) self->ClickClaim();
        });
}

// Only the exact texts "WATCH" and "CLAIM!" are replaced by translations; any other text, such as
// "x2", is kept as given. The labels are just stored here and reach the text field in
// OnChangeNoAds.
void ButtonClaimAds::ParseData(std::function<void()> callbackSuccess, const std::string& watch,
                               const std::string& source, const std::string& noAds) {
    sourceWatchAds = source;
    onWatchSuccess = std::move(callbackSuccess);
    textWatch =
        watch == "WATCH" ? LanguageManager::GetString("TITLE_WATCH", LanguageCategory::Common) : watch;
    textNoAds =
        noAds == "CLAIM!" ? LanguageManager::GetString("TITLE_CLAIM", LanguageCategory::Common) + "!" : noAds;
}

void ButtonClaimAds::ClickClaim() {
    engine::Ref<ButtonClaimAds> self(this);
    costAds.Use(sourceWatchAds, [self](bool paid) {
        // The answer can come long after the click. The action runs only if the cost was paid, the
        // button still exists and Clear has not removed the action meanwhile.
        if (!paid || !self || !self->onWatchSuccess) return;
        self->onWatchSuccess();
    });
}

void ButtonClaimAds::SetInteract(bool value) {
    if (btWatch) btWatch->SetInteractable(value);
}

void ButtonClaimAds::OnChangeNoAds(bool noAds) {
    _isNoAds = noAds;
    if (imgIconVideo) {
        const bool hidden = isNoAds && _sprNods.empty();
        imgIconVideo->gameObject()->SetActive(!hidden);
        if (!hidden) imgIconVideo->SetSprite(isNoAds ? _sprNods : _sprAds);
    }
    if (txtVideo) txtVideo->SetText(isNoAds ? textNoAds : textWatch);
}
