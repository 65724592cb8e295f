/*
 * Draws one reward in a cell and opens that reward's detail view on a click. ParseData stores the
 * reward and refreshes the images, amount and scale, and the click handler and name label later
 * read the stored copy. Subclasses add a name that follows the language, or hide the cell for an
 * amount that is not positive.
 */
#include "widgets/RewardItemUI.h"

#include "platform/core/GameObject.h"
#include "platform/tween/ShortcutExtensions.h"
#include "platform/ui/Button.h"
#include "shell/LanguageManager.h"
#include "shell/SoundManager.h"

void RewardItemUI::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<RewardItemUI> self(this);
    button->onClick.AddListener(this, [self] {
        if (self) self->Button_ShowDetail();
    });
}

// A null value returns before any drawing, but dropping the reward also turns clicks off.
void RewardItemUI::ParseData(const RewardConfig* value, bool isAnimation) {
    if (!value) {
        reward.reset();
        return;
    }
    reward = *value;
    if (imgBackground) {
        // With no background sprite for this reward, the image keeps the one it has.
        if (auto bg = reward->GetSpritetBG()) imgBackground->SetSprite(bg);
    }
    if (imgIcon) imgIcon->SetSprite(reward->GetSpriteIconReward());
    if (txtValue) {
        // An amount of 0 hides the text object, and it is switched back on when a reused cell gets
        // a positive amount.
        const bool showValue = reward->value > 0;
        txtValue->gameObject()->SetActive(showValue);
        if (showValue) txtValue->SetText(reward->GetRewardValue());
    }
    engine::Transform* self = transform();
    // A reused cell may still be popping in; the old tween would keep overwriting the scale set
    // below.
    engine::DOKill(self);
    if (isAnimation) {
        self->SetLocalScale(engine::Vector3::zero);
        engine::DOScale(self, 1.0f, 0.2f);
    } else {
        self->SetLocalScale(engine::Vector3::one);
    }
}

// ParseData sets only the sprite, so this tint stays when the cell is reused.
void RewardItemUI::SetColorBG(const engine::Color& color) {
    if (imgBackground) imgBackground->SetColor(color);
}

void RewardItemUI::Button_ShowDetail() {
    // An empty cell returns before the sound, so it gives no click feedback.
    if (!reward) return;
    if (auto* sound = SoundManager::Instance()) sound->PlayButtonClick();
    reward->ShowDetail();
}

void RewardItemNameUI::ParseData(const RewardConfig* value, bool isAnimation) {
    // The base call comes first because Relabel reads the reward it stores.
    RewardItemUI::ParseData(value, isAnimation);
    Relabel();
}

void RewardItemNameUI::Relabel() {
    if (reward && tmpName) tmpName->SetText(reward->GetNameReward());
}

void RewardItemNameUI::OnEnable() {
    auto* language = LanguageManager::Instance();
    if (!language) return;
    engine::Ref<RewardItemNameUI> self(this);
    language->OnLanguageReloaded.Remove(this);
    language->OnLanguageReloaded.Add(this, [self] {
        if (self) self->Relabel();
    });
}

void RewardItemNameUI::OnDisable() {
    if (auto* language = LanguageManager::Instance()) language->OnLanguageReloaded.Remove(this);
}

// The cell is filled before it is switched on. A null or non-positive value only hides it, leaving
// the stored reward as it was.
void VIPPointUIItem::ParseData(const RewardConfig* value, bool isAnimation) {
    if (value && value->value > 0) {
        RewardItemUI::ParseData(value, isAnimation);
        gameObject()->SetActive(true);
    } else {
        gameObject()->SetActive(false);
    }
}
