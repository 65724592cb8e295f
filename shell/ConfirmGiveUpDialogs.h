#pragma once
// Asks the player to confirm giving up: "Give up" runs the caller's action and closes, "Continue"
// (the template's close button) only closes. Built from "Dialogs/ConfirmGiveUpDialogs" like every
// dialog; opened without an action, giving up only closes it.
#include <functional>

#include "platform/ui/Button.h"
#include "shell/BaseDialog.h"

class ConfirmGiveUpDialogs : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/ConfirmGiveUpDialogs";

    engine::Ref<engine::Button> btnGiveUp;

    FIELDS(ConfirmGiveUpDialogs, BaseDialog, btnGiveUp)

    // None, with nothing kept, when the dialog is open or still closing.
    static ConfirmGiveUpDialogs* ShowDialog(std::function<void()> onGiveUp);
    virtual void ParseData(std::function<void()> onGiveUp);
    void ClickGiveUp();

protected:
    void Awake() override;

private:
    std::function<void()> onGiveUp_;
};
