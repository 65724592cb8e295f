#pragma once
// The two small dialogs of the in-game boosters: the notice that the complete-bus booster needs a
// parked vehicle (it fades out by itself), and the helicopter's instruction to tap a vehicle.
#include "platform/core/Event.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/BaseDialog.h"

class CompleteBusBoosterNotiDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/CompleteBusBoosterNotiDialog";
    float delay = 0.5f;
    float duration = 0.75f;
    engine::Ref<engine::CanvasGroup> cvGroup;

    FIELDS(CompleteBusBoosterNotiDialog, BaseDialog, delay, duration, cvGroup)

    static CompleteBusBoosterNotiDialog* ShowDialog();
    void OnCompleteShow() override;
    void OnCompleteHide() override;
};

class HelicopterInstructionDialog : public BaseDialog {
public:
    static constexpr const char* kPath = "Dialogs/HelicopterInstructionDialog";
    static engine::Event<> onCloseDialog;
    engine::Ref<engine::GameObject> pnlInstruction;

    FIELDS(HelicopterInstructionDialog, BaseDialog, pnlInstruction)

    void ShowInstruction(bool isShow);
    void OnCompleteHide() override;

protected:
    void OnEnable() override;
};
