/*
 * Opens the reward dialogs through GameManager by template path and fills them once the manager
 * has returned them. The received-rewards dialog ignores Continue until its show animation and a
 * short wait are over, then empties its cells when hidden. The chest bubble fills its cells, waits
 * for the frame to end, shifts itself sideways to stay inside the panel and only then fades in.
 * The static openers return null when there is no manager or no dialog, so callers must check
 * before chaining.
 */
#include "widgets/RewardDialogs.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/GameManager.h"
#include "shell/SoundManager.h"

RewardDialogs* RewardDialogs::ShowDialog(const RewardList& rewards) {
    GameManager* manager = GameManager::Instance();
    RewardDialogs* dialog = manager ? manager->OnShowDialog<RewardDialogs>(kPath) : nullptr;
    if (dialog) dialog->ParseData(rewards);
    return dialog;
}

void RewardDialogs::Awake() {
    BaseDialog::Awake();
    engine::Ref<RewardDialogs> self(this);
    if (btnContinue)
        btnContinue->onClick.AddListener(this, [self] {
            if (self) self->ClickContinue();
        });
}

// The dialog is reused, so a flag left true by an earlier show must not let this one be closed
// early.
void RewardDialogs::OnShow(std::any showData, std::function<void()> callback, bool isSkipAnimationShow) {
    BaseDialog::OnShow(std::move(showData), std::move(callback), isSkipAnimationShow);
    // A skipped animation has completed inside the base show and started the wait already; the
    // wait sets the flag only after this reset.
    isCanCloseDialogs = false;
    if (auto* sound = SoundManager::Instance()) sound->Play("rewards");
}

// If the object is inactive in the hierarchy no wait starts, and Continue stays blocked.
void RewardDialogs::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    if (gameObject()->activeInHierarchy()) StartCoroutine(OnWaitingCanCloseDialog());
}

engine::Routine RewardDialogs::OnWaitingCanCloseDialog() {
    co_await engine::WaitForSeconds(kCloseDelay);
    isCanCloseDialogs = true;
}

void RewardDialogs::ParseData(const RewardList& rewards) {
    if (rewardLayout) rewardLayout->ParseData(rewards, true);
}

void RewardDialogs::ClickContinue() {
    if (!isCanCloseDialogs) return;
    // Cleared before closing, so a second tap during the hide animation does not close twice.
    isCanCloseDialogs = false;
    OnCloseDialog();
}

// Hiding the cells now keeps the next show from opening on the previous rewards; they stay in the
// layout for reuse.
void RewardDialogs::OnCompleteHide() {
    if (rewardLayout) rewardLayout->Clear();
    BaseDialog::OnCompleteHide();
}

RewardItemInfoDialog* RewardItemInfoDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<RewardItemInfoDialog>(kPath) : nullptr;
}

RewardItemInfoDialog* RewardItemInfoDialog::ParseData(const std::string& name, engine::SpriteRef icon,
                                                      const std::string& message, engine::SpriteRef bg) {
    if (tmpTitle) tmpTitle->SetText(name);
    if (tmpInfos) tmpInfos->SetText(message);
    if (itemIcon) itemIcon->SetSprite(std::move(icon));
    // The default is fetched only when no background is given. Setting it every time stops a
    // reused dialog from keeping the last reward's background.
    if (itemBG) itemBG->SetSprite(bg ? std::move(bg) : engine::SpriteRef(bgDefault.Get()));
    return this;
}

RewardsPopupDialog* RewardsPopupDialog::ShowDialog(const engine::Vector3& position,
                                                   const RewardList& rewards) {
    GameManager* manager = GameManager::Instance();
    RewardsPopupDialog* dialog = manager ? manager->OnShowDialog<RewardsPopupDialog>(kPath) : nullptr;
    if (dialog) dialog->ParseData(position, rewards);
    return dialog;
}

// Cell i shows reward i. With 3 cells and 5 rewards, cells 0 to 2 are reused and 2 are made; a
// later call with 2 rewards switches off cells 2 to 4.
void RewardsPopupDialog::ParseData(const engine::Vector3& position, const RewardList& rewards) {
    if (rewardPopup) rewardPopup->SetPosition(position);
    auto prototype = rewardItemPf.Get();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i >= listRewards.size() || !listRewards[i]) {
            RewardItemUI* made = nullptr;
            if (prototype) {
                engine::GameObject* parent = rewardContent ? rewardContent->gameObject() : gameObject();
                made = prototype->Instantiate<RewardItemUI>(parent);
            }
            if (!made) {
                engine::Log::Error("No reward cell template at \"" + rewardItemPf.path() + "\"");
                break;
            }
            // A slot whose cell is gone is refilled in place to keep the order; otherwise i equals
            // the list size and the cell is appended.
            if (i < listRewards.size())
                listRewards[i] = made;
            else
                listRewards.emplace_back(made);
        }
        listRewards[i]->gameObject()->SetActive(true);
        listRewards[i]->ParseData(&rewards[i], true);
    }
    for (std::size_t i = rewards.size(); i < listRewards.size(); ++i)
        if (listRewards[i]) listRewards[i]->gameObject()->SetActive(false);
    StartCoroutine(Placement());
}

engine::Routine RewardsPopupDialog::Placement() {
    // Gives the layout time to size the bubble for its new cells before its corners are read.
    co_await engine::WaitForEndOfFrame();
    // A panel that is not a RectTransform has no corners, so the bubble is then left unshifted.
    auto* panelRect = panel ? dynamic_cast<engine::RectTransform*>(panel.Get()) : nullptr;
    if (panelRect && popupBody) {
        const auto panelCorners = panelRect->GetWorldCorners();
        const auto bodyCorners = popupBody->GetWorldCorners();
        // Corners 1 and 2 are top left and top right, so this is half the body's width. Using it
        // as a margin around the position assumes a horizontally centred pivot. For a panel from 0
        // to 10 and a body 4 wide, x stays within 2 to 8, and a body at 9 moves to 8.
        const float half = (bodyCorners[2].x - bodyCorners[1].x) / 2.0f;
        const engine::Vector3 at = popupBody->position();
        const float left = panelCorners[0].x + half;
        const float right = panelCorners[2].x - half;
        // A body wider than the panel cannot fit: keep it centred on the panel then.
        const float x =
            left <= right ? std::clamp(at.x, left, right) : (panelCorners[0].x + panelCorners[2].x) / 2;
        popupBody->SetPosition({x, at.y, 0.0f});
    }
    // Another frame passes before the fade, so the bubble does not appear while still moving.
    co_await engine::WaitForEndOfFrame();
    if (canvasGroup) engine::DOFade(canvasGroup.Get(), 1.0f, transitionTime);
}

void RewardsPopupDialog::ClickCloseDialog() {
    // The next show fades in from this 0.
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    if (popupBody && rewardPopup) {
        const engine::Vector3 at = popupBody->position();
        // Takes back Placement's sideways shift, so the next show is not clamped from an old
        // offset.
        popupBody->SetPosition({rewardPopup->position().x, at.y, 0.0f});
    }
    BaseDialog::ClickCloseDialog();
}

StepInfoDialog* StepInfoDialog::ShowStepDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<StepInfoDialog>(kStepPath) : nullptr;
}
