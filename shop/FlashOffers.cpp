/*
 * Runs the life of a flash offer on the home screen, from countdown to payment and reward. The
 * button reads the offer from PackageHandler, counts its time down in Update and sends each new
 * value to the dialog through _onTimeOfferChanges. The dialog's claim or close comes back as one
 * boolean to OnDialogClicked, which handles a decline or starts the payment. The rewards are
 * granted from the payment callback, or from GrantPurchasedOffer when a purchase is delivered
 * later by its argument. RequestClearAnOffer ends the offer on either path.
 */
#include "shop/FlashOffers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "data/CostConfig.h"
#include "data/CostPlatform.h"
#include "gameplay/HomeScene.h"
#include "home/DoActionManager.h"
#include "home/HomePopupActions.h"
#include "platform/core/Scene.h"
#include "platform/ui/LayoutRebuilder.h"
#include "shell/GameManager.h"
#include "shell/GameUtils.h"
#include "shell/LanguageDefine.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"
#include "shop/PackageHandler.h"
#include "widgets/RewardDialogs.h"

engine::Ref<FlashOfferIcon> FlashOfferIcon::_instance;

namespace {
void ButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
}
}  // namespace

// ---------------------------------------------------------------- the button

FlashOfferIcon* FlashOfferIcon::Instance() {
    // Falls back to a scene search, which covers calls made before the button's Awake.
    if (!_instance)
        _instance =
            engine::Ref<FlashOfferIcon>(engine::SceneManager::FindFirstObjectOfType<FlashOfferIcon>());
    return _instance.Get();
}

void FlashOfferIcon::Awake() {
    BaseButton::Awake();
    _instance = engine::Ref<FlashOfferIcon>(this);
}

void FlashOfferIcon::OnDestroy() {
    // A newer button may already have taken the slot, so the reference is cleared by its holder
    // alone.
    if (_instance.Get() == this) _instance = {};
}

UserStoreData* FlashOfferIcon::currentStoreData() const {
    PackageHandler* handler = PackageHandler::Instance();
    return handler ? handler->CurrentFlashOfferData() : nullptr;
}

const StoreFlashOfferConfig* FlashOfferIcon::currentStoreConfig() const {
    PackageHandler* handler = PackageHandler::Instance();
    return handler ? handler->CurrentFlashOfferConfig() : nullptr;
}

void FlashOfferIcon::SetTimeLengthOffer(double seconds) {
    _timeLengthOffer = seconds;
    if (_tmpTimeLast) _tmpTimeLast->SetText(GameUtils::ConvertFloatToTimeLargestTwoUnit(seconds));
}

void FlashOfferIcon::ShowButton(bool on) {
    if (_gUI) _gUI->SetActive(on);
}

void FlashOfferIcon::OnEnable() {
    engine::Ref<FlashOfferIcon> self(this);
    // The callbacks are keyed by this object, which lets OnDisable remove them.
    HomeScene::onSceneInitCallback.Add(this, [self] {
        if (self) self->OnHomeSceneInit();
    });
    PackageHandler::onNewFlashOfferRefresh.Add(this, [self](const StoreFlashOfferConfig& offer) {
        if (!self) return;
        // A new offer starts with no decline recorded against it.
        self->_isHasDeclineOfferAds = false;
        self->SetTimeLengthOffer(offer.TimeLength());
        self->ShowButton(true);
    });
}

void FlashOfferIcon::OnDisable() {
    // Stops the countdown until the next home init; Update checks this flag.
    isInited = false;
    HomeScene::onSceneInitCallback.Remove(this);
    PackageHandler::onNewFlashOfferRefresh.Remove(this);
}

void FlashOfferIcon::OnHomeSceneInit() {
    if (IsHasOfferActive()) {
        const StoreFlashOfferConfig* offer = currentStoreConfig();
        SetTimeLengthOffer(offer ? offer->TimeLength() : 0);
        ShowButton(true);
        // The offer's pop-up takes its turn in the home queue, on the home screen.
        DoActionManager::AddAction(std::make_shared<DoShowFlashOffer>());
        DoActionManager::RunningAction();
    } else {
        ShowButton(false);
    }
    isInited = true;
}

