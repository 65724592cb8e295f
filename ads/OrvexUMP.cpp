/*
 * Runs the consent flow as a chain: ShowConsentForm stores the hooks and starts the waiting
 * routine, the routine hands over to AfterGetRemoteConfig, and the configured mode then either
 * reports at once or goes through the consent service's callbacks. The steps share static state,
 * namely the three hooks, the mode and the flag that the configuration has arrived. Two marks in
 * the stored settings carry over between application starts: that the first open is done and that
 * the consent reset was made.
 */
#include "ads/OrvexUMP.h"

#include "online/config/ConfigRecords.h"
#include "online/config/OrvexConfig.h"
#include "online/sdk/FGameObj.h"
#include "platform/core/Application.h"
#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/MobileAdsSdk.h"
#include "platform/storage/Settings.h"

namespace {

// Serves as a key by its address, so repeated starts file the configuration handler under one key
// and ResetForRun can remove it.
const int kRemoteConfigTag = 0;

std::string ErrorText(const engine::ConsentFormError& error) {
    return std::to_string(error.code) + ", Message: " + error.message;
}

// Stands in for a real error when there is no consent service, so that case can share the error
// path and its log text.
engine::ConsentFormError NoForm() {
    return engine::ConsentFormError{-1, "no consent form on this device"};
}

}  // namespace

void OrvexUMP::ShowConsentForm(std::function<void(bool)> onSetIronSourceConsent,
                               std::function<void()> onInitializeAdmob,
                               std::function<void()> onShowPopupATT) {
    if (engine::MobileAdsSdk* ads = engine::MobileAdsSdk::Current()) ads->SetRaiseAdEventsOnMainThread(true);
    _onSetIronSourceConsent = std::move(onSetIronSourceConsent);
    _onInitializeAdmob = std::move(onInitializeAdmob);
    _onShowPopupATT = std::move(onShowPopupATT);
    // Only an answer that arrives from now on ends the first start's wait early.
    OrvexConfig::OnUpdateFromNet.Add(engine::EventKey::Tag(&kRemoteConfigTag),
                                     [] { _onRemoteConfig = true; });
    engine::Log::Info("Start CoWaitRemoteConfig");
    if (FGameObj* host = FGameObj::Instance()) host->StartCoroutine(CoWaitRemoteConfig());
}

engine::Routine OrvexUMP::CoWaitRemoteConfig() {
    engine::Settings& settings = engine::Settings::Shared();
    isFirstOpen = settings.GetInt(IS_FIRST_OPEN, 1);
    // A missing entry reads as 1, the first open. Later starts find 0 and go on at once with the
    // configuration as it stands.
    if (isFirstOpen == 1) {
        double budget = kFirstOpenWaitSeconds;
        // The budget shrinks by unscaled frame time, so a slowed or paused game clock does not
        // stretch the wait. With frames of 0.5 s, ten passes use up the 5.0 s.
        while (!_onRemoteConfig && budget > 0) {
            budget -= engine::Time::unscaledDeltaTime();
            co_await engine::WaitForNextFrame();
        }
        // Written only after the wait, so a first start that is closed while waiting counts as the
        // first again.
        engine::Settings::Shared().SetInt(IS_FIRST_OPEN, 0);
    }
    AfterGetRemoteConfig();
}

void OrvexUMP::AfterGetRemoteConfig() {
    const OrvexUMPConfig config = OrvexConfig::Instance<OrvexUMPConfig>();
    _configResult = config.f_ump_consent;
    engine::Settings& settings = engine::Settings::Shared();
    // The presence of the stored key, not its value, makes the reset happen once: later starts
    // skip it even while the configuration still asks for it.
    if (config.f_reset_cmp && !settings.HasKey(RESET_CMP)) {
        engine::Log::Info("OrvexUMP > Reset CMP");
        settings.SetInt(RESET_CMP, 1);
        if (engine::ConsentForm* form = engine::ConsentForm::Current()) form->Reset();
    }
    const int mode = _configResult;
    engine::Log::Info("OrvexUMP > AfterGetRemoteConfig: " + std::to_string(mode));
    // Mode 1 reports consent to the mediation and runs no other hook; mode 0 runs all three hooks
    // without a form. Another value goes through the consent form, but only mode 2 then reports to
    // the mediation, so a 3 would show the form without that report.
    if (mode == static_cast<int>(ConfigResult::MediationWithoutCmp)) {
        if (_onSetIronSourceConsent) _onSetIronSourceConsent(true);
        return;
    }
    if (mode == static_cast<int>(ConfigResult::None)) {
        if (_onSetIronSourceConsent) _onSetIronSourceConsent(true);
        Run(_onInitializeAdmob);
        Run(_onShowPopupATT);
        return;
    }
    engine::ConsentForm* form = engine::ConsentForm::Current();
    engine::Log::Info(std::string("OrvexUMP > AfterGetRemoteConfig === ConsentStatus: ") +
                      engine::ConsentStatusName(form ? form->Status() : engine::ConsentStatus::Unknown));
    // Without a service the flow still goes on through the error path, so the tracking hook is not
    // lost.
    if (!form) return OnConsentInfoUpdated(mode, NoForm());
    form->RequestInfoUpdate(
        engine::ConsentRequestParameters{.tagForUnderAgeOfConsent = false},
        [mode](std::optional<engine::ConsentFormError> error) { OnConsentInfoUpdated(mode, error); });
}

