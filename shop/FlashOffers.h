#pragma once
// Flash offers: one store item with a short life, shown by a home-screen button with its
// countdown and by a dialog ("Dialogs/FlashOfferDialog") with the rewards, the price and the
// price before the discount. The offer itself is held by the package handler. The button lives
// on the home screen ("Prefabs/Shop/FlashOfferIcon"); the dialog is owned by the dialog manager.
#include <functional>
#include <string>

#include "data/StoreConfigs.h"
#include "data/UserStoreDatas.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/BaseButton.h"
#include "widgets/CostButton.h"
#include "widgets/RewardLayoutUI.h"

class FlashOfferDialog;

class FlashOfferIcon : public BaseButton {
public:
    engine::Ref<engine::Text> _tmpTimeLast;
    engine::Ref<engine::GameObject> _gUI;  // what hides while no offer runs
    double _timeLengthOffer = 0;
    engine::Event<double> _onTimeOfferChanges;
    bool _isHasDeclineOfferAds = false;
    bool isInited = false;

    FIELDS(FlashOfferIcon, BaseButton, _tmpTimeLast, _gUI)

    static FlashOfferIcon* Instance();

    UserStoreData* currentStoreData() const;
    const StoreFlashOfferConfig* currentStoreConfig() const;
    bool IsHasOfferActive() const { return currentStoreData() != nullptr; }
    void SetTimeLengthOffer(double seconds);

    void ClickButton() override;
    // None without an offer; otherwise the opened dialog filled with it.
    FlashOfferDialog* ShowAndParseDialog();
    void RequestClearAnOffer();
    void OnDialogClicked(bool isAcceptOffer);

    // The purchase grant of a bought offer: its catalogue id and the rate its rewards were scaled
    // by ("ID:RATE"), so that a purchase handed back later grants what the player was shown.
    static constexpr const char* kPurchaseGrant = "flash";
    static std::string PurchaseGrantArg(const StoreFlashOfferConfig& offer);
    // Grants the offer of such an argument (the rate kept within the rates the player can have)
    // and clears it when it is still the current one; false for an offer the catalogue lacks.
    static bool GrantPurchasedOffer(const std::string& arg);
    // What the home screen's start does (also on the home screen's init event).
    void OnHomeSceneInit();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ShowButton(bool on);
    static void GrantRewards(const RewardList& rewards);
    static engine::Ref<FlashOfferIcon> _instance;
};

class FlashOfferDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/FlashOfferDialog";

    engine::Ref<RewardLayoutUI> _layoutReward;
    engine::Ref<CostButton> _costButton;
    engine::Ref<engine::Text> _tmpCostBeforeDiscount;
    engine::Ref<engine::Text> _tmpTimeLast;
    std::function<void(bool)> onClickButtonClaim;

    FIELDS(FlashOfferDialog, BaseDialog, _layoutReward, _costButton, _tmpCostBeforeDiscount, _tmpTimeLast)

    static FlashOfferDialog* OnShowDialog();
    void ParseData(UserStoreData* offerData, std::function<void(bool)> onClick);
    void OnTimeChange(double timeLeft);
    void ClickClaim();
    void ClickCloseDialog() override;
    void OnCompleteHide() override;

protected:
    void Awake() override;
};
