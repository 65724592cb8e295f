/*
 * Opens the dialog through GameManager, then hands it the action, which a click on btnGiveUp runs
 * once at most.
 */
#include "shell/ConfirmGiveUpDialogs.h"

#include "shell/GameManager.h"

ConfirmGiveUpDialogs* ConfirmGiveUpDialogs::ShowDialog(std::function<void()> onGiveUp) {
    GameManager* manager = GameManager::Instance();
    ConfirmGiveUpDialogs* dialog = manager ? manager->OnShowDialog<ConfirmGiveUpDialogs>(kPath) : nullptr;
    if (dialog) dialog->ParseData(std::move(onGiveUp));
    return dialog;
}

void ConfirmGiveUpDialogs::Awake() {
    BaseDialog::Awake();
    if (!btnGiveUp) return;
    engine::Ref<ConfirmGiveUpDialogs> self(this);
    btnGiveUp->onClick.AddListener(this, [self] {
        if (self) self->ClickGiveUp();
    });
}

// GameManager reuses one instance per path, so this also replaces an action left by an earlier
// opening that was closed without giving up.
void ConfirmGiveUpDialogs::ParseData(std::function<void()> onGiveUp) {
    onGiveUp_ = std::move(onGiveUp);
}

void ConfirmGiveUpDialogs::ClickGiveUp() {
    // Taken first: the action may open another dialog or leave the screen.
    auto action = std::move(onGiveUp_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    onGiveUp_ = nullptr;
    ClickCloseDialog();
    if (action) action();
}
