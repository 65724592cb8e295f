/*
 * Runs two booster dialogs: a notice that blocks input, fades out and closes itself, and the
 * helicopter's instructions, which report their closing through a static event.
 */
#include "gameplay/BoosterDialogs.h"

#include "platform/core/GameObject.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/ShortcutExtensions.h"
#include "shell/BlockerEveryThing.h"
#include "shell/GameManager.h"

engine::Event<> HelicopterInstructionDialog::onCloseDialog;

CompleteBusBoosterNotiDialog* CompleteBusBoosterNotiDialog::ShowDialog() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->OnShowDialog<CompleteBusBoosterNotiDialog>(kPath) : nullptr;
}

void CompleteBusBoosterNotiDialog::OnCompleteShow() {
    BaseDialog::OnCompleteShow();
    // Stays up until OnCompleteHide lifts it, so the two must remain a pair.
    BlockerEveryThing::Block(true);
    if (cvGroup) cvGroup->SetAlpha(1.0f);
    engine::Ref<CompleteBusBoosterNotiDialog> self(this);
    auto sequence = engine::DOTween::Sequence().AppendInterval(delay);
    if (cvGroup)
        sequence.Append(engine::DOFade(cvGroup.Get(), 0.0f, duration));
    else
        sequence.AppendInterval(duration);
    sequence
        .AppendCallback([self] {
            if (self) self->OnCloseDialog();
        })
        .SetLink(gameObject());
}

void CompleteBusBoosterNotiDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // Undoes the fade, which left the group at 0.
    if (cvGroup) cvGroup->SetAlpha(1.0f);
    BlockerEveryThing::Block(false);
}

void HelicopterInstructionDialog::OnEnable() {
    // ShowInstruction(false) may have hidden the panel during an earlier use, so enabling shows it
    // again.
    ShowInstruction(true);
}

void HelicopterInstructionDialog::ShowInstruction(bool isShow) {
    if (pnlInstruction) pnlInstruction->SetActive(isShow);
}

void HelicopterInstructionDialog::OnCompleteHide() {
    BaseDialog::OnCompleteHide();
    // Sent after the base has finished hiding, not when closing begins.
    onCloseDialog.Invoke();
}
