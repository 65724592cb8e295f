/*
 * Runs the settings dialog and its helpers: sliding switches, language picker, text input and
 * options pop-ups. Because dialogs are reused, work is split by lifetime: Awake binds the
 * controls, while OnShow or ParseData refreshes what may differ at each opening. The caller opens
 * a dialog through GameManager and then calls its ParseData, where it has one, on the returned
 * pointer, which may be null. Switch changes go to SoundManager, and a picked language goes to
 * LanguageManager once its font has arrived. Callbacks that may run late hold a Ref and test it,
 * or capture nothing that belongs to the dialog.
 */
#include "settings/SettingsDialogs.h"

#include "data/UserInfoDatas.h"
#include "gameplay/JoinGameManager.h"
#include "gameplay/LevelLiveRules.h"
#include "gameplay/LoseGameDialog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Localization.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "settings/DevPanelDialogs.h"
#include "shell/ConsentAdsDialogs.h"
#include "shell/GameManager.h"
#include "shell/LanguageConfigs.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingManager.h"
#include "shell/MessageBox.h"
#include "shell/SoundManager.h"
#include "widgets/UiBind.h"

#ifndef KELVORA_APP_VERSION
// Used only when the build does not define the version itself.
#define KELVORA_APP_VERSION "0.0"
#endif

engine::Event<std::string> SettingsDialog::onLinkAccountCallback;

using widgets::Bind;
using widgets::PlayClick;

