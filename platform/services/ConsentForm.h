#pragma once
// The consent-management form of the mobile ads network: the update of the consent
// information, its status, whether ads may be requested, the form shown when required, the
// privacy options and a reset. A form that is answered writes the additional-consent string
// "IABTCF_AddtlConsent" into the stored settings, as the real form does. No such form is on this
// machine: the scripted form answers as a test sets it up; the desktop form is a dialog
// ("GUI/Services/ConsentForm") with Accept and Decline. Main thread only; answers on later frames.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class GameObject;

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ConsentStatusName(ConsentStatus status);

struct ConsentFormError {
    int code = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

class ConsentForm {
public:
    using Done = std::function<void(std::optional<ConsentFormError>)>;
    // The additional-consent string the form stores, and the network id in it that the
    // mediation looks for.
    static constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";
    static constexpr const char* kAcceptedString = "2~2878.3234~dv.";

    virtual ~ConsentForm() = default;
    virtual void RequestInfoUpdate(const ConsentRequestParameters& parameters, Done done) = 0;
    virtual ConsentStatus Status() const { return status_; }
    virtual bool CanRequestAds() const {
        return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
    }
    virtual bool PrivacyOptionsRequired() const { return privacyOptionsRequired_; }
    virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
    virtual void ShowPrivacyOptionsForm(Done done) = 0;
    // Forgets the stored consent: the status is unknown and the string is gone.
    virtual void Reset();

    int resets() const { return resets_; }

    static ConsentForm* Current();
    static void Install(std::shared_ptr<ConsentForm> form);

protected:
    // The player's answer: the status and the stored additional-consent string.
    void StoreAnswer(bool accepted);

    ConsentStatus status_ = ConsentStatus::Unknown;
    bool privacyOptionsRequired_ = false;
    int resets_ = 0;
};

// Scripted: the update answers after `frames` with `updateError` (or none) and leaves `statusAfterUpdate`;
// the form, when the status is Required, answers `accept` (or `formError`) after `frames`.
class ScriptedConsentForm : public ConsentForm, public std::enable_shared_from_this<ScriptedConsentForm> {
public:
    int frames = 1;
    std::optional<ConsentFormError> updateError;
    std::optional<ConsentFormError> formError;
    ConsentStatus statusAfterUpdate = ConsentStatus::Required;
    bool accept = true;
    bool privacyOptions = true;

    void RequestInfoUpdate(const ConsentRequestParameters& parameters, Done done) override;
    void LoadAndShowConsentFormIfRequired(Done done) override;
    void ShowPrivacyOptionsForm(Done done) override;

    int updates() const { return updates_; }
    int formsShown() const { return formsShown_; }
    bool lastUnderAge() const { return lastUnderAge_; }

    static std::shared_ptr<ScriptedConsentForm> InstallNew();

private:
    int updates_ = 0;
    int formsShown_ = 0;
    bool lastUnderAge_ = true;
};

// Desktop: the update says a form is required until the player answered once; the form is a
// dialog a person answers.
class ConsentFormDesktop : public ConsentForm, public std::enable_shared_from_this<ConsentFormDesktop> {
public:
    static constexpr const char* kTemplate = "GUI/Services/ConsentForm";

    void RequestInfoUpdate(const ConsentRequestParameters& parameters, Done done) override;
    void LoadAndShowConsentFormIfRequired(Done done) override;
    void ShowPrivacyOptionsForm(Done done) override;

    GameObject* dialog() const;

private:
    void Open(Done done);
    GameObject* dialog_ = nullptr;
};

}  // namespace engine