void FlashOfferIcon::Update() {
    // An offer already at zero is skipped, so the expiry below runs once per countdown.
    if (!isInited || !IsHasOfferActive() || _timeLengthOffer <= 0) return;
    SetTimeLengthOffer(_timeLengthOffer - engine::Time::deltaTime());
    _onTimeOfferChanges.Invoke(_timeLengthOffer);
    // Listeners have been told first: with 0.01 s left and a 0.016 s frame they get -0.006, and
    // then the offer is cleared.
    if (_timeLengthOffer <= 0) RequestClearAnOffer();
}

void FlashOfferIcon::ClickButton() {
    if (!IsHasOfferActive()) return;
    BaseButton::ClickButton();
    ShowAndParseDialog();
}

FlashOfferDialog* FlashOfferIcon::ShowAndParseDialog() {
    if (!IsHasOfferActive()) return nullptr;
    FlashOfferDialog* dialog = FlashOfferDialog::OnShowDialog();
    if (!dialog) return nullptr;
    engine::Ref<FlashOfferIcon> self(this);
    // The answer goes through a checked reference, as the dialog can outlive this button.
    dialog->ParseData(currentStoreData(), [self](bool accepted) {
        if (self) self->OnDialogClicked(accepted);
    });
    return dialog;
}

void FlashOfferIcon::RequestClearAnOffer() {
    if (!IsHasOfferActive()) return;
    if (PackageHandler* handler = PackageHandler::Instance()) handler->ClearFlashOffer();
    ShowButton(false);
    _isHasDeclineOfferAds = false;
}

void FlashOfferIcon::OnDialogClicked(bool isAcceptOffer) {
    ButtonSound();
    const StoreFlashOfferConfig* offer = currentStoreConfig();
    if (!offer) return;
    if (!isAcceptOffer) {
        UserStoreDatas* store = UserStoreDatas::Instance();
        // Just the first decline of an ad-priced offer raises the loss rate; the flag stays set
        // until a new offer or a clear.
        if (offer->cost.type == CostType::ADS && !_isHasDeclineOfferAds && store)
            store->IncreaseAdsLossRate();
        _isHasDeclineOfferAds = true;
        return;
    }
    if (!offer->IsCanUse()) return;
    PackageHandler* handler = PackageHandler::Instance();
    if (handler) handler->ClaimFlashOffer();
    // A copy: the handler forgets the offer on the report, before the rewards are read.
    const RewardList rewards = offer->rewards;
    engine::Ref<FlashOfferIcon> self(this);
    // Must be alive during Use: the purchase reads the current grant then, and it is stored with
    // the transaction for a later delivery.
    const CostPlatform::GrantScope grant({kPurchaseGrant, PurchaseGrantArg(*offer)});
    offer->Use(
        [self, rewards](bool paid) {
            // The rewards come from the captured copy and do not need the button, which may be
            // gone when the payment is answered.
            if (paid) GrantRewards(rewards);
            if (self) self->RequestClearAnOffer();
        },
        "");
}

void FlashOfferIcon::GrantRewards(const RewardList& rewards) {
    const RewardList granted = RewardConfig::GetUIFinalListReward(rewards, "Popup_FlashOffer");
    if (!granted.empty()) RewardDialogs::ShowDialog(granted);
}

std::string FlashOfferIcon::PurchaseGrantArg(const StoreFlashOfferConfig& offer) {
    // Nine digits give the float back exactly.
    char rate[32];
    // Id 12 at rate 1.5 becomes "12:1.5", the form GrantPurchasedOffer splits at the colon.
    std::snprintf(rate, sizeof rate, "%.9g", static_cast<double>(offer.adsLossRate));
    return std::to_string(offer.id) + ":" + rate;
}