namespace {

// Spells the switch state for the log lines below.
std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// ---- SettingsToggle

void SettingsToggle::ParseData(bool on) {
    // The state is set before the slide listener is added, so opening the dialog places the knob
    // at once instead of animating it.
    SetIsOn(on);
    // Read back from the toggle, so colour and knob follow the state it really holds.
    const bool now = isOn();
    if (imgBackground) imgBackground->SetColor(now ? activeBgColor : inactiveBgColor);
    // A duration of zero takes the immediate path in SlideToggleKnob.
    SlideToggleKnob(now ? activeKnobPosition.Get() : inactiveKnobPosition.Get(), 0.0f);
    engine::Ref<SettingsToggle> self(this);
    // Keyed by the switch itself; OnDisable removes it, so ParseData has to run again after each
    // enabling for the slide to work.
    onValueChanged.AddListener(this, [self](bool value) {
        if (self) self->OnValueChangedAnimHandler(value);
    });
}

// Stops tweens still running before starting new ones. On a quick double tap, the slide to the old
// side would otherwise compete with the new one for the same knob and colour.
void SettingsToggle::OnValueChangedAnimHandler(bool on) {
    if (imgBackground) {
        engine::DOKill(imgBackground.Get());
        engine::DOColor(imgBackground.Get(), on ? activeBgColor : inactiveBgColor, duration);
    }
    if (imgKnob) engine::DOKill(imgKnob->transform());
    SlideToggleKnob(on ? activeKnobPosition.Get() : inactiveKnobPosition.Get(), duration);
}

// Moves the knob to a rest point and ends by making it a child of that point. If the knob or the
// rest point is missing, nothing moves.
void SettingsToggle::SlideToggleKnob(engine::RectTransform* endValue, float slideDuration) {
    if (!imgKnob || !endValue) return;
    engine::Transform* knob = imgKnob->transform();
    // Held as Refs because the tween may finish after the dialog's objects are gone; settle checks
    // both before touching them.
    engine::Ref<engine::RectTransform> rest(endValue);
    engine::Ref<engine::Image> image = imgKnob;
    auto settle = [rest, image] {
        if (!rest || !image) return;
        // Not keeping the world pose: the dialog may be mid-scale, and the knob keeps its own scale.
        image->transform()->SetParent(rest.Get(), false);
        // Zero offset from the new parent puts the knob exactly on the rest point, wherever the
        // dialog has moved it.
        image->transform()->SetLocalPosition(engine::Vector3::zero);
    };
    if (slideDuration <= 0.0f) {
        settle();
        return;
    }
    // The target is the world position at the start of the slide. If the dialog moves or scales
    // meanwhile, the knob lands beside its rest point, and settle corrects that at the end.
    engine::DOMove(knob, endValue->position(), slideDuration).OnComplete(settle);
}

// Drops the listener that ParseData added; without this, each reopening would add another and run
// the animation handler several times per change.
void SettingsToggle::OnDisable() {
    engine::Toggle::OnDisable();
    onValueChanged.RemoveListener(this);
}

// ---- SettingsDialog

SettingsDialog* SettingsDialog::ShowSettings() {
    GameManager* manager = GameManager::Instance();
    // ParseData comes after the show because the switches lose their slide listeners whenever they
    // are disabled.
    SettingsDialog* dialog = manager ? manager->OnShowDialog<SettingsDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData();
    return dialog;
}

std::string SettingsDialog::AppVersion() {
    return KELVORA_APP_VERSION;
}

// Binds once per dialog object; showing it again does not repeat this. A template may leave
// controls out, so unset fields reach Bind too.
void SettingsDialog::Awake() {
    BaseDialog::Awake();
    Bind(musicToggle, this, &SettingsDialog::OnMusicSettingsChanged);
    Bind(soundFxToggle, this, &SettingsDialog::OnSoundFxSettingsChanged);
    Bind(vibrationToggle, this, &SettingsDialog::OnVibrationSettingsChanged);
    Bind(powerBarToggle, this, &SettingsDialog::OnPowerBarSettingsChanged);
    Bind(tabToAimToggle, this, &SettingsDialog::OnTapToAimSettingsChanged);
    Bind(showDirectionToggle, this, &SettingsDialog::OnShowDirectionSettingsChanged);
    Bind(btnLanguage, this, &SettingsDialog::ChangeLanguageHandler);
    Bind(btnChangeName, this, &SettingsDialog::ChangeNameHandler);
    Bind(btnFacebook, this, &SettingsDialog::FacebookSignInHandler);
    Bind(btnEmail, this, &SettingsDialog::EmailSignInHandler);
    Bind(btnApple, this, &SettingsDialog::AppleSignInHandler);
    Bind(btnGoogle, this, &SettingsDialog::GoogleSignInHandler);
    Bind(btnTutorial, this, &SettingsDialog::TutorialHandler);
    Bind(btnSwitchAccounts, this, &SettingsDialog::SwichAccountsHandler);
    Bind(btnGuestMode, this, &SettingsDialog::GuestModeHandler);
    Bind(btnClearCache, this, &SettingsDialog::ClearCacheHandler);
    Bind(btnPrivacyPolicy, this, &SettingsDialog::PrivacyPolicyHandler);
    Bind(btnTermsOfService, this, &SettingsDialog::TermsOfServiceHandler);
    Bind(btnDeleteAccount, this, &SettingsDialog::DeleteAccountHandler);
    Bind(btnDevPanel, this, &SettingsDialog::ShowDevPanelHandler);
    Bind(btnConsent, this, &SettingsDialog::ConsentHandler);
    Bind(btnRestorePurchases, this, &SettingsDialog::RestorePurchasesHandler);
}

void SettingsDialog::OnEnable() {
    auto* language = LanguageManager::Instance();
    if (!language) return;
    engine::Ref<SettingsDialog> self(this);
    // Remove before Add keeps one entry per dialog. The version line is built in code, so it must
    // be rebuilt when the language changes.
    language->OnLanguageReloaded.Remove(this);
    language->OnLanguageReloaded.Add(this, [self] {
        if (self) self->ParseAppVersion();
    });
}

void SettingsDialog::OnDisable() {
    if (auto* language = LanguageManager::Instance()) language->OnLanguageReloaded.Remove(this);
}

// Copies the sound manager's current flags into the switches. Without a sound manager the first
// three are left untouched and get no slide listener.
void SettingsDialog::ParseData() {
    SoundManager* sound = SoundManager::Instance();
    if (musicToggle && sound) musicToggle->ParseData(sound->isMusic);
    if (soundFxToggle && sound) soundFxToggle->ParseData(sound->isSound);
    if (vibrationToggle && sound) vibrationToggle->ParseData(sound->isVibrate);
    if (powerBarToggle) powerBarToggle->ParseData(false);
    if (tabToAimToggle) tabToAimToggle->ParseData(true);
    if (showDirectionToggle) showDirectionToggle->ParseData(false);
    ParseAppVersion();
}

// Called at each opening and again after a language reload, so both font and text follow the
// language in use.
void SettingsDialog::ParseAppVersion() {
    if (!txtVersion) return;
    // The version line has no localised item of its own: it takes the language's font here.
    if (auto* language = LanguageManager::Instance()) language->ApplyFontAsset(*txtVersion.Get());
    // Formatting can throw, for instance on a translated text with a bad placeholder. The error is
    // logged and the bare version is shown, so the dialog still opens.
    try {
        txtVersion->SetText(LanguageManager::GetStringFormat("SETTINGS_VERSION", LanguageCategory::Feature,
                                                             engine::FormatArg(AppVersion())));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("SETTINGS_VERSION: ") + error.what());
        txtVersion->SetText(AppVersion());
    }
}

