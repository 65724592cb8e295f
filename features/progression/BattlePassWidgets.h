#pragma once
// The battle pass's small widgets: the home button with the season's name, progress and time
// left, the badges of the reward and mission tab buttons, the pass's daily bonus and the
// double-points indicator. Each reads the saved pass and redraws on its events.
#include "data/UserBattlePassDatas.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "widgets/BaseButton.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/RewardItemUI.h"
#include "widgets/TabBase.h"

class BattlePassDailyBonusUI : public engine::Behaviour {
public:
    engine::Ref<RewardItemUI> dailyBonus;
    engine::Ref<engine::GameObject> panelClaim;
    engine::Ref<engine::GameObject> panelCanClaim;
    engine::Ref<engine::Text> txtTimeNext;
    engine::Ref<engine::Button> btnClaim;
    double timeRemain = 0;
    bool isCanClaim = false;  // holds the taken flag, as the saved pass names it

    FIELDS(BattlePassDailyBonusUI, engine::Behaviour, dailyBonus, panelClaim, panelCanClaim, txtTimeNext,
           btnClaim)

    void ParseData();
    void ClickClaimDailyBonus();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// The mission tab: the daily bonus on top. The mission rows are the shared mission widgets of
// the mission screens, which this tab does not build.
class BattlePassTabMission : public TabContent {
public:
    engine::Ref<BattlePassDailyBonusUI> dailyBonusUI;
    FIELDS(BattlePassTabMission, TabContent, dailyBonusUI)

    void ParseData();
    void OnShow(int index, std::any showData, std::function<void()> callback) override;
};

class BattlePassIcon : public BaseButton {
public:
    engine::Ref<engine::GameObject> battlePassIcon;
    engine::Ref<engine::Text> txtPassName;
    engine::Ref<engine::Text> txtTimeEnd;
    engine::Ref<ProgressUI> progressUI;  // optional
    double timeRemain = 0;

    FIELDS(BattlePassIcon, BaseButton, battlePassIcon, txtPassName, txtTimeEnd, progressUI)

    static bool IsCanClaim();
    void ClickButton() override;
    void CheckNoti() override;
    void ShowBattlePassIcon(bool isOn);
    void OnHomeInit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

class BattlePassRewardStepIcon : public BaseButton {
public:
    FIELDS(BattlePassRewardStepIcon, BaseButton)
    static bool IsCanClaim();
    void CheckNoti() override { ShowNoti(IsCanClaim()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BattlePassMissionRewardIcon : public BaseButton {
public:
    FIELDS(BattlePassMissionRewardIcon, BaseButton)
    static bool IsCanClaim();
    void CheckNoti() override { ShowNoti(IsCanClaim()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BattlePassUIX2Icon : public engine::Behaviour {
public:
    double currentTimeX2Key = 0;
    engine::Ref<engine::Text> tmpX2KeyTimer;
    engine::Ref<engine::GameObject> gX2Key;
    engine::Ref<engine::Image> imgNormalKey;

    FIELDS(BattlePassUIX2Icon, engine::Behaviour, tmpX2KeyTimer, gX2Key, imgNormalKey)

    void LoadX2KeyState();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void TakeFromData();
};
