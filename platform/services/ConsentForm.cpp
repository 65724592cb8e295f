#include "platform/services/ConsentForm.h"

#include "platform/core/FreshGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/services/ServiceFrames.h"
#include "platform/services/ServiceOverlay.h"
#include "platform/storage/Settings.h"

namespace engine {
namespace {

std::shared_ptr<ConsentForm>& Installed() {
    static Fresh<std::shared_ptr<ConsentForm>> form;
    return form;
}

void After(int frames, std::weak_ptr<const void> owner, std::function<void()> answer) {
    if (frames < 0) return;
    ServiceFrames::After(frames, std::move(owner), std::move(answer));
}

Ref<GameObject>& DesktopDialog() {
    static Ref<GameObject> dialog;
    return dialog;
}

}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

ConsentForm* ConsentForm::Current() {
    return Installed().get();
}

void ConsentForm::Install(std::shared_ptr<ConsentForm> form) {
    Installed() = std::move(form);
}

void ConsentForm::Reset() {
    ++resets_;
    status_ = ConsentStatus::Unknown;
    Settings::Shared().DeleteKey(kAdditionalConsentKey);
}

void ConsentForm::StoreAnswer(bool accepted) {
    status_ = ConsentStatus::Obtained;
    Settings::Shared().SetString(kAdditionalConsentKey, accepted ? kAcceptedString : "2~~dv.");
}

// ---------------------------------------------------------------- scripted

std::shared_ptr<ScriptedConsentForm> ScriptedConsentForm::InstallNew() {
    auto form = std::make_shared<ScriptedConsentForm>();
    Install(form);
    return form;
}

void ScriptedConsentForm::RequestInfoUpdate(const ConsentRequestParameters& parameters, Done done) {
    ++updates_;
    lastUnderAge_ = parameters.tagForUnderAgeOfConsent;
    After(frames, weak_from_this(), [this, done = std::move(done)] {
        if (!updateError) {
            // A player who answered already is not asked again.
            if (status_ != ConsentStatus::Obtained) status_ = statusAfterUpdate;
            privacyOptionsRequired_ = privacyOptions;
        }
        if (done) done(updateError);
    });
}

void ScriptedConsentForm::LoadAndShowConsentFormIfRequired(Done done) {
    After(frames, weak_from_this(), [this, done = std::move(done)] {
        if (!formError && status_ == ConsentStatus::Required) {
            ++formsShown_;
            StoreAnswer(accept);
        }
        if (done) done(formError);
    });
}

void ScriptedConsentForm::ShowPrivacyOptionsForm(Done done) {
    After(frames, weak_from_this(), [this, done = std::move(done)] {
        if (!formError) StoreAnswer(accept);
        if (done) done(formError);
    });
}

// ---------------------------------------------------------------- desktop

GameObject* ConsentFormDesktop::dialog() const {
    return DesktopDialog().Get();
}

void ConsentFormDesktop::RequestInfoUpdate(const ConsentRequestParameters&, Done done) {
    After(1, weak_from_this(), [this, done = std::move(done)] {
        if (status_ != ConsentStatus::Obtained) status_ = ConsentStatus::Required;
        privacyOptionsRequired_ = true;
        if (done) done(std::nullopt);
    });
}

void ConsentFormDesktop::LoadAndShowConsentFormIfRequired(Done done) {
    if (status_ != ConsentStatus::Required) {
        After(1, weak_from_this(), [done = std::move(done)] {
            if (done) done(std::nullopt);
        });
        return;
    }
    Open(std::move(done));
}

void ConsentFormDesktop::ShowPrivacyOptionsForm(Done done) {
    Open(std::move(done));
}

void ConsentFormDesktop::Open(Done done) {
    if (DesktopDialog()) {
        After(1, weak_from_this(), [done = std::move(done)] {
            if (done) done(ConsentFormError{1, "The consent form is already open"});
        });
        return;
    }
    GameObject* dialog = ServiceOverlay::Open(kTemplate);
    if (!dialog) {
        After(1, weak_from_this(), [done = std::move(done)] {
            if (done) done(ConsentFormError{2, "The consent form could not be loaded"});
        });
        return;
    }
    DesktopDialog() = Ref<GameObject>(dialog);
    auto shared = std::make_shared<Done>(std::move(done));
    std::weak_ptr<const void> owner = weak_from_this();
    auto answer = [this, owner, shared](bool accepted) {
        if (owner.expired() || !DesktopDialog()) return;
        StoreAnswer(accepted);
        ServiceOverlay::Close(DesktopDialog().Get());
        DesktopDialog() = {};
        After(1, owner, [shared] {
            if (*shared) (*shared)(std::nullopt);
        });
    };
    ServiceOverlay::OnClick(dialog, "Card/BtnAccept", [answer] { answer(true); });
    ServiceOverlay::OnClick(dialog, "Card/BtnDecline", [answer] { answer(false); });
}

}  // namespace engine
