#pragma once
// The rush-hour main dialog ("Dialogs/RushHourDialog"): the road scene with the sequence the
// handler's notice flags ask for, then its close and play buttons.
#include "events/rushhour/RushHourDemoHandler.h"
#include "events/rushhour/RushHourTimer.h"
#include "platform/ui/Button.h"
#include "shell/BaseDialog.h"

class RushHourDialog : public BaseDialog {
public:
    engine::Ref<RushHourDemoHandler> demoHandler;
    engine::Ref<RushHourTimer> eventTimer;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Text> txtPlayLabel;

    FIELDS(RushHourDialog, BaseDialog, demoHandler, eventTimer, btnClose, btnPlay, txtPlayLabel)

    void ParseData();
    void DoEventAnim();
    void ShowBtnCloseAndPlay();
    void OnClickPlayGameDirectly();
    void OnPlayDirectlyFromEvent() {}

protected:
    void Awake() override;

private:
    void SetPlayAlpha(float alpha);
};
