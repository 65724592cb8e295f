#pragma once
// The profile: the avatar and frame catalogues' ownership and purchase rule (UserProfileHandler),
// the slot widget of one entry, and the profile dialogs ("Dialogs/UserProfileDialog" for the
// player, "Dialogs/OpponentProfileDialog" for another player) with their avatar, frame and
// statistics tabs. A dialog works on its own clone of a catalogue, so attached records and the
// grid's order never change the shared asset.
#include <functional>
#include <memory>
#include <vector>

#include "data/PlayerModel.h"
#include "data/ProfileConfigs.h"
#include "data/UserInfoDatas.h"
#include "data/UserProfileDatas.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/BaseDialog.h"
#include "shell/MonoSingleton.h"
#include "widgets/BaseButton.h"
#include "widgets/ProfileWidgets.h"
#include "widgets/SmallWidgets.h"
#include "widgets/TabBase.h"
#include "widgets/UserProfileHandlerSeam.h"

// One catalogue entry with the shown profile's record attached (the dialog's copy).
class AvatarFrameEntry {
public:
    AvatarFrameConfig config;
    const UserAvatarFrameData* _sortData = nullptr;

    bool IsUnlock() const;
    // Attaches the player's record of this id again; owned only with one (a free price aside).
    bool ForceCheckIsUnlock();
    bool IsCanBuyByBooster() const;
    std::string GetTierName() const;
    std::string GetCost() const { return config.costConfig.GetCost(); }
    bool IsCanBuy() const { return config.costConfig.IsCanUse(); }
    void BuyNow(const std::string& where, std::function<void(bool)> callback) const {
        config.costConfig.Use(where, std::move(callback));
    }
    int SortIndexUnlock() const { return IsUnlock() ? 0 : 1; }
    int SortIndexTier() const { return config._tier; }
    const UserAvatarFrameData* Data() const { return _sortData; }
    void ParseData(const UserAvatarFrameData* record) { _sortData = record; }
};

// "TIER_3" -> "TIER 3".
std::string GetTierName(int32_t tier);

class UserProfileHandler : public MonoSingleton<UserProfileHandler> {
public:
    static constexpr const char* kDialogPath = "Dialogs/UserProfileDialog";
    static constexpr const char* kOpponentPath = "Dialogs/OpponentProfileDialog";
    FIELDS(UserProfileHandler, engine::Behaviour)

    static engine::Event<> _onAnyDataChangeCb;
    // The shared widgets' own events: a change raised here reaches every avatar and frame widget.
    static inline engine::Event<std::shared_ptr<engine::Sprite>>& _onAvatarChangeCb =
        UserProfileHandlerSeam::_onAvatarChangeCb;
    static inline engine::Event<std::shared_ptr<engine::Sprite>>& _onAvatarFrameChangeCb =
        UserProfileHandlerSeam::_onAvatarFrameChangeCb;

