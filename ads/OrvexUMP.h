#pragma once
// The publisher's consent flow. On the application's first start it waits up to 5 s of real
// time for the A/B configuration, reads the consent mode from it (f_ump_consent), resets the
// stored consent once when f_reset_cmp asks, runs the consent form of the mobile ads network when
// the mode asks for it, and reports through three hooks: the consent for the ad mediation, the
// moment the mobile ads network may start, and the moment for the tracking prompt. Each start
// replaces the hooks; the flow's routine runs on the SDK host. Main thread only.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/ConsentForm.h"
#include "platform/core/FreshGame.h"

class OrvexUMP {
public:
    enum class ConfigResult { None = 0, MediationWithoutCmp = 1, MediationWithCmp = 2 };

    static constexpr const char* TCF_TL_CONSENT = "IABTCF_AddtlConsent";
    static constexpr const char* IS_CONSENT_VALUE = "2878";
    static constexpr const char* RESET_CMP = "f_reset_cmp";
    static constexpr const char* IS_FIRST_OPEN = "f_is_first_open";
    static constexpr double kFirstOpenWaitSeconds = 5.0;

    static inline int isFirstOpen = 1;
    static inline int _configResult = 1;
    static inline bool _onRemoteConfig = false;
    static inline engine::Fresh<std::function<void(bool)>> _onSetIronSourceConsent;
    static inline engine::Fresh<std::function<void()>> _onInitializeAdmob;
    static inline engine::Fresh<std::function<void()>> _onShowPopupATT;

    static void ShowConsentForm(std::function<void(bool)> onSetIronSourceConsent,
                                std::function<void()> onInitializeAdmob,
                                std::function<void()> onShowPopupATT);
    static bool RequirePrivacyOptionsForm();
    static void ShowPrivacyOptionsForm();

    // Back to a fresh run's state (tests).
    static void ResetForRun();

private:
    static engine::Routine CoWaitRemoteConfig();
    static void AfterGetRemoteConfig();
    static void OnConsentInfoUpdated(int mode, const std::optional<engine::ConsentFormError>& error);
    static void CallIronSourceSetConsentEvent();
    static void Run(const std::function<void()>& hook) {
        if (hook) hook();
    }
};

// A scene component that starts the flow with no consent and no ads-network hook when it starts.
// No scene of the game carries it: its start would replace the hooks of the ad facade's flow.
class PopupConsent : public engine::Behaviour {
public:
    void OnMediationInitialized() {}
    void InitMediation() {}
    void onShowPopupATT() {}

protected:
    void Awake() override;
    void Start() override;
};