void OrvexUMP::OnConsentInfoUpdated(int mode, const std::optional<engine::ConsentFormError>& error) {
    engine::Log::Info("OrvexUMP > OnConsentInfoUpdated === " + std::to_string(mode));
    const bool withCmp = mode == static_cast<int>(ConfigResult::MediationWithCmp);
    engine::ConsentForm* form = engine::ConsentForm::Current();
    // No form can be shown here, so in mode 2 the mediation gets the answer read from the stored
    // consent string, and the ads-network hook is not run.
    if (error || !form) {
        engine::Log::Info("OrvexUMP > OnConsentInfoUpdated === Error Code: " +
                          ErrorText(error.value_or(NoForm())));
        if (withCmp) CallIronSourceSetConsentEvent();
        Run(_onShowPopupATT);
        return;
    }
    engine::Log::Info(std::string("OrvexUMP > OnConsentInfoUpdated === ConsentStatus: ") +
                      engine::ConsentStatusName(form->Status()));
    // The mediation report and the tracking hook run before the error check, so they happen
    // however the form ended. The ads network is started only without an error and when the
    // service says that ads may be requested. The service is looked up again because it may be
    // gone by the time the answer arrives.
    form->LoadAndShowConsentFormIfRequired([withCmp](std::optional<engine::ConsentFormError> formError) {
        engine::Log::Info("OrvexUMP > LoadAndShowConsentFormIfRequired");
        if (withCmp) CallIronSourceSetConsentEvent();
        Run(_onShowPopupATT);
        if (formError) {
            engine::Log::Info("OrvexUMP > LoadAndShowConsentFormIfRequired ===  Error Code: " +
                              ErrorText(*formError));
            return;
        }
        engine::ConsentForm* answered = engine::ConsentForm::Current();
        if (answered && answered->CanRequestAds()) {
            engine::Log::Info("OrvexUMP > LoadAndShowConsentFormIfRequired === CanRequestAds");
            Run(_onInitializeAdmob);
        }
    });
}

// Consent counts as given when the stored string contains the expected number: "1~43.2878.70"
// gives true, an empty or missing entry false. It must run after the form step, which may change
// that string.
void OrvexUMP::CallIronSourceSetConsentEvent() {
    const std::string stored = engine::Settings::Shared().GetString(TCF_TL_CONSENT, "");
    const bool consent = stored.find(IS_CONSENT_VALUE) != std::string::npos;
    engine::Log::Info(std::string("OrvexUMP > CallIronSourceSetConsentEvent: ") +
                      (consent ? "True" : "False"));
    if (_onSetIronSourceConsent) _onSetIronSourceConsent(consent);
}

bool OrvexUMP::RequirePrivacyOptionsForm() {
    engine::ConsentForm* form = engine::ConsentForm::Current();
    return form && form->PrivacyOptionsRequired();
}

void OrvexUMP::ShowPrivacyOptionsForm() {
    engine::Log::Info("OrvexUMP > ShowPrivacyOptionsForm");
    engine::ConsentForm* form = engine::ConsentForm::Current();
    if (!form) {
        engine::Log::Info("OrvexUMP > ShowPrivacyOptionsForm === Error: " + NoForm().message);
        return;
    }
    form->ShowPrivacyOptionsForm([](std::optional<engine::ConsentFormError> error) {
        if (error) engine::Log::Info("OrvexUMP > ShowPrivacyOptionsForm === Error: " + error->message);
    });
}

// Clears the state in memory only; the first-open and reset marks in the stored settings are left
// alone.
void OrvexUMP::ResetForRun() {
    OrvexConfig::OnUpdateFromNet.Remove(engine::EventKey::Tag(&kRemoteConfigTag));
    isFirstOpen = 1;
    _configResult = 1;
    _onRemoteConfig = false;
    _onSetIronSourceConsent = nullptr;
    _onInitializeAdmob = nullptr;
    _onShowPopupATT = nullptr;
}

void PopupConsent::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void PopupConsent::Start() {
    OrvexUMP::ShowConsentForm(nullptr, nullptr, [] {});
}

namespace {
// A fresh game asks for consent again, with no answer pending.
const engine::FreshGame::Entry freshGame{&OrvexUMP::ResetForRun};
}  // namespace