    static bool IsLoadDone();
    static ::UserProfileDatas* UserProfileDatas() { return ::UserProfileDatas::Instance(); }
    static ::UserInfoDatas* UserInfoDatas() { return ::UserInfoDatas::Instance(); }
    static std::shared_ptr<AvatarFrameConfigs> AvatarAssets();
    static std::shared_ptr<AvatarFrameConfigs> AvatarFrameAssets();
    static std::string CurrentAvatarID();
    static int32_t CurrentFrameID();
    static const AvatarFrameConfig* GetCurrentAvatarUI();
    static const AvatarFrameConfig* GetCurrentFrameUI();
    static std::shared_ptr<engine::Sprite> sprAvatar();
    static std::shared_ptr<engine::Sprite> sprFrameAvatar();
    // Each removes the listener under its key first, so it is never held twice.
    static void AssignOnAnyDataChangeCallback(const engine::EventKey& key, std::function<void()> cb);
    static void AssignOnAvatarChangeCallback(const engine::EventKey& key,
                                             std::function<void(std::shared_ptr<engine::Sprite>)> cb);
    static void AssignOnAvatarFrameChangeCallback(const engine::EventKey& key,
                                                  std::function<void(std::shared_ptr<engine::Sprite>)> cb);
    static void OnAnyUserDataChangeInvoke() { _onAnyDataChangeCb.Invoke(); }
    static void OnAvatarChangeInvoke(const std::shared_ptr<engine::Sprite>& picture) {
        _onAvatarChangeCb.Invoke(picture);
    }
    static void OnAvatarFrameChangeInvoke(const std::shared_ptr<engine::Sprite>& picture) {
        _onAvatarFrameChangeCb.Invoke(picture);
    }
    // One random entry of each catalogue (none where a catalogue is empty); always true.
    static bool GetRandomAvatarNFrameConfig(const AvatarFrameConfig*& avatar, const AvatarFrameConfig*& frame);
    // Owned: selected at once (false when it was selected already). Else paid for; a payment that
    // completes at once answers its success, one that completes later answers false and still
    // unlocks and selects the entry when it succeeds.
    static bool SelectThisAvatar(const AvatarFrameConfig& config);
    static bool SelectThisFrame(const AvatarFrameConfig& config);
    static void SetNewAvatarNFrame(int32_t id, bool isNew);
    static std::vector<int32_t> GetNewAvatarIds();
    static std::vector<int32_t> GetNewFrameIds();
    static bool HaveSomethingNew();
    static bool UnlockAvatar(int32_t id);
    static bool UnlockFrame(int32_t id);
    static void SetUserName(const std::string& name);
    static void Button_ShowDialog();
    static void Button_ShowOpponentDialog(PlayerModel* model);

    static bool SetStatsWhenEndGameWithPoint(StatsMode mode, bool winGame, int point);
    static bool SetStatsWhenJoinGame(StatsMode mode);
    static bool SetStatsByModeAndField(StatsMode mode, StatsFieldActionType field, double value,
                                       bool isSetAllModes);
    static bool AddStatsByModeAndField(StatsMode mode, StatsFieldActionType field, double value);
    static bool SetMaxStatsByModeAndField(StatsMode mode, StatsFieldActionType field, double value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class AvatarSlot : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> selectedObj;
    engine::Ref<engine::GameObject> lockedObj;
    engine::Ref<engine::Image> avatarImg;
    engine::Ref<engine::GameObject> notiNew;
    engine::Ref<engine::Button> button;
    const AvatarFrameEntry* _config = nullptr;  // owned by the dialog's clone
    int32_t _myId = 0;
    bool _isSelected = false;
    std::function<void(AvatarSlot*)> _onSelectAvatarCallback;

    FIELDS(AvatarSlot, engine::Behaviour, selectedObj, lockedObj, avatarImg, notiNew, button)

    bool IsSelected() const { return _isSelected; }
    void IsSelected(bool on);
    bool IsUnlocked() const { return _config && _config->IsUnlock(); }
    bool ForceCheckIsUnlocked() const;
    bool IsCanBuyByBooster() const { return _config && _config->IsCanBuyByBooster(); }
    bool IsNew() const;
    int32_t Id() const { return _myId; }
    const AvatarFrameEntry* Config() const { return _config; }
    // The entry's record, when it is this slot's id.
    const UserAvatarFrameData* Data() const;
    std::string TierName() const { return _config ? _config->GetTierName() : std::string(); }
    std::string DetailDescribe() const { return _config ? _config->config.detailDescribe : std::string(); }
    std::string ItemName() const { return _config ? _config->config.name : std::string(); }
    std::shared_ptr<engine::Sprite> SprIcon() const { return _config ? _config->config.Spr() : nullptr; }
    std::string Cost() const { return _config ? _config->GetCost() : std::string(); }
    virtual bool IsFrame() const { return false; }
    virtual void ParseData(const AvatarFrameEntry* config, std::function<void(AvatarSlot*)> callback);
    virtual void Button_Selected();
    void OnUnlockAvatar(int32_t id);

protected:
    void Awake() override;
    void OnEnable() override;
    // The entry's marks and picture, shared by both kinds of slot.
    void ShowEntry(const AvatarFrameEntry* config);
};

class FrameSlot : public AvatarSlot {
public:
    FIELDS(FrameSlot, AvatarSlot)
    std::function<void(FrameSlot*)> _onSelectAvatarFrameCallback;

