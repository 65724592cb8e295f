#pragma once
// The daily missions on screen: the missions dialog ("Dialogs/MissionDialogs") with one row per
// mission and the reset countdown, the row widget that the battle pass's mission lists reuse (a
// derived row for the purchase missions, which only the paid pass may claim), and the home
// button whose badge lights while a daily mission can be claimed. Rows are built from the
// dialog's row template and reused from show to show. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "data/UserMissionDatas.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/BaseButton.h"
#include "widgets/ProgressWidgets.h"
#include "widgets/RewardItemUI.h"

// Where the go-to buttons of the mission kinds lead: the home pager's pages, the ads-bonus ladder
// and the wheel; and the pass purchase that a purchase-mission row opens. The wheel and the pass
// are built elsewhere: whoever owns one sets its hook, and an unset hook does nothing.
class MissionRoutes {
public:
    struct Hooks {
        std::function<void()> wheelShowDialog;               // WheelHandler::Button_ShowDialog
        std::function<void()> battlePassPurchaseShowDialog;  // BattlePassPurchaseDialog::ShowDialog
    };
    static Hooks& Get();
    // Puts the routes behind the mission kinds' go-to buttons.
    static void Install();
};

using MissionCallback = std::function<void(MissionData*)>;

class MissionItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<RewardItemUI> rewardUI;
    engine::Ref<ProgressUI> progress;
    engine::Ref<engine::GameObject> btDoMission;
    engine::Ref<engine::GameObject> btClaim;
    engine::Ref<engine::GameObject> btDone;
    engine::Ref<engine::GameObject> panelDone;
    MissionData* missionData = nullptr;  // owned by its saved list
    MissionCallback onDoMission;
    MissionCallback onClaimMission;

    FIELDS(MissionItem, engine::Behaviour, imgIcon, txtName, rewardUI, progress, btDoMission, btClaim, btDone,
           panelDone)

    virtual void OnChangeMission(MissionData* data);
    virtual void ParseData(MissionData* data, MissionCallback doMission, MissionCallback claimMission);
    virtual void ParseReward();
    virtual void ClickDoMisison();
    virtual void ClickClaim();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string guidId_;  // the shown mission's identity, compared without touching the record
};

class PurchaseMissionItem : public MissionItem {
public:
    bool isActivePass = false;
    engine::Ref<engine::GameObject> btNeedActivePass;

    FIELDS(PurchaseMissionItem, MissionItem, btNeedActivePass)

    void ParseData(MissionData* data, MissionCallback doMission, MissionCallback claimMission) override;
    void ParseBtnActivePass(bool isActive);
    void ClickClaim() override;
    void ClickActivePass();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

class MissionDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/MissionDialogs";

    engine::Ref<engine::Text> txtTimeEnd;
    engine::Ref<MissionItem> missionItemPf;  // the row template
    engine::Ref<engine::Transform> panelMission;
    std::vector<engine::Ref<MissionItem>> items;
    double timeRemain = 0;

    FIELDS(MissionDialogs, BaseDialog, txtTimeEnd, missionItemPf, panelMission)

    // None when the dialog is open already or its template is missing.
    static MissionDialogs* ShowDialog();

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    void OnCompleteHide() override;
    void ParseData();
    void OnClickMission(MissionData* data);
    void OnClickClaimMission(MissionData* data);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowTimeRemain();
};

class MissionIcon : public BaseButton {
public:
    FIELDS(MissionIcon, BaseButton)

    void ClickButton() override;
    void CheckNoti() override;
    void OnLoadDataDone() { CheckNoti(); }
    void OnChangeMission(MissionData*) { CheckNoti(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};
