/*
 * Routes both buttons into Answer, which stores the choice, plays the click sound and closes the
 * dialog, in that order.
 */
#include "shell/ConsentAdsDialogs.h"

#include "platform/storage/Settings.h"
#include "shell/GameDefine.h"
#include "shell/SoundManager.h"

void ConsentAdsDialogs::Awake() {
    engine::Ref<ConsentAdsDialogs> self(this);
    if (btnAllow)
        btnAllow->onClick.AddListener(this, [self] {
            if (self) self->ClickAllow();
        });
    if (btnLater)
        btnLater->onClick.AddListener(this, [self] {
            if (self) self->ClickLater();
        });
}

void ConsentAdsDialogs::ClickAllow() {
    Answer(1);
}

void ConsentAdsDialogs::ClickLater() {
    Answer(0);
}

// The value is written before the close starts, so code run by closing already finds the key. A
// missing SoundManager only costs the sound.
void ConsentAdsDialogs::Answer(int value) {
    engine::Settings::Shared().SetInt(GameDefine::_KEY_ADS_CONSENT, value);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClick();
    ClickCloseDialog();
}