    bool IsFrame() const override { return true; }
    // A frame slot answers through its own callback; the avatar one stays empty.
    void ParseData(const AvatarFrameEntry* config, std::function<void(AvatarSlot*)> callback) override;
    void Button_Selected() override;

protected:
    void OnEnable() override;
};

// The avatar tab and, with `isFrame`, the frame tab: a grid of owned-first entries, the preview's
// tier and description, and the select-or-buy button.
class UserProfileTabAvatar : public TabContent {
public:
    engine::Ref<AvatarSlot> avatarSlotPf;  // inactive prototype slot
    engine::Ref<engine::RectTransform> avaRectContent;
    std::vector<engine::Ref<AvatarSlot>> avatarSlots;
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::Text> tmpPrice;
    engine::Ref<engine::GameObject> textInUseObj;
    engine::Ref<engine::Text> tmpTier;
    engine::Ref<engine::Text> tmpDetail;
    engine::Ref<engine::Image> preview;
    std::vector<AvatarFrameEntry> avatarConfigs;
    AvatarSlot* curSelectAvatarSlot = nullptr;
    bool isCurrentTab = false;
    std::vector<int32_t> newAvatarIds;

    FIELDS(UserProfileTabAvatar, TabContent, avatarSlotPf, avaRectContent, btnBuy, tmpPrice, textInUseObj,
           tmpTier, tmpDetail, preview)

    static engine::Event<std::shared_ptr<engine::Sprite>> _onAvatarSelectCb;

    virtual bool IsFrame() const { return false; }
    // Grid order: owned entries first, each group by tier.
    static void SortConfigByUnlockedNTier(std::vector<AvatarFrameEntry>& entries,
                                          const engine::save::List<UserAvatarFrameData>& records);
    void ParseData(const engine::save::List<UserAvatarFrameData>* records, const std::string& currentId,
                   bool isOpponent);
    void OnClickChangeAvatar(AvatarSlot* slot);
    void UpdateButtons();
    void Button_SelectThisAvatar();
    void SetCurrentTab(int index);

protected:
    void Awake() override;
    bool IsInUse(const AvatarSlot* slot) const;
};

class UserProfileTabFrame : public UserProfileTabAvatar {
public:
    FIELDS(UserProfileTabFrame, UserProfileTabAvatar)
    static engine::Event<std::shared_ptr<engine::Sprite>> _onAvatarFrameSelectCb;
    bool IsFrame() const override { return true; }
};

class StatsField : public engine::Behaviour {
public:
    engine::Ref<engine::Text> tmpFieldName;
    engine::Ref<engine::Text> tmpValue;
    FIELDS(StatsField, engine::Behaviour, tmpFieldName, tmpValue)
    void ParseData(const StatsFieldAction* field);
};

class StatsFrame : public engine::Behaviour {
public:
    engine::Ref<StatsField> statsFieldPf;  // inactive prototype row
    engine::Ref<engine::RectTransform> fieldsContent;
    std::vector<engine::Ref<StatsField>> fieldsList;
    engine::Ref<engine::Text> tmpTitleFrame;
    UserStatsModeData* modeData = nullptr;
    FIELDS(StatsFrame, engine::Behaviour, statsFieldPf, fieldsContent, tmpTitleFrame)
    void ParseData(UserStatsModeData* data);
};

class UserProfileTabStats : public TabContent {
public:
    engine::Ref<StatsFrame> statsFramePf;  // inactive prototype panel
    engine::Ref<engine::RectTransform> frameContent;
    std::vector<engine::Ref<StatsFrame>> statsFramesList;
    engine::Ref<engine::GameObject> btnBuy;
    engine::Ref<engine::GameObject> textInUseObj;
    UserStatsDatas* _statsDatas = nullptr;
    FIELDS(UserProfileTabStats, TabContent, statsFramePf, frameContent, btnBuy, textInUseObj)