bool FlashOfferIcon::GrantPurchasedOffer(const std::string& arg) {
    const std::size_t colon = arg.find(':');
    if (colon == std::string::npos) return false;
    char* end = nullptr;
    const long id = std::strtol(arg.c_str(), &end, 10);
    // The number must end exactly at the colon: "12x:1.5" is refused.
    if (end != arg.c_str() + colon) return false;
    const float rate = std::strtof(arg.c_str() + colon + 1, &end);
    // Rejects trailing text and values such as nan, which the clamp below could not bring into
    // range.
    if (*end != '\0' || !std::isfinite(rate)) return false;
    std::shared_ptr<StoreConfigs> catalogue = StoreConfigs::Instance();
    if (!catalogue) return false;
    for (const StoreFlashOfferConfig& entry : catalogue->flashOffer) {
        if (entry.id != id) continue;
        // Scaling a copy leaves the shared catalogue entry as it was.
        StoreFlashOfferConfig bought = entry;
        // The argument is read back from the store's records: it scales no more than a real offer.
        bought.ScaleByAdsLossRate(std::clamp(rate, 1.0f, 3.0f));
        GrantRewards(bought.rewards);
        FlashOfferIcon* icon = Instance();
        const StoreFlashOfferConfig* current = icon ? icon->currentStoreConfig() : nullptr;
        // Clears the button's offer just when it is the one delivered; a different running offer
        // stays.
        if (current && current->id == entry.id) icon->RequestClearAnOffer();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the dialog

FlashOfferDialog* FlashOfferDialog::OnShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<FlashOfferDialog>(kPath) : nullptr;
}

void FlashOfferDialog::Awake() {
    engine::Ref<FlashOfferDialog> self(this);
    if (_costButton && _costButton->_btn)
        _costButton->_btn->onClick.AddListener(this, [self] {
            if (self) self->ClickClaim();
        });
}

void FlashOfferDialog::ParseData(UserStoreData*, std::function<void(bool)> onClick) {
    engine::Ref<FlashOfferDialog> self(this);
    if (FlashOfferIcon* icon = FlashOfferIcon::Instance()) {
        // Removed first, so filling an open dialog again leaves a single subscription.
        icon->_onTimeOfferChanges.Remove(this);
        icon->_onTimeOfferChanges.Add(this, [self](double left) {
            if (self) self->OnTimeChange(left);
        });
        // Fills in the time at once instead of waiting for the next frame's event.
        OnTimeChange(icon->_timeLengthOffer);
    }
    // Set before the early return, so the close button can answer even with no offer to show.
    onClickButtonClaim = std::move(onClick);
    PackageHandler* handler = PackageHandler::Instance();
    const StoreFlashOfferConfig* offer = handler ? handler->CurrentFlashOfferConfig() : nullptr;
    if (!offer) return;
    if (_layoutReward) {
        _layoutReward->ParseData(offer->rewards, true);
        // The immediate rebuild makes the new reward items take their places in this frame.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(_layoutReward->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    if (_costButton) _costButton->ParseData(offer->cost);
    if (_tmpCostBeforeDiscount) _tmpCostBeforeDiscount->SetText(offer->discount.GetCost());
}

void FlashOfferDialog::OnTimeChange(double timeLeft) {
    if (_tmpTimeLast)
        _tmpTimeLast->SetText(
            LanguageManager::GetStringFormat("DES_END_IN_FM", LanguageCategory::Common,
                                             GameUtils::ConvertFloatToTimeLargestTwoUnit(timeLeft)));
}

void FlashOfferDialog::ClickClaim() {
    // A copy keeps the function alive while it runs, even if the call replaces onClickButtonClaim.
    auto answer = onClickButtonClaim;
    if (answer) answer(true);
    ButtonSound();
    OnCloseDialog();
}

void FlashOfferDialog::ClickCloseDialog() {
    auto answer = onClickButtonClaim;
    // Closing counts as a decline, which OnDialogClicked may record in the ad loss rate.
    if (answer) answer(false);
    BaseDialog::ClickCloseDialog();
}

void FlashOfferDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // Ends the subscription made in ParseData; a hidden dialog needs no countdown.
    if (FlashOfferIcon* icon = FlashOfferIcon::Instance()) icon->_onTimeOfferChanges.Remove(this);
}
