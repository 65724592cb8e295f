#pragma once
// The settings dialog and the dialogs around it: the sliding switches, the language picker, the
// one-line text input (the name change), and the small options pop-up placed beside its icon
// with its in-game form. Dialog templates under "Dialogs/", built once and reused by the dialog
// manager. The buttons and switches of a template are bound to their handlers by the dialog
// when it is created, through the Ref fields named after them.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/AssetRef.h"
#include "platform/core/Event.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/BaseDialog.h"
#include "shell/LanguageDefine.h"
#include "widgets/BaseButton.h"
#include "platform/core/FreshGame.h"

// A switch whose background colour and knob slide with its state.
class SettingsToggle : public engine::Toggle {
public:
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Image> imgKnob;
    engine::Color activeBgColor{1, 1, 1, 1};
    engine::Color inactiveBgColor{0, 0, 0, 1};
    float duration = 0.5f;
    engine::Ref<engine::RectTransform> activeKnobPosition;
    engine::Ref<engine::RectTransform> inactiveKnobPosition;

    FIELDS(SettingsToggle, engine::Toggle, imgBackground, imgKnob, activeBgColor, inactiveBgColor, duration,
           activeKnobPosition, inactiveKnobPosition)

    void ParseData(bool on);
    void OnValueChangedAnimHandler(bool on);
    void SlideToggleKnob(engine::RectTransform* endValue, float slideDuration);

protected:
    void OnDisable() override;
};

class SettingsDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/SettingsDialog";

    engine::Ref<engine::Text> txtVersion;
    engine::Ref<SettingsToggle> musicToggle;
    engine::Ref<SettingsToggle> soundFxToggle;
    engine::Ref<SettingsToggle> vibrationToggle;
    engine::Ref<SettingsToggle> powerBarToggle;
    engine::Ref<SettingsToggle> tabToAimToggle;
    engine::Ref<SettingsToggle> showDirectionToggle;
    // The buttons a template shows; each is optional.
    engine::Ref<engine::Button> btnLanguage;
    engine::Ref<engine::Button> btnChangeName;
    engine::Ref<engine::Button> btnFacebook;
    engine::Ref<engine::Button> btnEmail;
    engine::Ref<engine::Button> btnApple;
    engine::Ref<engine::Button> btnGoogle;
    engine::Ref<engine::Button> btnTutorial;
    engine::Ref<engine::Button> btnSwitchAccounts;
    engine::Ref<engine::Button> btnGuestMode;
    engine::Ref<engine::Button> btnClearCache;
    engine::Ref<engine::Button> btnPrivacyPolicy;
    engine::Ref<engine::Button> btnTermsOfService;
    engine::Ref<engine::Button> btnDeleteAccount;
    engine::Ref<engine::Button> btnDevPanel;
    engine::Ref<engine::Button> btnConsent;
    engine::Ref<engine::Button> btnRestorePurchases;

    static engine::Event<std::string> onLinkAccountCallback;

    // The store's restore, which lives in the shop layer above the settings; the app installs
    // it. It answers false when the store cannot restore now, else later with whether anything
    // came back.
    static inline engine::Fresh<std::function<bool(std::function<void(bool)>)>> restorePurchases;

    FIELDS(SettingsDialog, BaseDialog, txtVersion, musicToggle, soundFxToggle, vibrationToggle,
           powerBarToggle, tabToAimToggle, showDirectionToggle, btnLanguage, btnChangeName, btnFacebook,
           btnEmail, btnApple, btnGoogle, btnTutorial, btnSwitchAccounts, btnGuestMode, btnClearCache,
           btnPrivacyPolicy, btnTermsOfService, btnDeleteAccount, btnDevPanel, btnConsent,
           btnRestorePurchases)

    // Opens the dialog and gives its switches the sound manager's state; none when it is open.
    static SettingsDialog* ShowSettings();
    static std::string AppVersion();

    void ParseData();
    void ParseAppVersion();

    void OnMusicSettingsChanged(bool isOn);
    void OnSoundFxSettingsChanged(bool isOn);
    void OnVibrationSettingsChanged(bool isOn);
    void OnPowerBarSettingsChanged(bool isOn);
    void OnTapToAimSettingsChanged(bool isOn);
    void OnShowDirectionSettingsChanged(bool isOn);

    void FacebookSignInHandler();
    void EmailSignInHandler();
    void AppleSignInHandler();
    void GoogleSignInHandler();
    void ChangeLanguageHandler();
    void ChangeNameHandler();
    void TutorialHandler();
    void SwichAccountsHandler();
    void GuestModeHandler();
    void ClearCacheHandler();
    void PrivacyPolicyHandler();
    void TermsOfServiceHandler();
    void DeleteAccountHandler();
    void ShowDevPanelHandler();
    // The ads consent question of the first start, asked again: the answer replaces the stored one.
    void ConsentHandler();
    // Asks the store to give back what was bought and says how that went.
    void RestorePurchasesHandler();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

