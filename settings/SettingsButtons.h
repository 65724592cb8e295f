#pragma once
// The icons that open the settings and options dialogs, and the small buttons of the settings
// screens (chat invite, update, rating, log viewer). Each sits on a template object with a
// button; BaseButton binds the click.
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "widgets/BaseButton.h"

class AchievementData;

class SettingsIcon : public BaseButton {
public:
    engine::Ref<engine::Text> txtLabel;  // optional

    FIELDS(SettingsIcon, BaseButton, txtLabel)

    void ClickButton() override;
    void OnLanguageReloaded();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// On the game screen: shown from the remote "show_button_pause" level on, with a way home.
class HomeInGameSettingIcon : public SettingsIcon {
public:
    engine::Ref<engine::Button> btnHome;  // bound to ButtonHome

    FIELDS(HomeInGameSettingIcon, SettingsIcon, btnHome)

    void ButtonHome();

protected:
    void Awake() override;
    void OnEnable() override;
};

// Its dot shows while an achievement or the daily login reward can be claimed.
class OptionsDialogIcon : public BaseButton {
public:
    FIELDS(OptionsDialogIcon, BaseButton)

    void ClickButton() override;
    void CheckNoti() override { ShowNoti(IsShowNoti()); }
    virtual void LoadDataDone() { CheckNoti(); }
    virtual void OnChangeAchievementCallback(AchievementData* achievement);
    virtual void OnDailyRewardCallback(int dayIndex);
    virtual bool IsShowNoti();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The game screen's options: the settings alone below the remote "level_not_back_to_main".
class OptionInGameIcon : public OptionsDialogIcon {
public:
    FIELDS(OptionInGameIcon, OptionsDialogIcon)

    void ClickButton() override;
};

class AboutButton : public BaseButton {
public:
    FIELDS(AboutButton, BaseButton)
    void ClickButton() override;
};

// Hidden for good once used: the stored "Key_Discord" is then 1.
class DiscordButton : public BaseButton {
public:
    static constexpr const char* kKey = "Key_Discord";

    FIELDS(DiscordButton, BaseButton)
    void ClickButton() override;

protected:
    void OnEnable() override { ApplyRule(); }

private:
    void ApplyRule();
};

class AppUpdateButton : public BaseButton {
public:
    bool isNewApp = false;

    FIELDS(AppUpdateButton, BaseButton)
    void OnAppUpdateCallback(bool newApp);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class RatingButton : public BaseButton {
public:
    FIELDS(RatingButton, BaseButton)
    void ClickButton() override;
};

class ViewLogSettingIcon : public engine::Behaviour {
public:
    FIELDS(ViewLogSettingIcon, engine::Behaviour)
    void OnClickShow();

protected:
    void OnEnable() override { gameObject()->SetActive(false); }
};
