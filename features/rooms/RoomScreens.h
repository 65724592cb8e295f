#pragma once
// The room screens: the pager RoomLayout with one RoomItem per room (picture, entry fee, lock and
// requirement, join and rule buttons), the rule dialog "Dialogs/RoomRuleDialogs" and the dialog
// "Dialogs/RoomDialogs" that holds a pager. Joining shows the finding dialog against a generated
// opponent and then starts the room's game.
#include <memory>
#include <vector>

#include "data/RoomConfigs.h"
#include "data/UserRoomDatas.h"
#include "platform/core/AssetRef.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "widgets/RewardLayoutUI.h"
#include "widgets/SmallWidgets.h"

class RoomRequireUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> txtRequire;
    FIELDS(RoomRequireUI, engine::Behaviour, txtRequire)

    void ParseData(const RoomRequireUnlock& require);
};

class RoomItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> imgRoom;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtCost;
    engine::Ref<engine::Button> btJoin;
    engine::Ref<engine::Button> btInfo;
    engine::Ref<engine::GameObject> panelLock;
    engine::Ref<engine::GameObject> panelUnlock;
    engine::Ref<RoomRequireUI> requireUI;
    engine::Ref<UnlockAnimation> unlockAnim;
    FIELDS(RoomItem, engine::Behaviour, imgRoom, txtName, txtCost, btJoin, btInfo, panelLock, panelUnlock,
           requireUI, unlockAnim)

    std::shared_ptr<const RoomConfig> config;

    int RoomIndex() const;
    int RoomId() const { return config ? config->roomId : -1; }
    bool isUnlock() const { return config && config->RoomData(); }

    void ParseData(std::shared_ptr<const RoomConfig> config);
    void ClickJoinRoom();
    void ClickInfo();
    void DoAnimationUnlock();

    // The home tutorial's step that points at the first room's join button.
    static constexpr int kTutorialJoinStep = 200;

    // The finding dialog for this room; `payFee` also pays the entry fee and counts the mission.
    static void ShowFinding(std::shared_ptr<const RoomConfig> config, bool payFee);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine AnimationUnlock();
    void AttachTutorialHighLight();
};

class RoomLayout : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollSnap> scrollSnap;  // made on the scroll view when not given
    engine::AssetRef<engine::Template> roomTemplate;
    engine::Ref<engine::Transform> paneLRoom;  // spelling kept: RoomDialogs.json and RoomPage.json bind it
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnPrev;
    FIELDS(RoomLayout, engine::Behaviour, scrollSnap, roomTemplate, paneLRoom, btnNext, btnPrev)

    std::vector<engine::Ref<RoomItem>> rooms;
    engine::Ref<RoomItem> currentRoom;

    void ParseData();
    void JoinRoom();
    bool CheckCanUnlockRoom();
    void ClickNextPage();
    void ClickPrevPage();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnChangePage(int pageIndex);
};

class RoomRuleDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/RoomRuleDialogs";
    engine::Ref<RewardLayoutUI> rewardLayout;
    engine::Ref<RewardLayoutUI> chestRewardLayout;
    engine::Ref<engine::Text> txtRule;
    engine::Ref<engine::Button> btnClose;
    FIELDS(RoomRuleDialogs, BaseDialog, rewardLayout, chestRewardLayout, txtRule, btnClose)

    void ParseData(const RoomConfig& config);

protected:
    void Awake() override;
};

class RoomDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/RoomDialogs";
    engine::Ref<RoomLayout> roomLayout;
    engine::Ref<engine::Button> btnClose;
    FIELDS(RoomDialogs, BaseDialog, roomLayout, btnClose)

    static RoomDialogs* ShowDialog();
    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;

protected:
    void Awake() override;
};