class LanguageItem : public BaseButton {
public:
    static constexpr const char* kOwnNameTerm = "Common/LANGUAGE_NAME";

    engine::Ref<engine::Text> txtLanguage;
    engine::Ref<engine::GameObject> currentMark;  // shown on the language in use
    std::function<void()> onLanguageSelectCallback;
    LanguageDefine language{};

    FIELDS(LanguageItem, BaseButton, txtLanguage, currentMark)

    void ParseData(LanguageDefine key, std::function<void()> callback);
    // Shows the mark when this row's language is the one in use.
    void RefreshCurrent();
    void ClickButton() override;
};

class LanguageDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/LanguageDialog";

    engine::Ref<engine::RectTransform> pnlItemContainer;
    engine::AssetRef<engine::Template> languageItemTemplate;  // its root holds a LanguageItem
    std::vector<LanguageDefine> languages;
    std::vector<engine::Ref<LanguageItem>> items;

    FIELDS(LanguageDialog, BaseDialog, pnlItemContainer, languageItemTemplate)

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
};

// One line of text; an empty answer is refused with a message box.
class UserInputFieldDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/UserInputFieldDialog";

    engine::Ref<engine::Text> tmpTitle;
    engine::Ref<engine::Text> tmpPlaceHolder;
    engine::Ref<engine::Text> tmpButton;
    engine::Ref<engine::InputField> tmp_InputField;
    engine::Ref<engine::Button> btnAccept;
    std::function<void(const std::string&)> _onAcceptCallback;

    FIELDS(UserInputFieldDialog, BaseDialog, tmpTitle, tmpPlaceHolder, tmpButton, tmp_InputField, btnAccept)

    void ParseData(const std::string& title, const std::string& placeHolder, const std::string& titleButton,
                   std::function<void(const std::string&)> callback);
    static bool CheckInput(const std::string* input) { return input && !input->empty(); }
    void OnInputChangeCheck(const std::string& input);
    void Button_Accept();

protected:
    void Awake() override;
};

class OptionsDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/OptionsDialog";

    engine::Ref<engine::RectTransform> pnlOptsContainer;  // no operation reads it

    FIELDS(OptionsDialog, BaseDialog, pnlOptsContainer)

    // Beside the icon: (icon x + half width, icon y - half height - 2, 0) in world units.
    virtual void ParseData(engine::RectTransform* iconTransform);
};

class OptionsInGameDialog : public OptionsDialog {
public:
    static constexpr const char* kPath = "Dialogs/OptionsInGameDialog";

    engine::Ref<engine::Button> btnHome;
    engine::Ref<engine::Button> btnGiveUp;  // shown during a normal level only

    FIELDS(OptionsInGameDialog, OptionsDialog, btnHome, btnGiveUp)

    void OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) override;
    // Leaving a normal level gives it up: it costs its life (once) before the way home.
    void ButtonHome();
    // Asks first; confirmed, the level ends as lost: its life, the match closed, the try-again
    // dialog.
    void ButtonGiveUp();

protected:
    void Awake() override;
};