void SettingsDialog::OnMusicSettingsChanged(bool isOn) {
    if (auto* sound = SoundManager::Instance()) sound->OnChangeMusic(isOn);
}

void SettingsDialog::OnSoundFxSettingsChanged(bool isOn) {
    // Through the sound manager's switch, so running effect loops go quiet too.
    if (auto* sound = SoundManager::Instance()) sound->OnChangeSounds(isOn);
}

// Only sets the flag: unlike music and effects, it goes through no switch method of the sound
// manager.
void SettingsDialog::OnVibrationSettingsChanged(bool isOn) {
    if (auto* sound = SoundManager::Instance()) sound->isVibrate = isOn;
}

void SettingsDialog::OnPowerBarSettingsChanged(bool isOn) {
    engine::Log::Info("Power bar: " + TrueFalse(isOn));
}

void SettingsDialog::OnTapToAimSettingsChanged(bool isOn) {
    engine::Log::Info("Tap to aim: " + TrueFalse(isOn));
}

void SettingsDialog::OnShowDirectionSettingsChanged(bool isOn) {
    engine::Log::Info("Show direction: " + TrueFalse(isOn));
}

// The four sign-in handlers only announce the chosen provider; linking is up to the listeners of
// the event. They match on the exact string, and the email button sends "Mail", so changing a name
// here means changing it there.
void SettingsDialog::FacebookSignInHandler() {
    engine::Log::Info("Sign in via Facebook!");
    onLinkAccountCallback.Invoke("Facebook");
}

void SettingsDialog::EmailSignInHandler() {
    engine::Log::Info("Sign in via email!");
    onLinkAccountCallback.Invoke("Mail");
}

void SettingsDialog::AppleSignInHandler() {
    engine::Log::Info("Sign in via apple!");
    onLinkAccountCallback.Invoke("Apple");
}

void SettingsDialog::GoogleSignInHandler() {
    engine::Log::Info("Sign in via google!");
    onLinkAccountCallback.Invoke("Google");
}

void SettingsDialog::ChangeLanguageHandler() {
    PlayClick();
    if (auto* manager = GameManager::Instance()) manager->OnShowDialog<LanguageDialog>(LanguageDialog::kPath);
}

void SettingsDialog::ChangeNameHandler() {
    PlayClick();
    GameManager* manager = GameManager::Instance();
    auto* dialog =
        manager ? manager->OnShowDialog<UserInputFieldDialog>(UserInputFieldDialog::kPath) : nullptr;
    // Null when there is no manager or no dialog was opened; the name then stays as it is.
    if (!dialog) return;
    // The input dialog is shared, so its title, hint, button text and accept action are all handed
    // over at each opening.
    dialog->ParseData(LanguageManager::GetString("USER_PROFILE_USER_NAME", LanguageCategory::Feature),
                      LanguageManager::GetString("USER_PROFILE_NEW_NAME", LanguageCategory::Feature),
                      LanguageManager::GetString("DES_OK", LanguageCategory::Common),
                      [](const std::string& name) {
                          // The profile handler of the home layer is not built yet: the saved name
                          // is set directly.
                          if (auto* info = UserInfoDatas::Instance()) {
                              // The name is never empty here, since Button_Accept refuses an empty
                              // one before it calls back. Save follows the assignment so that the
                              // new name is what gets stored.
                              info->nickname = name;
                              info->Save();
                          }
                      });
}

void SettingsDialog::TutorialHandler() {
    PlayClick();
    engine::Log::Info("Tutorial!");
}
void SettingsDialog::SwichAccountsHandler() {
    PlayClick();
    engine::Log::Info("Switch account!");
}
void SettingsDialog::GuestModeHandler() {
    PlayClick();
    engine::Log::Info("Guest mode!");
}
void SettingsDialog::ClearCacheHandler() {
    PlayClick();
    engine::Log::Info("Clear cache!");
}
void SettingsDialog::PrivacyPolicyHandler() {
    PlayClick();
    engine::Log::Info("Privacy policy!");
}
void SettingsDialog::TermsOfServiceHandler() {
    PlayClick();
    engine::Log::Info("Terms of service!");
}
void SettingsDialog::DeleteAccountHandler() {
    PlayClick();
    engine::Log::Info("Delete account!");
}

void SettingsDialog::ShowDevPanelHandler() {
    PlayClick();
    DevPanelDialogs::ShowDialog();
}

void SettingsDialog::ConsentHandler() {
    PlayClick();
    if (auto* manager = GameManager::Instance())
        manager->OnShowDialog<ConsentAdsDialogs>(ConsentAdsDialogs::kPath);
}

