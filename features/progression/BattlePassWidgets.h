#pragma once
// The battle pass's small widgets: the home button with the season's name, progress and time
// left, the badges of the reward and mission tab buttons, the pass's daily bonus and the
// double-points indicator. Each reads the saved pass and redraws on its events.
#include <functional>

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

// The pass groups' way to the shared mission row widgets of the mission screens (MissionItem and
// PurchaseMissionItem): fills (or makes under `parent`) row `index` of a group with a mission and
// the group's go and claim callbacks. The progression start-up installs the home screen's rows;
// until then, groups build no rows and show only their countdown.
class MissionRowSeam {
public:
    using Callback = std::function<void(MissionData*)>;
    using Filler = std::function<void(engine::GameObject* parent, int index, bool isPurchase,
                                      MissionData* mission, Callback onGo, Callback onClaim)>;
    static void Install(Filler filler);
    static bool IsInstalled();
    static void Fill(engine::GameObject* parent, int index, bool isPurchase, MissionData* mission,
                     Callback onGo, Callback onClaim);
};

// One group of pass missions (daily or weekly, with the purchase missions appended to the daily
// group) and its reset countdown.
class BattlePassMissionGroup : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtTimeEnd;
    engine::Ref<engine::Transform> panelMission;
    double timeRemain = 0;
    UserBattlePassMissionDatas* missionDatas = nullptr;          // owned by the saved pass
    UserBattlePassMissionDatas* purchaseMissionDatas = nullptr;  // owned by the saved pass

    FIELDS(BattlePassMissionGroup, engine::Behaviour, txtTimeEnd, panelMission)

    void ParseData(UserBattlePassMissionDatas* datas);
    void AppendPurchaseMission(UserBattlePassMissionDatas* purchaseMissions);
    void OnClickMission(MissionData* mission);
    // Claims through the group's missions, then through its purchase missions; false when neither
    // has the mission.
    bool OnClickClaimMission(MissionData* mission);

protected:
    void Update() override;

private:
    int rows_ = 0;
};

// The mission tab: the daily bonus, then the daily group (with the purchase missions) and the
// weekly group.
class BattlePassTabMission : public TabContent {
public:
    engine::Ref<BattlePassDailyBonusUI> dailyBonusUI;
    engine::Ref<BattlePassMissionGroup> dailyMission;
    engine::Ref<BattlePassMissionGroup> weekMission;
    FIELDS(BattlePassTabMission, TabContent, dailyBonusUI, dailyMission, weekMission)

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
