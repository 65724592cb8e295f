#pragma once
// The developer panel: a dialog ("Dialogs/DevPanelDialogs") that jumps to a level, widens the
// level map, shows or hides screen sections by their switches and holds two wallet commands
// that do nothing; its settings button that never stays on screen; and the section markers,
// which remove themselves shortly after their screens appear. The hidden-section list lives for
// the run and is never saved. Developer builds also open the panel with F12 (DevPanelKey).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/codec/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "settings/SettingsDialogs.h"
#include "shell/BaseDialog.h"
#include "widgets/BaseButton.h"

enum class DevPanelType : int32_t {
    Top_Home = 0,
    Bot_Home = 1,
    Wheel = 2,
    BattlePass = 3,
    PointChest = 4,
    Avatar = 5,
    Setting = 6,
    FreeAds = 7,
    Piggy_Bank = 8,
    Top_In_Game = 9,
    Right_Home = 10,
    Left_Home = 11,
};
ENUM_NAMES(DevPanelType, Top_Home, Bot_Home, Wheel, BattlePass, PointChest, Avatar, Setting, FreeAds,
           Piggy_Bank, Top_In_Game, Right_Home, Left_Home)

class DevPanelDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/DevPanelDialogs";
    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 100;

    // Read by no code; the template sets them.
    bool isShowTop = false;
    bool isShowBot = false;
    bool isShowWheel = false;
    bool isShowBattlePass = false;
    bool isShowPointChest = false;
    bool isShowAvatar = false;
    bool isShowSetting = false;
    bool isShowFreeAds = false;
    std::vector<engine::Ref<SettingsToggle>> toggleHidden;
    engine::Ref<engine::InputField> _inputLevelWantToPlay;
    engine::Ref<engine::Dropdown> _dropdownGameLevel;
    // The template's controls, bound to their handlers when the dialog is built; each optional.
    engine::Ref<SettingsToggle> toggleTop, toggleBot, toggleWheel, toggleBattlePass, togglePointChest,
        toggleAvatar, toggleSetting, toggleFreeAds, togglePiggyBank, toggleTopInGame, toggleRightHome,
        toggleLeftHome, toggleFullLevel;
    engine::Ref<engine::Button> btnPlayLevel, btnFullMoney, btnResetMoney;

    static std::vector<DevPanelType> panelHidden;
    static engine::Event<DevPanelType> onHiddenPanelCallback;
    static std::string GameChossing;

    FIELDS(DevPanelDialogs, BaseDialog, isShowTop, isShowBot, isShowWheel, isShowBattlePass, isShowPointChest,
           isShowAvatar, isShowSetting, isShowFreeAds, toggleHidden, _inputLevelWantToPlay,
           _dropdownGameLevel, toggleTop, toggleBot, toggleWheel, toggleBattlePass, togglePointChest,
           toggleAvatar, toggleSetting, toggleFreeAds, togglePiggyBank, toggleTopInGame, toggleRightHome,
           toggleLeftHome, toggleFullLevel, btnPlayLevel, btnFullMoney, btnResetMoney)

    static DevPanelDialogs* ShowDialog();
    // Before the first scene: every section type, in enumeration order, once.
    static void InitPanel();
    static bool CheckHiddenPanel(DevPanelType type);
    // The run's start state again, for tests.
    static void ResetRunState();

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;

    void ChangeStatusPanel(DevPanelType type, bool isOn);
    void OnChangeShowTop(bool isOn) { Switch(DevPanelType::Top_Home, isOn); }
    void OnChangeShowBot(bool isOn) { Switch(DevPanelType::Bot_Home, isOn); }
    void OnChangeShowWheel(bool isOn) { Switch(DevPanelType::Wheel, isOn); }
    void OnChangeShowBattlePass(bool isOn) { Switch(DevPanelType::BattlePass, isOn); }
    void OnChangeShowPointChest(bool isOn) { Switch(DevPanelType::PointChest, isOn); }
    void OnChangeShowAvatar(bool isOn) { Switch(DevPanelType::Avatar, isOn); }
    void OnChangeShowSetting(bool isOn) { Switch(DevPanelType::Setting, isOn); }
    void OnChangeShowFreeAds(bool isOn) { Switch(DevPanelType::FreeAds, isOn); }
    void OnChangePiggyBank(bool isOn) { Switch(DevPanelType::Piggy_Bank, isOn); }
    void OnChangeShowTopInGame(bool isOn) { Switch(DevPanelType::Top_In_Game, isOn); }
    void OnChangeShowRightHome(bool isOn) { Switch(DevPanelType::Right_Home, isOn); }
    void OnChangeShowLeftHome(bool isOn) { Switch(DevPanelType::Left_Home, isOn); }
    void OnChangeShowFullLevel(bool isOn);
    void OnCheatFullMoney();
    void OnCheatReset0Money();
    void OnCheatPlayLevel();
    void OnChoseGameLevel(int index);

protected:
    void Awake() override;

private:
    void Switch(DevPanelType type, bool isOn);
};

// The settings dialog's developer button: it hides itself whenever it is enabled.
class DevPanelButton : public BaseButton {
public:
    FIELDS(DevPanelButton, BaseButton)

    bool IsShowNoti() const { return false; }
    void CheckDevPanel();
    void ClickButton() override;

protected:
    void OnEnable() override { CheckDevPanel(); }
};

// Marks a screen section; removes itself 0.1 s after it is enabled.
class DevPanelItem : public engine::Behaviour {
public:
    DevPanelType panelType = DevPanelType::Top_Home;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // optional

    FIELDS(DevPanelItem, engine::Behaviour, panelType, canvasGroup)

    bool isHidden() const { return DevPanelDialogs::CheckHiddenPanel(panelType); }
    void UpdateHiddenPanel();
    void OnHiddenPanel(DevPanelType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RemoveSoon();
};

// Developer builds: F12 opens the panel wherever the player is.
class DevPanelKey : public engine::Behaviour {
public:
    FIELDS(DevPanelKey, engine::Behaviour)

protected:
    void Update() override;
};