void SettingsDialog::RestorePurchasesHandler() {
    PlayClick();
    // Captures nothing, so the store may call it long after the settings dialog has closed. The
    // texts are looked up when the box is shown, in the language in use by then.
    auto tell = [](const char* key) {
        if (auto* box = MessageBox::Instance())
            box->ShowMessageBox(LanguageManager::GetString("SETTINGS_RESTORE", LanguageCategory::Feature),
                                LanguageManager::GetString(key, LanguageCategory::Feature))
                .SetEvent(nullptr)
                .SetButtonOk("");
    };
    // An uninstalled hook counts as not started, like a store that answers false, and both end in
    // the offline message. When the restore starts, the message waits for the store's answer.
    const bool started = restorePurchases && restorePurchases([tell](bool anyRestored) {
                             tell(anyRestored ? "SETTINGS_RESTORE_DONE" : "SETTINGS_RESTORE_NONE");
                         });
    if (!started) tell("SETTINGS_STORE_OFFLINE");
}

// ---- Language picker

void LanguageItem::ParseData(LanguageDefine key, std::function<void()> callback) {
    language = key;
    // A player looks for their language by its own name, written in it; the member name stands in
    // for a language whose texts do not name it.
    const std::string member(engine::EnumName(key));
    // The term is looked up in the row's own language, not the current one.
    std::string own = engine::Localization::Shared().GetTranslation(kOwnNameTerm, member);
    if (txtLanguage) {
        txtLanguage->SetText(own.empty() ? member : own);
        // Written in its own script, so drawn in its own language's font, not the one in use.
        if (auto configs = LanguageConfigs::Instance()) {
            // The font may arrive after the row is gone, so the lambda holds the label, not the
            // row, and checks it. An empty font name leaves the label's present font.
            engine::Ref<engine::Text> label = txtLanguage;
            configs->GetFont(key, [label](const std::string& font) {
                if (label && !font.empty()) label->SetFont(font);
            });
        }
    }
    // Taken over even when the row has no label, so the row still reacts to a tap.
    onLanguageSelectCallback = std::move(callback);
    RefreshCurrent();
}

void LanguageItem::RefreshCurrent() {
    // Compares names, so each enum member must be spelled like the language name that Localization
    // uses.
    const bool current = engine::Localization::Shared().CurrentLanguage() == engine::EnumName(language);
    if (currentMark) currentMark->SetActive(current);
}

// Starts the change and runs the row's callback, which closes the picker, without waiting for the
// font. The loading screen covers the time until the font request answers.
void LanguageItem::ClickButton() {
    BaseButton::ClickButton();
    if (auto* loading = LoadingManager::Instance()) loading->ShowLoading(true);
    GameManager::OnButtonClicked.Invoke("Popup_Language_Change");
    // Copied so that the font callback does not depend on this row, which may be gone by then.
    const LanguageDefine chosen = language;
    if (auto configs = LanguageConfigs::Instance()) {
        configs->GetFont(chosen, [chosen](const std::string& font) {
            if (auto* loading = LoadingManager::Instance()) loading->ShowLoading(false);
            // Without a font the language stays as it was, since the new texts might have no
            // glyphs to be drawn with. The loading screen is already off at this point.
            if (font.empty()) return;
            engine::Log::Info("Font Asset " + font);
            if (auto* manager = LanguageManager::Instance()) manager->ChangeLanguage(chosen);
            engine::Log::Info("Select language: " + std::string(engine::EnumName(chosen)));
        });
    }
    if (onLanguageSelectCallback) onLanguageSelectCallback();
}

void LanguageDialog::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    // Rows outlive a closing, so their marks are brought up to date at each opening; the language
    // may have changed since the last one.
    for (auto& item : items)
        if (item) item->RefreshCurrent();
    // The rows are built at the first opening only. A filled list means they exist, and building
    // again would show every language twice.
    if (!languages.empty()) return;
    auto* manager = LanguageManager::Instance();
    auto prototype = languageItemTemplate.Get();
    // Returns before the list is filled, so a later opening can try again.
    if (!manager || !prototype) return;
    languages = manager->GetAllLanguage();
    // Without a container the rows go directly under the dialog.
    engine::GameObject* parent = pnlItemContainer ? pnlItemContainer->gameObject() : gameObject();
    engine::Ref<LanguageDialog> self(this);
    for (LanguageDefine language : languages) {
        auto* item = prototype->Instantiate<LanguageItem>(parent);
        if (!item) break;
        item->gameObject()->SetName(std::string(engine::EnumName(language)));
        // Picking a row closes the picker through this callback; the row itself knows nothing of
        // the dialog.
        item->ParseData(language, [self] {
            if (self) self->ClickCloseDialog();
        });
        items.emplace_back(item);
    }
}

