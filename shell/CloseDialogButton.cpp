/*
 * Finds the button on its own object as it wakes and forwards clicks to the nearest dialog up the
 * hierarchy.
 */
#include "shell/CloseDialogButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "shell/BaseDialog.h"

void CloseDialogButton::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<CloseDialogButton> self(this);
    button->onClick.AddListener(this, [self] {
        if (!self) return;
        // Looked up per click; without a dialog above, nothing happens.
        if (auto* dialog = self->gameObject()->GetComponentInParent<BaseDialog>()) dialog->ClickCloseDialog();
    });
}
