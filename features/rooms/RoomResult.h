#pragma once
// The end of a room game: the result dialog "Dialogs/WinLoseDialogs" stamps the winner, shows the
// rewards and flies every won bag into a free bag slot; with all slots full the bag may be opened
// at once for a discount ("Dialogs/BagClaimNowDialogs"), and a won chest may first be upgraded
// ("Dialogs/UpLuckyBagDialog"). RoomGameEnd is what the launcher runs at the end of a room game.
#include <functional>
#include <optional>

#include "data/CostConfig.h"
#include "data/FeatureConfigs.h"
#include "data/RewardConfig.h"
#include "features/bags/BagDialogs.h"
#include "features/bags/BagSlots.h"
#include "gameplay/JoinGameData.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/BoosterWidgets.h"
#include "widgets/RewardLayoutUI.h"

class WinLosePlayerItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Transform> panelWin;  // the winner stamp
    FIELDS(WinLosePlayerItem, engine::Behaviour, imgAvatar, txtName, panelWin)

    void ParseData(const PlayerJoinGameModel& model);
    void Reset();
};

class WinLoseDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/WinLoseDialogs";

    engine::Ref<WinLosePlayerItem> player;
    engine::Ref<WinLosePlayerItem> opponent;
    engine::Ref<engine::Transform> panelPlayer;
    engine::Ref<engine::GameObject> panelToContinue;
    engine::Ref<engine::Button> btnContinue;  // the continue panel
    engine::Ref<RewardLayoutUI> rewardLayout;
    engine::Ref<BagManagerUI> bagManager;
    engine::Ref<engine::CanvasGroup> canvasGroupReward;
    FIELDS(WinLoseDialogs, BaseDialog, player, opponent, panelPlayer, panelToContinue, btnContinue,
           rewardLayout, bagManager, canvasGroupReward)

    bool isWin = false;
    bool isLuckyBag = false;
    std::function<void()> cbShowUpLuckyBag;

    void ParseData(bool isWin, const RewardList& rewards);
    void ParsePlayers(const PlayerJoinGameModel& main, const PlayerJoinGameModel& rival);
    void ReFreshRewardData(const RewardList& rewards);
    void ShowAnimationCollectBag();
    void ClickToContinue();

    void AnimationShow() override;
    void AnimationHide() override { OnCompleteHide(); }
    void OnCompleteHide() override;

protected:
    void Awake() override;

private:
    void ClaimNow(const BagConfig& config);
    engine::Routine ContinueAtEndOfFrame();
};

class BagClaimNowDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/BagClaimNowDialogs";

    engine::Ref<engine::Image> imgBag;
    engine::Ref<BoosterTextUI> txtCost;
    engine::Ref<engine::Text> txtDiscount;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnLater;
    FIELDS(BagClaimNowDialogs, BaseDialog, imgBag, txtCost, txtDiscount, btnClaim, btnLater)

    const BagConfig* config = nullptr;
    std::function<void(bool)> callbackOk;
    std::optional<CostConfig> _costDiscount;

    void ParseData(const BagConfig* config, const BoosterCommodity& cost,
                   std::optional<CostConfig> costDiscount, std::function<void(bool)> callbackOk);
    void ClickClaim();
    void ClickLater();
    // The shop: the home screen's, or the in-game shop dialog on the game screen.
    static void GoToShop();

protected:
    void Awake() override;
};

class UpLuckyBagDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/UpLuckyBagDialog";

    engine::Ref<BagDetailLayout> _oldChest;
    engine::Ref<BagDetailLayout> _newChest;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::Text> txtOldPrice;
    engine::Ref<engine::GameObject> _giconAds;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Button> btnDecline;
    FIELDS(UpLuckyBagDialog, BaseDialog, _oldChest, _newChest, txtPrice, txtOldPrice, _giconAds, btnBuy,
           btnDecline)

    RewardConfig chestOld;
    RewardConfig chestNew;
    std::optional<CostConfig> costUplucky;
    std::function<void(const RewardConfig&)> _cbUserDecide;

    static UpLuckyBagDialog* ShowDialog();
    void ParseData(const RewardConfig& chestOld, const RewardConfig& chestNew,
                   std::optional<CostConfig> costUplucky, std::optional<CostConfig> costUpChestInStore,
                   std::function<void(const RewardConfig&)> cbUserDecide);
    void ClickBuy();
    void ClickDecline();

protected:
    void Awake() override;
};

// The end of a room game (installed as the launcher's room-end handler).
class RoomGameEnd {
public:
    static void EndGameNormal(JoinGameDataNormal& record, bool isWin);
};