    UserStatsDatas* StatsDatas() const;
    void ParseData(UserStatsDatas* stats);
    void SetCurrentTab(int index);
};

class UserProfileDialog : public BaseDialog {
public:
    engine::Ref<TabBase> tabBase;
    engine::Ref<UserProfileTabStats> tabStats;
    engine::Ref<UserProfileTabAvatar> tabAvatar;
    engine::Ref<UserProfileTabFrame> tabFrame;
    engine::Ref<engine::Text> tmpUserId;
    engine::Ref<engine::Text> tmpVipLevel;
    engine::Ref<engine::Button> btnEditName;
    engine::Ref<engine::Button> btnVip;

    FIELDS(UserProfileDialog, BaseDialog, tabBase, tabStats, tabAvatar, tabFrame, tmpUserId, tmpVipLevel,
           btnEditName, btnVip)

    void ClickCloseDialog() override;
    virtual void ParseData(UserProfileDatas* profile, UserInfoDatas* info, bool isOpponent);
    void OnChangeTab(int index);
    void Button_EditUserName();
    void OnEditUserName(const std::string& name);
    void Button_ShowVIP();
    // The VIP levels dialog lives in a feature built after this one; the start-up installs it.
    static void SetVipDialogOpener(std::function<void()> opener);
    static bool HasVipDialogOpener();

protected:
    void Awake() override;
};

class OpponentProfileDialog : public UserProfileDialog {
public:
    engine::Ref<engine::Text> tmpUserName;
    engine::Ref<engine::Image> iconAvatar;
    engine::Ref<engine::Image> iconFrame;
    FIELDS(OpponentProfileDialog, UserProfileDialog, tmpUserName, iconAvatar, iconFrame)
    void ParseData(UserProfileDatas* profile, UserInfoDatas* info, bool isOpponent) override;
};

// The home screen's profile button: no badge of its own.
class AvatarIcon : public BaseButton {
public:
    FIELDS(AvatarIcon, BaseButton)
    void ClickButton() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Another player's avatar button: opens that player's profile; a bot (or a model with an
// avatar) takes a fresh generated player once the player's data has loaded.
class OpponentIcon : public BaseButton {
public:
    engine::Ref<engine::Image> avatarIcon;
    engine::Ref<engine::Image> frameIcon;
    bool isBot = false;
    std::unique_ptr<PlayerModel> playerModel;

    FIELDS(OpponentIcon, BaseButton, avatarIcon, frameIcon, isBot)

    // The kept model, or a generated one.
    PlayerModel* Model();
    void ChangeProfile();
    void AssignCallback();
    void ClickButton() override;

protected:
    void OnEnable() override;
    void Start() override;
};

// Follows the grid's selection only, never the player's current avatar.
// The preview in the profile dialog: it follows the grid's selection, not the avatar in use.
class AvatarDialogUI : public AvatarUI {
public:
    FIELDS(AvatarDialogUI, AvatarUI)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The frame preview shares the avatar picture widget's base, as the avatar preview does.
class FrameDialogUI : public AvatarUI {
public:
    FIELDS(FrameDialogUI, AvatarUI)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class TabAvatarNoti : public TabNoti {
public:
    FIELDS(TabAvatarNoti, TabNoti)
    void CheckNoti() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class TabFrameNoti : public TabNoti {
public:
    FIELDS(TabFrameNoti, TabNoti)
    void CheckNoti() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
