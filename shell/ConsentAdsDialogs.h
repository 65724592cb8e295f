#pragma once
// ConsentAdsDialogs: the ads consent question the start-up driver asks on a fresh install
// ("Dialogs/ConsentAdsDialogs"). Either answer stores the stored-settings key "_KEY_ADS_CONSENT"
// (allow 1, later 0) and closes the dialog; start-up waits only for the key to exist.
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "shell/BaseDialog.h"

class ConsentAdsDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/ConsentAdsDialogs";

    engine::Ref<engine::Button> btnAllow;
    engine::Ref<engine::Button> btnLater;

    FIELDS(ConsentAdsDialogs, BaseDialog, btnAllow, btnLater)

    void ClickAllow();
    void ClickLater();

protected:
    void Awake() override;

private:
    void Answer(int value);
};
