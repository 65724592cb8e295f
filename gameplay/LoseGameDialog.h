#pragma once
// The lose dialogs. The normal one offers the revive (900 coins or a rewarded ad: one more
// parking slot and play goes on); declining closes the match and opens the try-again dialog.
// The daily one sells a replay for the same prices and counts down to the daily reset.
#include <functional>

#include "data/CostConfig.h"
#include "gameplay/EndGameStatus.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "platform/core/FreshGame.h"

class LoseGameDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/LoseGameDialog";
    static constexpr const char* kWhere = "Revive_Game_Normal";

    engine::Ref<engine::Text> txtAds;
    engine::Ref<engine::Text> txtBooster;
    engine::Ref<engine::Transform> btClose;
    engine::Ref<engine::Button> _btnBooster;
    engine::Ref<engine::Button> _btnAds;
    engine::Ref<engine::Button> _btnReject;
    bool isRetry = false;

    FIELDS(LoseGameDialog, BaseDialog, txtAds, txtBooster, btClose, _btnBooster, _btnAds, _btnReject)

    // The shop of the shop layer; until it is installed a short wallet only logs.
    static inline engine::Fresh<std::function<void()>> openShop;

    static CostConfig cost() { return CostConfig(CostType::BOOSTER, 0, 900); }
    static CostConfig costAds() { return CostConfig(CostType::ADS, 0, 0); }

    static void OnLoseGame(EndGameStatus status);
    static void ShowDialog();
    // A normal level over without a win (the revive declined, or the level given up): it costs
    // its life, the match closes and the try-again dialog opens.
    static void EndLevelLost(const std::string& where);

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void OnCompleteShow() override;
    void OnCompleteHide() override;
    void ClickCloseDialog() override;

    virtual void ParseData();
    virtual void OnLogicWhenHide();
    virtual void OnUseBoosting(const CostConfig& paid);
    virtual void OnClickButtonContinue(bool isSuccess);
    virtual void ClickReject();
    virtual void Button_BackToHome();

    void ClickUseBooster();
    void ClickWatchAds();

protected:
    void Awake() override;
    std::string LabelTerm() const;
};

class LoseGameDailyDialog : public LoseGameDialog {
public:
    static constexpr const char* kPath = "Dialogs/LoseGameDailyDialog";
    engine::Ref<engine::Text> txtRemainTime;
    double timer = 0;
    FIELDS(LoseGameDailyDialog, LoseGameDialog, txtRemainTime)

    void ParseData() override;
    void OnLogicWhenHide() override;
    void ClickReject() override;

protected:
    void Update() override;
};

// After a declined revive: try the level again or go home.
class LoseLiveDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/LoseLiveDialogs";
    engine::Ref<engine::Transform> btClose;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Button> _btnTryAgain;
    engine::Ref<engine::Button> _btnHome;
    FIELDS(LoseLiveDialog, BaseDialog, btClose, txtLevel, _btnTryAgain, _btnHome)

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void OnCompleteShow() override;
    void ClickTryAgain();
    void ClickHome();

protected:
    void Awake() override;
};