// ---- Text input

void UserInputFieldDialog::Awake() {
    BaseDialog::Awake();
    engine::Ref<UserInputFieldDialog> self(this);
    if (tmp_InputField)
        tmp_InputField->onValueChanged.AddListener(this, [self](const std::string& text) {
            if (self) self->OnInputChangeCheck(text);
        });
    if (btnAccept)
        btnAccept->onClick.AddListener(this, [self] {
            if (self) self->Button_Accept();
        });
}

// Resets the dialog for a new question: the text and callback of the previous use are replaced.
void UserInputFieldDialog::ParseData(const std::string& title, const std::string& placeHolder,
                                     const std::string& titleButton,
                                     std::function<void(const std::string&)> callback) {
    if (tmpTitle) tmpTitle->SetText(title);
    if (tmpButton) tmpButton->SetText(titleButton);
    if (tmpPlaceHolder) tmpPlaceHolder->SetText(placeHolder);
    // Cleared without a change event, so OnInputChangeCheck does not run; that is why the accept
    // button is switched off by hand below.
    if (tmp_InputField) tmp_InputField->SetTextWithoutNotify("");
    _onAcceptCallback = std::move(callback);
    if (btnAccept) btnAccept->SetInteractable(false);
}

// Runs at each edit, so the button is usable exactly while there is text.
void UserInputFieldDialog::OnInputChangeCheck(const std::string& input) {
    if (btnAccept) btnAccept->SetInteractable(CheckInput(&input));
}

void UserInputFieldDialog::Button_Accept() {
    PlayClick();
    // Null when the template has no input field; CheckInput treats that like an empty text.
    const std::string* input = tmp_InputField ? &tmp_InputField->text() : nullptr;
    // Checked again here, so a press that gets past the button state still cannot deliver an empty
    // text. The dialog stays open for another try and keeps its callback.
    if (!CheckInput(input)) {
        if (auto* box = MessageBox::Instance())
            box->ShowMessageBox("ERROR", "The name can not be empty").SetEvent(nullptr).SetButtonOk("");
        return;
    }
    // Copied because input points into the field, whose text the callback could change, for
    // example by opening this dialog for a new question.
    const std::string text = *input;
    // Emptied before the call, so one question is answered at most once and a callback set during
    // the call is not wiped afterwards.
    if (auto callback = std::exchange(_onAcceptCallback, nullptr)) callback(text);
    OnCloseDialog();
}

// ---- Options pop-up

void OptionsDialog::ParseData(engine::RectTransform* iconTransform) {
    if (!iconTransform || !panel) return;
    const auto corners = iconTransform->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    // Half sizes come from the world corners, so the icon's scale is already included. An icon at
    // (100, 500) that is 80 wide and 60 high gives w = 40 and h = 30, and the panel goes to (140,
    // 468, 0).
    const float w = (corners[2].x - corners[1].x) / 2.0f;
    const float h = (corners[1].y - corners[0].y) / 2.0f;
    const engine::Vector3 at = iconTransform->position();
    panel->SetPosition({at.x + w, at.y - h - 2.0f, 0.0f});
}

void OptionsInGameDialog::Awake() {
    OptionsDialog::Awake();
    Bind(btnHome, this, &OptionsInGameDialog::ButtonHome);
    Bind(btnGiveUp, this, &OptionsInGameDialog::ButtonGiveUp);
}

void OptionsInGameDialog::OnShow(std::any showData, std::function<void()> callback,
                                 bool isSkipAnimationShow) {
    // The base show runs first; the button's visibility is then set anew, because the same dialog
    // object serves normal and other levels.
    OptionsDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    if (btnGiveUp) btnGiveUp->gameObject()->SetActive(LevelLiveRules::PlayingNormalLevel());
}

void OptionsInGameDialog::ButtonHome() {
    // Reported before JoinHome starts leaving the level; the dialog closes last, once the way home
    // is under way.
    LevelLiveRules::OnNormalLoss(LevelLiveRules::kWhereGiveUp);
    if (auto* join = JoinGameManager::Instance()) join->JoinHome();
    ClickCloseDialog();
}

void OptionsInGameDialog::ButtonGiveUp() {
    // Visibility is decided only when the dialog is shown, so the rule is asked again at the tap.
    // If no normal level is being played by then, nothing is lost and the dialog stays open.
    if (!LevelLiveRules::PlayingNormalLevel()) return;
    LoseGameDialog::EndLevelLost(LevelLiveRules::kWhereGiveUp);
    ClickCloseDialog();
}
